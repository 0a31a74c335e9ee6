#pragma once

#include <string>

namespace game {

// A score as the leaderboards take it: at most two decimals, no trailing zeros, and always a
// "." decimal point whatever the device's language.
std::string EventScoreNumberText(double number);

}  // namespace game
