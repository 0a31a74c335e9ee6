/*
 * Resolves the persistent data folder from one process-wide setting, falling back to the XDG data
 * location and then to the home directory. Path works out the answer under a mutex at each call,
 * and File and Ensure go through it, so a new setting counts from the next call on.
 */
#include "engine/storage/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kAppFolder = "tycoon";

// A function-local static is built at first use, so it is ready even for a caller that runs during
// static initialization.
std::mutex& Mutex() {
  static std::mutex mutex;
  return mutex;
}

std::filesystem::path& Setting() {
  static std::filesystem::path folder;
  return folder;
}

std::filesystem::path Home() {
  // An empty HOME counts as unset; otherwise the result would be the relative path
  // .local/share/tycoon.
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    return home;
  }
  if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) {
    return entry->pw_dir;
  }
  return std::filesystem::current_path();
}

std::filesystem::path DefaultFolder() {
  // The XDG rules ignore a relative XDG_DATA_HOME.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && std::filesystem::path(xdg).is_absolute()) {
    return std::filesystem::path(xdg) / kAppFolder;
  }
  return Home() / ".local" / "share" / kAppFolder;
}

}  // namespace

std::filesystem::path DataFolder::Path() {
  std::lock_guard lock(Mutex());
  return Setting().empty() ? DefaultFolder() : Setting();
}

void DataFolder::Set(std::filesystem::path folder) {
  std::lock_guard lock(Mutex());
  Setting() = std::move(folder);
}

std::filesystem::path DataFolder::File(std::string_view name) { return Path() / name; }

bool DataFolder::Ensure() {
  const auto folder = Path();
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error || !std::filesystem::is_directory(folder, error)) {
    Log::Error("[DataFolder] cannot create " + folder.string() + ": " + error.message());
    return false;
  }
  return true;
}

}  // namespace engine
