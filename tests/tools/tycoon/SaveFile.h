#pragma once

// The save a run of the game left in its data folder, read and written as the game does.

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/core/AppConfig.h"
#include "game/core/Extensions.h"
#include "game/player/LocalStoreService.h"

namespace tests {

class SaveFile {
 public:
  explicit SaveFile(const std::filesystem::path& dataFolder)
      : store_(dataFolder / game::LocalStoreService::FileName) {
    game::Extensions::SetSaveKey(game::AppConfig::Model().SaveKey);
  }

  // The player's data as JSON; none when there is no readable save.
  std::optional<nlohmann::ordered_json> Read() {
    std::optional<std::string> text;
    store_.Load([&](std::optional<game::ActionException>, std::optional<std::string> loaded) { text = std::move(loaded); });
    if (!text) {
      return std::nullopt;
    }
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(*text, nullptr, false);
    return json.is_discarded() ? std::nullopt : std::optional(std::move(json));
  }
  bool Write(const nlohmann::ordered_json& json) {
    bool written = false;
    store_.Save(json.dump(), [&](std::optional<game::ActionException> error) { written = !error; });
    return written;
  }

 private:
  game::LocalStoreService store_;
};

}  // namespace tests
