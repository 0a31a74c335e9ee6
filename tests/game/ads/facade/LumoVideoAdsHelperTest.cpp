/*
 * Tests the shared entry point through which the game starts and plays video ads. A builder
 * supplies the manager, and a store keeps the last model and the event sampling on the device.
 * StartVideo saves a model it is given and hands it on; without one it falls back to the saved
 * text. Most tests put a recording manager behind the helper to see what it is started with, while
 * the last one plays an ad through the managers of AdsFixture.
 */
#include "game/ads/facade/LumoVideoAdsHelper.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/storage/KeyValueStore.h"
#include "game/core/RandomSource.h"
#include "tests/game/ads/AdsFixture.h"

namespace game::testing {
namespace {

// A manager of the test's own: it records the models it is started with.
class RecordingManager : public ILumoVideoAdsManager {
 public:
  // The optional is kept as it came, so a test can tell "not started" (an empty list) from
  // "started without a model" (an empty entry).
  void StartVideo(const std::optional<LumoVideoInitializationModel>& model) override { started.push_back(model); }
  LumoVideoStatusDidUpdateEvent::Token AddVideoStatusUpdatingObserver(LumoVideoStatusDidUpdateHandler) override { return 1; }
  void RemoveVideoStatusUpdatingObserver(LumoVideoStatusDidUpdateEvent::Token) override {}
  void SetVideoWillPlayHandler(LumoVideoWillPlayHandler) override {}
  void SetVideoDidFinishHandler(LumoVideoDidFinishHandler) override {}
  void PlayVideo(const std::string&, const std::string&) override {}
  bool IsVideoReady(const std::string&, const std::string&, bool) override { return false; }

  std::vector<std::optional<LumoVideoInitializationModel>> started;
};

// The manager is a member of the builder, so a reference to it is good for as long as the builder
// lives.
class RecordingBuilder : public ILumoVideoAdsManagerBuilder {
 public:
  ILumoVideoAdsManager& VideoManager() override { return manager; }
  RecordingManager manager;
};

class LumoVideoAdsHelperTest : public AdsFixture {
 protected:
  void SetUp() override {
    AdsFixture::SetUp();
    // A file left by an interrupted run with the same process id would otherwise act as a saved
    // configuration.
    std::filesystem::remove(file);
    store = std::make_unique<engine::KeyValueStore>(file);
    // The helper gets a plain pointer and the fixture remains the owner. For that reason TearDown
    // lets the base class finish before it destroys the store.
    LumoVideoAdsHelper::Instance().SetStore(store.get());
  }
  void TearDown() override {
    AdsFixture::TearDown();
    store.reset();
    std::filesystem::remove(file);
  }
  RecordingManager& UseRecordingManager() {
    auto builder = std::make_unique<RecordingBuilder>();
    // Taken before the move: handing over the unique_ptr moves the ownership and not the builder,
    // so the reference stays good afterwards.
    RecordingManager& manager = builder->manager;
    LumoVideoAdsHelper::Instance().InitializeBuilder(std::move(builder));
    return manager;
  }

  // The process id keeps test processes that run side by side from sharing one file.
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("lumo-video-helper-" + std::to_string(::getpid()) + ".json");
  std::unique_ptr<engine::KeyValueStore> store;
};

TEST_F(LumoVideoAdsHelperTest, StartWithoutAModelUsesTheSavedOneAndDoesNotSaveAgain) {
  RecordingManager& manager = UseRecordingManager();
  LumoVideoAdsHelper& helper = LumoVideoAdsHelper::Instance();
  // Nothing has been saved yet, so there is no model to fall back on and the manager must not be
  // started at all, not even with an empty one.
  helper.StartVideo(std::nullopt);
  EXPECT_TRUE(manager.started.empty());

  LumoVideoInitializationModel model = Model({"admob#unit-a#2", "vungle#unit-b#1"});
  model.management_config.cap_reset_interval = 600;
  helper.StartVideo(model);
  const std::string saved = store->GetString(LumoVideoAdsHelper::local_saved_config_key);
  EXPECT_NE(saved.find(R"("cap_reset_interval":600)"), std::string::npos);

  // A later launch: a fresh facade on the same device.
  SingletonRegistry::ResetAllForTests();
  // The new instance knows neither store nor builder, so both are set again. From here on helper
  // and manager belong to the time before the reset and must not be used.
  LumoVideoAdsHelper::Instance().SetStore(store.get());
  RecordingManager& relaunched = UseRecordingManager();
  store->SetString(LumoVideoAdsHelper::local_saved_config_key, saved);
  LumoVideoAdsHelper::Instance().StartVideo(std::nullopt);
  ASSERT_EQ(relaunched.started.size(), 1u);
  const LumoVideoInitializationModel& restored = *relaunched.started[0];
  EXPECT_EQ(restored.management_config.cap_reset_interval, 600);
  ASSERT_EQ(restored.placementModels.size(), 2u);
  ASSERT_EQ(restored.placementModels[0].placementIdModels.size(), 2u);
  EXPECT_EQ(restored.placementModels[0].placementIdModels[1].platform, LumoVideoAdType::vungle);
  EXPECT_EQ(restored.placementModels[0].placementIdModels[0].cap, 2);
  // The text was put back exactly as saved, so any difference would mean that the restored model
  // had been written again.
  EXPECT_EQ(store->GetString(LumoVideoAdsHelper::local_saved_config_key), saved);
}

TEST_F(LumoVideoAdsHelperTest, UnreadableSavedModelStartsNothing) {
  RecordingManager& manager = UseRecordingManager();
  // Broken text counts as no saved model: the failure is logged and the manager is left alone.
  store->SetString(LumoVideoAdsHelper::local_saved_config_key, "{not json");
  LumoVideoAdsHelper::Instance().StartVideo(std::nullopt);
  EXPECT_TRUE(manager.started.empty());
  EXPECT_TRUE(Logged("the saved video configuration cannot be read"));
}

// The percentage is drawn for once per change and the draw kept on the device.
TEST_F(LumoVideoAdsHelperTest, InternalEventSamplingDrawsOncePerPercentage) {
  // A draw depends on the percentage alone: 30 after 30 keeps the stored state, be it 1 or -1, and
  // 30 to 40 draws anew. A stored 0 with a new 0 is no change either, so the state stays 0.
  struct Case {
    int storedPercentage;
    int storedState;
    int percentage;
    bool drawn;
  };
  for (const Case& c : {Case{30, 1, 30, false}, Case{30, -1, 30, false}, Case{30, 1, 40, true}, Case{0, 0, 0, false},
                        Case{0, 0, 100, true}}) {
    SCOPED_TRACE(::testing::Message() << c.storedPercentage << " " << c.storedState << " " << c.percentage);
    UseRecordingManager();
    store->SetInt(LumoVideoAdsHelper::internal_event_percentage_key, c.storedPercentage);
    store->SetInt(LumoVideoAdsHelper::internal_event_state_key, c.storedState);
    // The helper draws from the shared source. Seeding it and a second source with the same number
    // lets the test know the draw in advance.
    RandomSource::Shared().Seed(7);
    const std::int64_t draw = RandomSource(7).NextInt(0, 100);
    LumoVideoInitializationModel model = Model({});
    model.internalEventPercentage = c.percentage;
    LumoVideoAdsHelper::Instance().StartVideo(model);
    // State 1 means chosen and -1 not chosen, with the border included: at 40 percent a draw of 40
    // gives 1 and a draw of 41 gives -1. At 100 percent no draw can be greater, so the result is
    // 1.
    const int expectedState = c.drawn ? (c.percentage < draw ? -1 : 1) : c.storedState;
    EXPECT_EQ(store->GetInt(LumoVideoAdsHelper::internal_event_percentage_key), c.percentage);
    EXPECT_EQ(store->GetInt(LumoVideoAdsHelper::internal_event_state_key), expectedState);
  }
}

TEST_F(LumoVideoAdsHelperTest, WithoutAManagerNothingIsReadyAndNothingPlays) {
  LumoVideoAdsHelper& helper = LumoVideoAdsHelper::Instance();
  // No builder was set, so even a valid model leads nowhere: ConfigModel stays empty and the
  // observer gets token 0, which stands for no registration.
  helper.StartVideo(Model({"admob#unit-a#1"}));
  helper.PlayVideo("DoubleCash", "global");
  EXPECT_FALSE(helper.IsVideoReady("global", "DoubleCash", false));
  EXPECT_EQ(helper.AddVideoStatusUpdatingObserver([](const std::string&, bool) {}), 0u);
  EXPECT_FALSE(helper.ConfigModel());
}

TEST_F(LumoVideoAdsHelperTest, PlacementKeysOfTheGameAreIgnored) {
  // The network has to be there before StartVideo, and the frame after it gives the ad time to
  // load.
  AddNetwork(LumoVideoAdType::admob);
  LumoVideoAdsHelper& helper = StartVideo({"admob#unit-a#1"});
  Frame();
  EXPECT_TRUE(helper.IsVideoReady("anything", "DoubleCash", false));
  helper.PlayVideo("DoubleCash", "anything");
  Frame();
  // The game asked with "anything", but the status is reported under "global", the key that is
  // really used.
  EXPECT_TRUE(Called("status global ready"));
  EXPECT_TRUE(Called("finished admob unit-a rewarded"));
}

}  // namespace
}  // namespace game::testing
