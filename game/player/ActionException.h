#pragma once

#include <cstdint>
#include <string>

namespace game {

// The error record that the player-data load and save hand to their callbacks.
struct ActionException {
  static constexpr std::int32_t LOAD_DATA_ERROR = 1;
  static constexpr std::int32_t SAVE_DATA_ERROR = 2;
  static constexpr const char* ErrorMsg_SavePathNotExsit = "local save path does not exsit!";

  std::int32_t ErrorCode = 0;
  std::string Message;
};

}  // namespace game
