#pragma once

#include <string_view>

namespace game {

// The steps of an ad the debug log records; their names are the filter texts.
enum class AdLogStage { WillRequest = 0, DidRequest, LoadOK, LoadFailed, PlayOK, PlayFailed, Impression, Click, Close, DEBUG };

constexpr std::string_view ToName(AdLogStage stage) {
  constexpr std::string_view names[] = {"WillRequest", "DidRequest", "LoadOK",     "LoadFailed", "PlayOK",
                                        "PlayFailed",  "Impression", "Click",      "Close",      "DEBUG"};
  return names[static_cast<int>(stage)];
}

}  // namespace game
