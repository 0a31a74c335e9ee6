/*
 * Records calls as text lines, in memory and in a file that is opened afresh for each line, and
 * formats maps for such lines.
 */
#include "platform/StandInJournal.h"

#include <fstream>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"

namespace platform {

std::filesystem::path StandInJournal::File() const { return engine::DataFolder::File(fileName_); }

void StandInJournal::Write(std::string_view line) {
  // Memory comes first, so the line is kept even when the folder or file is unavailable.
  lines_.emplace_back(line);
  if (!engine::DataFolder::Ensure()) {
    return;
  }
  std::ofstream out(File(), std::ios::app);
  out << line << '\n';
  // A failed open also leaves the stream in a failed state, so this check covers it.
  if (!out) {
    engine::Log::Warning("【StandIn】:cannot append to " + File().string());
  }
}

std::string StandInJournal::MapText(const std::map<std::string, std::string>& values) {
  std::string text = "{";
  for (const auto& [key, value] : values) {
    // Longer than the opening brace means an entry is already there; an empty map gives "{}".
    if (text.size() > 1) {
      text += ", ";
    }
    text += key + "=" + value;
  }
  return text + "}";
}

}  // namespace platform
