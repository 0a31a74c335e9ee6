#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// What a stand-in SDK was told, one line per call: appended to a text file in the persistent
// data folder so a person can read what the game reported, and kept in memory for tests.
class StandInJournal {
 public:
  explicit StandInJournal(std::string fileName) : fileName_(std::move(fileName)) {}

  void Write(std::string_view line);
  const std::vector<std::string>& Lines() const { return lines_; }
  void Clear() { lines_.clear(); }
  std::filesystem::path File() const;

  // "{k1=v1, k2=v2}" in key order.
  static std::string MapText(const std::map<std::string, std::string>& values);

 private:
  std::string fileName_;
  std::vector<std::string> lines_;
};

}  // namespace platform
