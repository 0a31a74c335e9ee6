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

// Where a player taps, in reference pixels with y up: the HUD's buttons, the first card of each
// gallery and the buttons of the dialogs they open.
constexpr engine::Vector2 CharacterButton{240, 130};
constexpr engine::Vector2 BusinessButton{540, 130};
constexpr engine::Vector2 SettingButton{1000, 1700};
constexpr engine::Vector2 FirstCharacterCard{206, 1445};
constexpr engine::Vector2 CharacterUpgradeConfirm{540, 420};
constexpr engine::Vector2 CharacterBuyConfirm{740, 660};
constexpr engine::Vector2 FirstBusinessUpgrade{610, 1273};
constexpr engine::Vector2 BusinessBuyConfirm{740, 610};
constexpr engine::Vector2 MusicSwitch{740, 1150};
constexpr engine::Vector2 FeedbackButton{540, 820};
constexpr engine::Vector2 FeedbackField{430, 340};
constexpr engine::Vector2 FeedbackSend{900, 340};

std::optional<std::string> ReadSave(const std::filesystem::path& data) {
  game::Extensions::SetSaveKey(game::AppConfig::Model().SaveKey);
  std::optional<std::string> text;
  game::LocalStoreService(data / game::LocalStoreService::FileName).Load(
      [&](std::optional<game::ActionException>, std::optional<std::string> loaded) { text = std::move(loaded); });
  return text;
}

std::shared_ptr<game::UserData> LoadPlayer(const std::filesystem::path& data) {
  const std::optional<std::string> text = ReadSave(data);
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

// The new player of a first run, given the two galleries, Boss Buster and the Lemonade Stand at
// level 1 with one card each, and gold coins for what the next levels still need.
bool PreparePlayer(const std::filesystem::path& data) {
  std::shared_ptr<game::UserData> user = LoadPlayer(data);
  if (!user) {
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
  bool saved = false;
  game::LocalStoreService(data / game::LocalStoreService::FileName)
      .Save(game::UserData::Schema().ToText(*user), [&](std::optional<game::ActionException> error) { saved = !error; });
  return saved;
}

class GalleriesWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0' || std::system("command -v xdotool >/dev/null 2>&1") != 0) {
      GTEST_SKIP() << "no display or no xdotool";
    }
  }

  // The game's X window and its size, once it is shown.
  bool FindWindow(const TycoonProcess& game) {
    const std::string search = "timeout 20 xdotool search --sync --onlyvisible --pid " + std::to_string(game.Pid());
    if (FILE* found = ::popen(search.c_str(), "r")) {
      char line[64] = {};
      if (std::fgets(line, sizeof line, found)) {
        window_ = std::to_string(std::strtoul(line, nullptr, 10));
      }
      ::pclose(found);
    }
    if (window_.empty() || window_ == "0") {
      return false;
    }
    if (FILE* geometry = ::popen(("xdotool getwindowgeometry --shell " + window_).c_str(), "r")) {
      char line[64] = {};
      while (std::fgets(line, sizeof line, geometry)) {
        std::sscanf(line, "WIDTH=%d", &width_);
        std::sscanf(line, "HEIGHT=%d", &height_);
      }
      ::pclose(geometry);
    }
    return width_ > 0 && height_ > 0;
  }
  bool Xdotool(const std::string& command) const {
    return std::system(("xdotool " + command + " >/dev/null 2>&1").c_str()) == 0;
  }
  // A click at a point of the reference screen, through the window's fit of it.
  bool Tap(engine::Vector2 at) const {
    const float scale = std::min(static_cast<float>(width_) / 1080.0f, static_cast<float>(height_) / 1920.0f);
    const float left = (static_cast<float>(width_) - 1080.0f * scale) / 2.0f;
    const float top = (static_cast<float>(height_) - 1920.0f * scale) / 2.0f;
    const int x = static_cast<int>(left + at.x * scale);
    const int y = static_cast<int>(top + (1920.0f - at.y) * scale);
    return Xdotool("mousemove --sync --window " + window_ + " " + std::to_string(x) + " " + std::to_string(y) + " click 1");
  }
  // Taps, then waits for one more log line holding the text than before the tap.
  static std::size_t Count(const std::string& log, const std::string& text) {
    std::size_t count = 0;
    for (auto at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) {
      ++count;
    }
    return count;
  }
  bool TapUntilLogged(const TycoonProcess& game, engine::Vector2 at, const std::string& text) const {
    const std::size_t before = Count(game.Log(), text);
    return Tap(at) && Until([&] { return Count(game.Log(), text) > before; });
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

  std::string window_;
  int width_ = 0;
  int height_ = 0;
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
    ASSERT_TRUE(FindWindow(game)) << game.Log();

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
    ASSERT_TRUE(Xdotool("windowfocus --sync " + window_));
    ASSERT_TRUE(TapUntilLogged(game, FeedbackField, "[InputField] InputField takes the typed text")) << game.Log();
    ASSERT_TRUE(Xdotool(std::string("type --delay 20 '") + Feedback + "'"));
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
