#include "game/screens/ads/TestAdOverlay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Time.h"
#include "engine/render/Renderer.h"
#include "platform/ads/StandInAdNetwork.h"
#include "platform/ads/StandInAdScreen.h"
#include "tests/game/ui/UiTestFixture.h"

namespace game::testing {
namespace {

class TestAdOverlayTest : public UiTestFixture {
 protected:
  void SetUp() override {
    UiTestFixture::SetUp();
    platform::StandInAdScreen::Instance().Reset();
    engine::Application::SetTargetFrameRate(8);
    network = std::make_unique<platform::StandInAdNetwork>("admob");
    // With callbacks on the main thread, events is filled and read on the same thread and needs no
    // lock.
    network->script.thread = platform::StandInAdScript::CallbackThread::Main;
    overlay = engine::Ref<TestAdOverlay>(&TestAdOverlay::Instance());
  }
  void TearDown() override {
    platform::StandInAdScreen::Instance().Reset();
    UiTestFixture::TearDown();
    network.reset();
  }
  // At eight frames a second, 2.25 seconds are 18 frames; adding 0.5 rounds to the nearest frame.
  void Seconds(double seconds) { engine::Application::RunFrames(static_cast<int>(seconds * 8 + 0.5)); }
  void ShowAd() {
    network->Show({[this] { events.push_back("opened"); }, [this](const std::string&) { events.push_back("failed"); },
                   [] {}, [this](bool completed) { events.push_back(completed ? "completed" : "closed early"); }});
  }

  std::unique_ptr<platform::StandInAdNetwork> network;
  engine::Ref<TestAdOverlay> overlay;
  std::vector<std::string> events;
};

TEST_F(TestAdOverlayTest, AdOnScreenShowsItsNetworkAndCountdownAndCanBeClosedOnceSkippable) {
  Seconds(0.25);
  EXPECT_FALSE(overlay->_adView->activeSelf());
  ShowAd();
  // Scaled time is noted before the first frame with the ad, so an equal value a second later
  // shows that it stood still.
  const double scaled = engine::Time::time();
  Seconds(1);
  ASSERT_TRUE(overlay->_adView->activeSelf());
  EXPECT_EQ(overlay->_networkText->text, "admob");
  EXPECT_EQ(overlay->_countdownText->text, "5");
  EXPECT_FALSE(overlay->_closeBtn->sceneObject().activeSelf());
  EXPECT_EQ(engine::Time::time(), scaled);  // the game stands still behind the ad
  // The close button is still hidden after 1 second and must be there at 3.25.
  Seconds(2.25);
  EXPECT_TRUE(overlay->_closeBtn->sceneObject().activeSelf());
  overlay->_closeBtn->onClick.Invoke();
  Seconds(0.25);
  EXPECT_FALSE(overlay->_adView->activeSelf());
  EXPECT_EQ(events, (std::vector<std::string>{"opened", "closed early"}));
  EXPECT_GT(engine::Time::time(), scaled);
}

TEST_F(TestAdOverlayTest, ScreenshotShowsTheTestAdOverEverything) {
  engine::RenderSettings settings;
  settings.width = 108;
  settings.height = 192;
  settings.headless = true;
  auto renderer = engine::Renderer::Create(settings);
  // The interface root is built as well, so the ad has something to lie over.
  UIRoot();
  ShowAd();
  // 3.5 seconds is past the 3.25 at which the other test finds the close button shown, so the
  // button is in the picture.
  Seconds(3.5);
  // Clearing to white makes the dark corner pixel a proof that the ad covers the screen.
  engine::UiSystem::Render(*renderer, engine::Color::white());
  engine::PixelImage image = renderer->Capture();
  image.SavePng((std::filesystem::temp_directory_path() / "tycoon_test_ad.png").string());
  // The dark background fills the screen, the countdown's yellow sits in the middle and the
  // red close button at the top right.
  const engine::Color corner = image.GetPixel(2, 190);
  EXPECT_LT(corner.r, 0.2f);
  int yellow = 0;
  for (int y = 90; y < 115; ++y) {
    for (int x = 40; x < 70; ++x) {
      const engine::Color c = image.GetPixel(x, y);
      yellow += c.r > 0.8f && c.g > 0.6f && c.b < 0.4f ? 1 : 0;
    }
  }
  EXPECT_GT(yellow, 5);
  const engine::Color close = image.GetPixel(96, 12);
  EXPECT_GT(close.r, 0.7f);
  EXPECT_LT(close.g, 0.4f);
}

}  // namespace
}  // namespace game::testing
