#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

// The JSON reader of one settings record type. Each record type loaded as an asset names
// itself once, in one .cpp, at global scope, with
//   #include "engine/resources/SettingsAssetJson.h"
//   TYCOON_SETTINGS_ASSET(game::AppConfigModel);
// A record loaded without it fails to link, naming the type.
template <class T>
struct SettingsAsset {
  // None with `error` set when the text is not a JSON object; fields of the wrong type keep
  // their defaults and are reported in `warning`.
  static std::shared_ptr<const T> FromText(std::string_view text, std::string& error, std::string& warning);
};

}  // namespace engine
