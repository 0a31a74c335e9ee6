#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Whole-file reads and writes. Any thread.
class Files {
 public:
  // The file's bytes; none when it is missing, and none with a log line when it cannot be read.
  static std::optional<std::string> ReadAll(const std::filesystem::path& path);

  // Replaces the file so that a crash or a full disk leaves either the old or the new
  // content, never a mix: the bytes go to a temporary file in the same folder, which is
  // flushed to disk and then renamed over the target. Creates missing parent folders.
  // False (with a log line) on any failure; the old file is then untouched.
  static bool WriteAtomic(const std::filesystem::path& path, std::string_view content);
};

}  // namespace engine
