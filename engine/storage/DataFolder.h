#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// The persistent data folder: the save file, the key-value store and the caches live here.
// A setting (the executable sets it from --data-dir); by default $XDG_DATA_HOME/tycoon, else
// ~/.local/share/tycoon. Safe to read from any thread.
class DataFolder {
 public:
  static std::filesystem::path Path();
  // An empty path restores the default.
  static void Set(std::filesystem::path folder);
  // A file inside the folder; creates nothing.
  static std::filesystem::path File(std::string_view name);
  // Creates the folder when it is missing; false (with a log line) when it cannot.
  static bool Ensure();
};

}  // namespace engine
