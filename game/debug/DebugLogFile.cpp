/*
 * Names and creates the log files of the debug tools, turning a time into text that fits a file
 * name.
 */
#include "game/debug/DebugLogFile.h"

#include <algorithm>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "game/online/analytics/KoEventBaseData.h"

namespace game {
namespace {

// "yyyy-MM-ddTHH:mm:ss" of the event system's time text.
constexpr std::size_t SortableTimeLength = 19;

}  // namespace

std::string DebugLogFile::FileTime(const DateTime& time) {
  std::string text = KoEventSystem::KoEventBaseData::FormatTime(time).substr(0, SortableTimeLength);
  // For example, "2024-05-06T07:08:09" becomes "2024-05-06T07-08-09".
  std::replace(text.begin(), text.end(), ':', '-');
  return text;
}

std::filesystem::path DebugLogFile::Open(const std::string& prefix, const DateTime& time, const std::string& tag) {
  std::filesystem::path path = engine::DataFolder::File(prefix + FileTime(time) + ".txt");
  std::error_code error;
  // The error code overload keeps a failed check from throwing; such a failure reads as "not
  // there", so the write is tried. The path is returned even when that fails.
  if (!std::filesystem::exists(path, error) && !engine::Files::WriteAtomic(path, "")) {
    engine::Log::Warning(tag + " cannot create " + path.string());
  }
  return path;
}

}  // namespace game
