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

  // The player's data as the game's text; none when there is no readable save.
  std::optional<std::string> ReadText() {
    std::optional<std::string> text;
    store_.Load([&](std::optional<game::ActionException>, std::optional<std::string> loaded) { text = std::move(loaded); });
    return text;
  }
  // The player's data as JSON; none when there is no readable save.
  std::optional<nlohmann::ordered_json> Read() {
    const std::optional<std::string> text = ReadText();
    if (!text) {
      return std::nullopt;
    }
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(*text, nullptr, false);
    return json.is_discarded() ? std::nullopt : std::optional(std::move(json));
  }
  // A player past the tutorial: every guide the game ships is finished, so none holds the taps.
  static void FinishGuides(nlohmann::ordered_json& json) {
    nlohmann::ordered_json& finished = json["PermanentUserData"]["UiDisplayer"]["GuideDisplayerData"]["FinishedGuideIdList"];
    finished = nlohmann::ordered_json::array();
    const std::filesystem::path guides = std::filesystem::path(TYCOON_SOURCE_DIR) / "assets/Resources/GameData/GuideConfig";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(guides)) {
      // Each guide's file is named after its id: "101_FirstBuild.json".
      if (entry.path().extension() == ".json") {
        finished.push_back(std::stoi(entry.path().filename().string()));
      }
    }
  }
  // Past the tutorial and having seen the current goals' new-goal dialogs: no guide or goal
  // dialog comes over the screen in a test about something else.
  static void SkipIntroductions(nlohmann::ordered_json& json) {
    FinishGuides(json);
    nlohmann::ordered_json& user = json["PermanentUserData"];
    nlohmann::ordered_json shown = nlohmann::ordered_json::array();
    for (const char* goal : {"EasyGoalData", "MediumGoalData", "HardGoalData"}) {
      shown.push_back(user[goal].value("GoalID", 0));
    }
    user["UiDisplayer"]["NewGoalDisplayerData"]["NewGoalDialogShowedDatas"] = nlohmann::ordered_json::array(
        {{{"SeasonIndex", user.value("ActiveSeasonIndex", 1)}, {"ShowedGoalIdList", shown}}});
  }
  bool WriteText(const std::string& text) {
    bool written = false;
    store_.Save(text, [&](std::optional<game::ActionException> error) { written = !error; });
    return written;
  }
  bool Write(const nlohmann::ordered_json& json) { return WriteText(json.dump()); }

 private:
  game::LocalStoreService store_;
};

}  // namespace tests
