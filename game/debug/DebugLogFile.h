#pragma once

#include <filesystem>
#include <string>

#include "game/core/DateTime.h"

namespace game {

// A debug tool's log file in the data folder: "<prefix><yyyy-MM-ddTHH-mm-ss>.txt". The time has
// '-' for ':', which file names on some systems cannot hold.
class DebugLogFile {
 public:
  // The file of that second, created empty when it is not there yet; one opened in the same
  // second is kept. A file that cannot be created is logged under the tag.
  static std::filesystem::path Open(const std::string& prefix, const DateTime& time, const std::string& tag);
  static std::string FileTime(const DateTime& time);
};

}  // namespace game
