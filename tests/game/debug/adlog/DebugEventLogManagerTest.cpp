/*
 * Feeds ad events and developer lines to the debug log and compares the text it gives back. An
 * event goes in through a callback, becomes a coloured line in the video or the interstitial log,
 * and comes out through a getter that filters by stage and network. Developer lines are kept apart
 * and are read with the stage DEBUG. The log must be enabled before anything is written, as lines
 * sent while it is off are dropped. The switch is held in the key-value store, so the fixture
 * clears both the store and the singletons after each test.
 */
#include "game/debug/adlog/DebugEventLogManager.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "engine/storage/KeyValueStore.h"
#include "game/core/SingletonRegistry.h"
#include "tests/engine/EngineFixture.h"

namespace game {
namespace {

class DebugEventLogManagerTest : public engine::testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    DebugEventLogManager::EnableDebugLog();
  }
  void TearDown() override {
    DebugEventLogManager::DisableDebugLog();
    engine::KeyValueStore::Default().DeleteAll();
    // The singletons go after the store is emptied, so the next test's manager starts with no
    // lines and no stored switch.
    SingletonRegistry::ResetAllForTests();
    EngineFixture::TearDown();
  }
  // The text with every line's local time as "T".
  static std::string Timeless(const std::string& text) {
    // Matches a time such as 2024-01-02 03:04:05:678, with a colon before the milliseconds. Being
    // static, the pattern is compiled once.
    static const std::regex time(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d:\d{3})");
    return std::regex_replace(text, time, "T");
  }
  // Each test's own: the tear-down lets it go.
  DebugEventLogManager& log = DebugEventLogManager::Instance();
};

TEST_F(DebugEventLogManagerTest, EachCallbackWritesItsColouredLine) {
  struct Case {
    std::function<void()> write;
    // Chooses which of the two logs the line is expected in.
    bool video;
    std::string line;
  };
  // An empty error means success for a video response, but an interstitial reports success with
  // nullopt: an empty string there is a failure and leaves a bare line break before the closing
  // tag.
  const std::vector<Case> cases = {
      {[&] { log.videoEvent_didResponse(LumoVideoAdType::admob, "p1", "no fill"); }, true,
       "<color=Red>T: Video: LoadFailed, admob, p1\nno fill</color>"},
      {[&] { log.videoEvent_didResponse(LumoVideoAdType::admob, "p1", ""); }, true,
       "<color=Green>T: Video: LoadOK, admob, p1</color>"},
      {[&] { log.videoEvent_didPlay(LumoVideoAdType::vungle, "p2", ""); }, true,
       "<color=White>T: Video: PlayOK, vungle, p2</color>"},
      {[&] { log.videoEvent_didClose(LumoVideoAdType::unity, "p3", true); }, true,
       "<color=White>T: Video: Close, unity, p3 reward:True</color>"},
      {[&] { log.InterstitialEvent_AdWillShow(JxInterstitialAdPlatform::fb_an, "i1", std::string()); }, false,
       "<color=Red>T: Interstitial: PlayFailed, fb_an, i1\n</color>"},
      {[&] { log.InterstitialEvent_AdLoaded(JxInterstitialAdPlatform::fb_an, "i1", std::nullopt); }, false,
       "<color=Green>T: Interstitial: LoadOK, fb_an, i1</color>"},
  };
  for (const Case& c : cases) {
    // Both logs are emptied, so the text read after the callback is that one line and nothing from
    // earlier rows.
    log.ClearVideoLogs();
    log.ClearIntersLogs();
    c.write();
    EXPECT_EQ(Timeless(c.video ? log.GetVideoLogs("all", "all") : log.GetInterstitialLogs("all", "all")), c.line + "\n\n");
  }
}

TEST_F(DebugEventLogManagerTest, FiltersByStageAndNetworkAndDeveloperLinesByDebug) {
  int updates = 0;
  log.VideoLogUpdateEvents.Add([&] { ++updates; });
  log.videoEvent_didRequest(LumoVideoAdType::admob, "a");
  log.videoEvent_didRequest(LumoVideoAdType::vungle, "v");
  log.videoEvent_didClick(LumoVideoAdType::admob, "a");
  log.LogDebugInfo("a", true);
  log.LogDebugInfo("b", true);
  log.LogDebugInfo("c", true);
  // Six lines went in, but only the three video events count.
  EXPECT_EQ(updates, 3);  // developer lines do not refresh the view
  EXPECT_EQ(Timeless(log.GetVideoLogs("DidRequest", "all")),
            "<color=White>T: Video: DidRequest, admob, a</color>\n\n<color=White>T: Video: DidRequest, vungle, v</color>\n\n");
  EXPECT_EQ(Timeless(log.GetVideoLogs("all", "admob")),
            "<color=White>T: Video: DidRequest, admob, a</color>\n\n<color=White>T: Video: Click, admob, a</color>\n\n");
  EXPECT_EQ(Timeless(log.GetVideoLogs("Click", "vungle")), "");
  // The network filter has no effect on developer lines, which carry no network.
  EXPECT_EQ(Timeless(log.GetVideoLogs("DEBUG", "vungle")),
            "<color=White>T: Video: a</color>\n\n<color=White>T: Video: b</color>\n\n<color=White>T: Video: c</color>\n\n");
  // Both lists start with "all" and then name each value once, in the order it first arrived.
  EXPECT_EQ(log.GetStatusList(), (std::vector<std::string>{"all", "DidRequest", "Click", "DEBUG"}));
  EXPECT_EQ(log.GetPlatformList(), (std::vector<std::string>{"all", "admob", "vungle"}));

  // Clearing one format keeps the other and both lists.
  log.InterstitialEvent_AdDidClick(JxInterstitialAdPlatform::ironsource, "i");
  log.ClearVideoLogs();
  EXPECT_EQ(log.GetVideoLogs("all", "all"), "");
  EXPECT_EQ(log.GetVideoLogs("DEBUG", "all"), "");
  EXPECT_NE(log.GetInterstitialLogs("all", "all"), "");
  // The four are all, admob, vungle and ironsource, the last added by the interstitial click.
  EXPECT_EQ(log.GetPlatformList().size(), 4u);
}

// The log once grew without bound: each format keeps its newest lines.
TEST_F(DebugEventLogManagerTest, KeepsOnlyTheNewestLinesAndTheSwitchTurnsItOff) {
  // Numbers 0 to MaxLines + 19 are written, so the first 20 lines, 0 to 19, have to go and 20 is
  // the oldest one left.
  for (std::size_t i = 0; i < DebugEventLogManager::MaxLines + 20; ++i) {
    log.videoEvent_didRequest(LumoVideoAdType::admob, std::to_string(i));
    log.LogDebugInfo(std::to_string(i), true);
  }
  const std::string text = log.GetVideoLogs("all", "all");
  // The < of the closing tag ends the number, so 19 is not found inside 190.
  EXPECT_EQ(text.find("admob, 19<"), std::string::npos);
  EXPECT_NE(text.find("admob, 20<"), std::string::npos);
  EXPECT_NE(text.find("admob, " + std::to_string(DebugEventLogManager::MaxLines + 19) + "<"), std::string::npos);
  // Each round wrote an event and a developer line, yet both reach back to 20: they do not share
  // one limit.
  const std::string developer = log.GetVideoLogs("DEBUG", "all");
  EXPECT_EQ(developer.find("Video: 19<"), std::string::npos);
  EXPECT_NE(developer.find("Video: 20<"), std::string::npos);

  DebugEventLogManager::DisableDebugLog();
  EXPECT_FALSE(DebugEventLogManager::isDebugLogEnabled());
  // The default of -1 tells a stored 0 from a key that is not there.
  EXPECT_EQ(engine::KeyValueStore::Default().GetInt(DebugEventLogManager::EnableKey, -1), 0);
  // Emptied first, so any text found below could only come from the two writes made while the log
  // is off.
  log.ClearVideoLogs();
  log.videoEvent_didRequest(LumoVideoAdType::admob, "off");
  log.LogDebugInfo("off", true);
  EXPECT_EQ(log.GetVideoLogs("all", "all"), "");
  EXPECT_EQ(log.GetVideoLogs("DEBUG", "all"), "");
}

}  // namespace
}  // namespace game
