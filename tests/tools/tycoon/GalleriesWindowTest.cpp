// The real game in a window on a display (under xvfb-run, whose screen is smaller than the
// 1080 x 1920 reference), played with real X pointer and key events sent by xdotool: a manager
// and a business levelled up in the galleries, the music switched off in the settings and a
// feedback mail written and sent; checked through what the run saved. Skipped without a display
// or without xdotool.

#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/storage/KeyValueStore.h"
#include "game/core/AppConfig.h"
#include "game/core/Extensions.h"
#include "game/player/LocalStoreService.h"
#include "game/player/UserData.h"
#include "game/services/feedback/FeedbackService.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/tools/devserver/DevServerConfigFile.h"
#include "tests/tools/devserver/DevServerProcess.h"
#include "tests/tools/tycoon/GameWindow.h"
#include "tests/tools/tycoon/SaveFile.h"
#include "tests/tools/tycoon/TycoonProcess.h"

namespace {

using namespace std::chrono_literals;
using tests::DevServerProcess;
using tests::TycoonProcess;

constexpr const char* MainSceneReady = "[GameManager] main scene ready";
constexpr int BossBuster = 1;
constexpr int LemonadeStand = 1;
constexpr int StartCoins = 5000;
constexpr const char* Feedback = "More ovens for the bakery";

// Where a player taps, in reference pixels with y down: the HUD's buttons, the first card of each
// gallery and the buttons of the dialogs they open.
constexpr tests::ScreenPoint CharacterButton{240, 1790};
constexpr tests::ScreenPoint BusinessButton{540, 1790};
constexpr tests::ScreenPoint SettingButton{1000, 220};
constexpr tests::ScreenPoint FirstCharacterCard{206, 475};
constexpr tests::ScreenPoint CharacterUpgradeConfirm{540, 1500};
constexpr tests::ScreenPoint CharacterBuyConfirm{740, 1260};
constexpr tests::ScreenPoint FirstBusinessUpgrade{610, 647};
constexpr tests::ScreenPoint BusinessBuyConfirm{740, 1310};
constexpr tests::ScreenPoint MusicSwitch{740, 770};
constexpr tests::ScreenPoint FeedbackButton{540, 1100};
constexpr tests::ScreenPoint FeedbackField{430, 1580};
constexpr tests::ScreenPoint FeedbackSend{900, 1580};

std::shared_ptr<game::UserData> LoadPlayer(const std::filesystem::path& data) {
  const std::optional<std::string> text = tests::SaveFile(data).ReadText();
  auto user = std::make_shared<game::UserData>();
  std::string error;
  if (!text || !game::UserData::Schema().FromText(*text, *user, error)) {
    return nullptr;
  }
  return user;
}

template <class Record, class List>
std::shared_ptr<Record> RecordOf(List list, int id, int (Record::*idOf)()) {
  for (const auto& record : *list) {
    if (((*record).*idOf)() == id) {
      return record;
    }
  }
  auto added = std::make_shared<Record>();
  list->push_back(added);
  return added;
}

// The new player of a first run, past the tutorial, given the two galleries, Boss Buster and the
// Lemonade Stand at level 1 with one card each, and gold coins for what the next levels still need.
bool PreparePlayer(const std::filesystem::path& data) {
  std::optional<nlohmann::ordered_json> save = tests::SaveFile(data).Read();
  if (!save) {
    return false;
  }
  tests::SaveFile::SkipIntroductions(*save);
  auto user = std::make_shared<game::UserData>();
  std::string error;
  if (!game::UserData::Schema().FromText(save->dump(), *user, error)) {
    return false;
  }
  user->FeatureSwitcher()->SetIsCharacterGalleryUnlocked(true);
  user->FeatureSwitcher()->SetIsBusinessGalleryUnlocked(true);
  user->SetCoins(StartCoins);
  auto town = user->PermanentUserData();
  auto boss = RecordOf<game::CharacterData>(town->CharactersData(), BossBuster, &game::CharacterData::CharacterID);
  boss->SetCharacterID(BossBuster);
  boss->SetCharacterLevel(1);
  boss->SetNumOfCharacterCard(1);
  auto stand = RecordOf<game::GalleryBusinessData>(town->GalleryBusinessesData(), LemonadeStand, &game::GalleryBusinessData::BusinessID);
  stand->SetBusinessID(LemonadeStand);
  stand->SetBusinessLevel(1);
  stand->SetNumOfBusinessCard(1);
  return tests::SaveFile(data).WriteText(game::UserData::Schema().ToText(*user));
}

class GalleriesWindowTest : public tests::WindowTest {
 protected:
  bool Tap(tests::ScreenPoint at) const { return window_->Tap(at); }
  // Taps until one more log line holds the text than before; a tap during a map effect (an
  // upgrade shown on the map) is not taken, so it taps again after a while.
  bool TapUntilLogged(const TycoonProcess& game, tests::ScreenPoint at, const std::string& text) const {
    return window_->TapUntilLoggedAgain(game, at, text, 6, 4s);
  }
  // Waits for what another process does, so real time passes; false after the limit.
  static bool Until(const std::function<bool()>& done, std::chrono::seconds limit = 20s) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) {
        return false;
      }
      std::this_thread::sleep_for(20ms);
    }
    return true;
  }

};

TEST_F(GalleriesWindowTest, APlayerLevelsUpAManagerAndABusinessSwitchesTheMusicOffAndSendsFeedback) {
  TempFolder folder;
  DevServerProcess server((folder / "devserver.sqlite").string(), tests::WriteDebugDevServerConfig(folder.path()));
  ASSERT_NE(server.Port(), 0);
  const std::vector<std::string> debugTools{"--set", "AllowDebugTools=true"};
  const std::filesystem::path data = folder / "data";
  {
    TycoonProcess first(folder.path(), server.Domain(), {"--seconds", "3"}, "first.log");
    ASSERT_EQ(first.Wait(), 0) << first.Log();
  }
  ASSERT_TRUE(PreparePlayer(data));

  {
    TycoonProcess game(folder.path(), server.Domain(), debugTools, "window.log", TycoonProcess::Display::Window);
    ASSERT_TRUE(game.WaitForLog(MainSceneReady)) << game.Log();
    ASSERT_TRUE(FindWindow(game.Pid())) << game.Log();

    // The manager: its card, its upgrade, and the gold coins for the missing card and cola.
    ASSERT_TRUE(TapUntilLogged(game, CharacterButton, "[ScreenManager] screen 4 shown")) << game.Log();
    ASSERT_TRUE(TapUntilLogged(game, FirstCharacterCard, "[Dialog] 4 shown")) << game.Log();
    ASSERT_TRUE(TapUntilLogged(game, CharacterUpgradeConfirm, "[Dialog] 3 shown")) << game.Log();
    // The boss fighter boosts the fight: the upgrade goes to the map.
    ASSERT_TRUE(TapUntilLogged(game, CharacterBuyConfirm, "[ScreenManager] screen 1 shown")) << game.Log();

    // The business: short of cards, its upgrade button opens the purchase at once.
    ASSERT_TRUE(TapUntilLogged(game, BusinessButton, "[ScreenManager] screen 3 shown")) << game.Log();
    ASSERT_TRUE(TapUntilLogged(game, FirstBusinessUpgrade, "[Dialog] 2 shown")) << game.Log();
    ASSERT_TRUE(TapUntilLogged(game, BusinessBuyConfirm, "[ScreenManager] screen 1 shown")) << game.Log();

    // The settings: music off, then a feedback mail typed and sent.
    ASSERT_TRUE(TapUntilLogged(game, SettingButton, "[Dialog] 9 shown")) << game.Log();
    ASSERT_TRUE(Tap(MusicSwitch));
    ASSERT_TRUE(TapUntilLogged(game, FeedbackButton, "[Dialog] 29 shown")) << game.Log();
    ASSERT_TRUE(window_->Focus());
    ASSERT_TRUE(TapUntilLogged(game, FeedbackField, "[InputField] InputField takes the typed text")) << game.Log();
    ASSERT_TRUE(window_->Type(Feedback, 20));
    const std::string typed = "[InputField] InputField holds " + std::to_string(std::string(Feedback).size()) + " bytes";
    ASSERT_TRUE(Until([&] { return game.Log().find(typed) != std::string::npos; })) << game.Log();
    ASSERT_TRUE(Tap(FeedbackSend));
    const auto sent = [&] {
      const std::string records =
          engine::KeyValueStore(data / "prefs.json").GetString(game::FeedbackService::FEEDBACK_MAIL_RECORDS_SAVE_KEY);
      return records.find(Feedback) != std::string::npos && records.find("\"succeed\"") != std::string::npos;
    };
    ASSERT_TRUE(Until(sent)) << game.Log();

    // The music switch is in the save once the game has written it.
    ASSERT_TRUE(Until([&] {
      const auto saved = LoadPlayer(data);
      return saved && !saved->SettingSwicher()->MusicOn();
    })) << game.Log();
    game.Signal(SIGTERM);
    ASSERT_EQ(game.Wait(), 0);
  }

  const std::shared_ptr<game::UserData> played = LoadPlayer(data);
  ASSERT_TRUE(played);
  auto town = played->PermanentUserData();
  const auto boss = RecordOf<game::CharacterData>(town->CharactersData(), BossBuster, &game::CharacterData::CharacterID);
  const auto stand = RecordOf<game::GalleryBusinessData>(town->GalleryBusinessesData(), LemonadeStand, &game::GalleryBusinessData::BusinessID);
  // Each raised once, its own card spent and the rest paid in gold coins.
  EXPECT_EQ(boss->CharacterLevel(), 2);
  EXPECT_EQ(boss->NumOfCharacterCard(), 0);
  EXPECT_EQ(stand->BusinessLevel(), 2);
  EXPECT_EQ(stand->NumOfBusinessCard(), 0);
  EXPECT_LT(played->Coins(), StartCoins);
  EXPECT_GT(played->Coins(), 0);
  EXPECT_FALSE(played->SettingSwicher()->MusicOn());
  EXPECT_TRUE(played->SettingSwicher()->SoundOn());

  // The switch survives a restart.
  {
    TycoonProcess again(folder.path(), server.Domain(), {"--seconds", "2"}, "again.log");
    ASSERT_EQ(again.Wait(), 0) << again.Log();
  }
  const std::shared_ptr<game::UserData> restarted = LoadPlayer(data);
  ASSERT_TRUE(restarted);
  EXPECT_FALSE(restarted->SettingSwicher()->MusicOn());
  EXPECT_EQ(restarted->Coins(), played->Coins());
}

}  // namespace
