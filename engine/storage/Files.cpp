/*
 * Reads whole files into memory and replaces files in one step through POSIX descriptors. A write
 * goes to a temporary file, is flushed and closed, and is then renamed over the target, in that
 * order. Failures along the way go through one helper that logs and returns false, and temporary
 * files are unlinked when a later step fails.
 */
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

bool Fail(const std::filesystem::path& path, const std::string& why) {
  Log::Error("[Files] cannot write " + path.string() + ": " + why);
  return false;
}

// write may accept only part of the content, so the loop drops what was taken and goes on; an
// interrupted call is simply repeated.
bool WriteAll(int fd, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = ::write(fd, content.data(), content.size());
    if (written < 0) {
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    content.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Makes the rename itself durable; a folder that cannot be synced is not worth failing over.
void SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

}  // namespace

std::optional<std::string> Files::ReadAll(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::exists(path, error)) {
    return std::nullopt;
  }
  if (!std::filesystem::is_regular_file(path, error)) {
    Log::Error("[Files] cannot read " + path.string() + ": not a file");
    return std::nullopt;
  }
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  std::string content;
  char buffer[64 * 1024];
  // A failed open starts at -1, so it skips the loop and shares the error path of a failed read.
  ssize_t count = fd < 0 ? -1 : 0;
  while (fd >= 0 && (count = ::read(fd, buffer, sizeof buffer)) != 0) {
    if (count < 0 && errno != EINTR) {
      break;
    }
    if (count > 0) {
      content.append(buffer, static_cast<std::size_t>(count));
    }
  }
  // Saved before close, which may change errno.
  const int readErrno = errno;
  if (fd >= 0) {
    ::close(fd);
  }
  if (count < 0) {
    Log::Error("[Files] cannot read " + path.string() + ": " + std::strerror(readErrno));
    return std::nullopt;
  }
  return content;
}

bool Files::WriteAtomic(const std::filesystem::path& path, std::string_view content) {
  if (path.filename().empty()) {
    return Fail(path, "not a file path");
  }
  const auto folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    return Fail(path, error.message());
  }
  // A hidden name beside the target, so the rename stays on one file system.
  std::string hidden = path.filename().string();
  hidden.insert(hidden.begin(), '.');
  hidden.append(".tmp-XXXXXX");
  std::string temp = (folder / hidden).string();
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    return Fail(path, std::strerror(errno));
  }
  // The data must reach the disk before the rename, or a crash could leave the new name on
  // incomplete content.
  const bool written = WriteAll(fd, content) && ::fsync(fd) == 0;
  const int writeErrno = errno;
  // close stands first in the condition so that the descriptor is released even when the write
  // failed.
  if (::close(fd) != 0 || !written) {
    ::unlink(temp.c_str());
    return Fail(path, std::strerror(written ? errno : writeErrno));
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    const int renameErrno = errno;
    ::unlink(temp.c_str());
    return Fail(path, std::strerror(renameErrno));
  }
  SyncFolder(folder);
  return true;
}

}  // namespace engine
