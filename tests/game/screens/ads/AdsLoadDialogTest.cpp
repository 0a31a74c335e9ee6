/*
 * Drives the ad loading dialog frame by frame against a scripted ad network, once with no video to
 * offer and once with a video that arrives late. SetUp hands the network to the turk builder,
 * StartAds signs in and starts the mediation service, and Open shows the dialog with a listener
 * that writes to calls. The tests set the script's load result or latency before StartAds and open
 * the dialog after it. From there Frames moves the network and the engine together, so texts,
 * states and closing can be read at exact times.
 */
#include "game/screens/ads/AdsLoadDialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "game/ads/adapters/LumoAdTurkBuilder.h"
#include "game/ads/config/LumoAdNetworkName.h"
#include "game/online/backend/LumoConfigCache.h"
#include "game/screens/ads/AdPlace.h"
#include "game/screens/ads/AdsMediationService.h"
#include "tests/game/ads/ScriptedAdTurk.h"
#include "tests/game/ui/UiTestFixture.h"

namespace game::testing {
namespace {

using Lines = std::vector<std::string>;

class AdsLoadDialogTest : public UiTestFixture {
 protected:
  // Frames of an eighth of a second, exact in binary, so that the waits land on whole seconds.
  static constexpr int FramesPerSecond = 8;

  void SetUp() override {
    UiTestFixture::SetUp();
    engine::Application::SetTargetFrameRate(FramesPerSecond);
    UIRoot();
    auto turk = std::make_unique<ScriptedAdTurk>(LumoVideoAdType::admob);
    // Ownership moves to the builder on the next line, so this plain pointer only serves to script
    // and read the network.
    network = turk.get();
    LumoAdTurkBuilder::Instance().SetAdTurk("admob", std::move(turk));
    // Impression reports are swallowed, as these tests look at the dialog and its listener.
    AdsMediationService::Instance().reportImpression = [](const std::string&, const std::string&, const std::string&,
                                                          const std::string&) {};
  }
  // Signs in with the scripted network's unit and starts the ad service.
  void StartAds() {
    LumoRemoteConfig remote;
    remote.video_config.emplace();
    remote.video_config->sdk_config.emplace().admob.emplace();
    remote.video_config->placement_config.emplace().global = {"admob#unit#9"};
    remote.interstitial_ads_config.reset();
    LumoConfigCache::Instance().ReloadConfig(remote);
    AdsMediationService::Instance().Initialize();
  }
  void Frames(double seconds) {
    // Adding 0.5 rounds to the nearest whole frame: 0.375 seconds give 3 frames, and 6.2 seconds
    // give 50.1, cut to 50. Due answers of the network are delivered before the step, so they are
    // out before that frame runs.
    for (int frame = 0; frame < static_cast<int>(seconds * FramesPerSecond + 0.5); ++frame) {
      network->DeliverDue();
      engine::Application::StepFrame();
    }
  }
  AdsLoadDialog* Open() {
    return AdsLoadDialog::ShowAdsLoading(AdPlace::DoubleCash, {[this] { calls.push_back("will play"); },
                                                               [this](bool rewarded) {
                                                                 calls.push_back(rewarded ? "dismiss rewarded" : "dismiss");
                                                               }});
  }

  ScriptedAdTurk* network = nullptr;
  Lines calls;
};

TEST_F(AdsLoadDialogTest, WithoutAVideoItCountsFiveToZeroAndClosesAfterSevenSeconds) {
  network->load = ScriptedAdTurk::Load::NoFill;
  StartAds();
  engine::Ref<AdsLoadDialog> dialog(Open());
  ASSERT_TRUE(dialog);
  Lines shown;
  for (int second = 0; second < 6; ++second) {
    // Reading half a second into each second keeps the sample away from the moment the number
    // changes.
    Frames(0.5);
    shown.push_back(dialog->_timeTMP->text);
    EXPECT_TRUE(dialog->_loadingState->activeSelf());
    Frames(0.5);
  }
  EXPECT_EQ(shown, (Lines{"5", "4", "3", "2", "1", "0"}));
  Frames(0.5);
  EXPECT_FALSE(dialog->_loadingState->activeSelf());
  EXPECT_TRUE(dialog->_loadEndState->activeSelf());
  EXPECT_FALSE(dialog->IsClosed());
  // 6.5 seconds have passed; three more frames reach 6.875 with the dialog still open, and one
  // more reaches 7.
  Frames(0.375);
  EXPECT_FALSE(dialog->IsClosed());
  Frames(0.125);
  // A closed dialog may already be destroyed, and then the Ref tests false; asking it first keeps
  // IsClosed from being called on nothing.
  EXPECT_TRUE(!dialog || dialog->IsClosed());
  Frames(1);
  EXPECT_FALSE(dialog);
  EXPECT_TRUE(calls.empty());
}

TEST_F(AdsLoadDialogTest, VideoReadyAfterTwoSecondsClosesTheDialogAndPlaysIt) {
  network->latencySeconds = 2;
  StartAds();
  engine::Ref<AdsLoadDialog> dialog(Open());
  Frames(1.5);
  EXPECT_FALSE(dialog->IsClosed());
  EXPECT_FALSE(dialog->hasVideoAds());
  // A not-ready report changes nothing.
  AdsMediationService::Instance().OnVideoStatusUpdating.Invoke(false);
  EXPECT_FALSE(dialog->IsClosed());
  // With 1.5 seconds behind, this second crosses the latency of 2 and ends at 2.5.
  Frames(1);
  EXPECT_TRUE(!dialog || dialog->IsClosed());
  EXPECT_EQ(network->plays, Lines{"unit"});
  Frames(0.5);
  EXPECT_EQ(calls, (Lines{"will play", "dismiss rewarded"}));
}

TEST_F(AdsLoadDialogTest, ScreenshotShowsTheCountdownAndThenThatNoVideoCame) {
  engine::RenderSettings settings;
  settings.width = 108;
  settings.height = 192;
  settings.headless = true;
  auto renderer = engine::Renderer::Create(settings);
  network->load = ScriptedAdTurk::Load::NoFill;
  StartAds();
  engine::Ref<AdsLoadDialog> dialog(Open());
  const auto shot = [&](const char* name) {
    engine::UiSystem::Render(*renderer, engine::Color::black());
    engine::PixelImage image = renderer->Capture();
    image.SavePng((std::filesystem::temp_directory_path() / name).string());
    return image;
  };
  // The panel's middle: the orange count while counting down, the ink of the message after.
  const auto orange = [](const engine::PixelImage& image) {
    int count = 0;
    for (int y = 80; y < 112; ++y) {
      for (int x = 40; x < 68; ++x) {
        const engine::Color c = image.GetPixel(x, y);
        count += c.r > 0.6f && c.g < 0.6f && c.b < 0.3f ? 1 : 0;
      }
    }
    return count;
  };
  Frames(0.5);
  const engine::PixelImage counting = shot("tycoon_ads_load_dialog.png");
  EXPECT_GT(orange(counting), 10);
  // This rounds to 50 frames, so the picture is taken at 6.75 seconds: after the count has gone at
  // 6.5 and before the dialog closes at 7.
  Frames(6.2);
  const engine::PixelImage gaveUp = shot("tycoon_ads_load_dialog_end.png");
  EXPECT_EQ(orange(gaveUp), 0);
  // The centre of the 108 by 192 picture must differ from the corner of the first one, so the
  // panel shows something although the orange is gone.
  EXPECT_NE(gaveUp.GetPixel(54, 96), counting.GetPixel(2, 2));
}

}  // namespace
}  // namespace game::testing
