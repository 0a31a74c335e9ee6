#pragma once

#include <string>
#include <thread>
#include <vector>

#include "engine/app/Application.h"
#include "game/ads/adapters/IJxInterstitialAdDelegate.h"
#include "game/ads/adapters/IVnRewardVideoManager.h"
#include "game/ads/config/LumoAdNetworkName.h"
#include "game/ads/foundation/LumoAdsMainThreadDispatcher.h"
#include "platform/ads/StandInAdScreen.h"
#include "tests/game/core/GameFixture.h"

namespace game::testing {

// Both cores as one recorder: each report becomes a line such as "videoLoaded admob u1"
// ("videoWillStart admob u1 not playable" with an error), and reports that do not arrive on
// the main thread are counted.
class RecordingAdCores : public IVnRewardVideoManager, public IJxInterstitialAdDelegate {
 public:
  void videoDidRequest(LumoVideoAdType n, const std::string& id) override { Note("videoDidRequest", ToName(n), id); }
  void videoLoaded(LumoVideoAdType n, const std::string& id) override { Note("videoLoaded", ToName(n), id); }
  void videoDidLoadFailed(LumoVideoAdType n, const std::string& id, const std::string& e) override {
    Note("videoDidLoadFailed", ToName(n), id, e);
  }
  void videoWillStart(LumoVideoAdType n, const std::string& id, const std::string& e) override {
    Note("videoWillStart", ToName(n), id, e);
  }
  void videoDidImpression(LumoVideoAdType n, const std::string& id) override { Note("videoDidImpression", ToName(n), id); }
  void videoClosedWithReward(LumoVideoAdType n, const std::string& id, bool reward) override {
    Note("videoClosedWithReward", ToName(n), id, reward ? "true" : "false");
  }
  void videoDidClick(LumoVideoAdType n, const std::string& id) override { Note("videoDidClick", ToName(n), id); }

  void InterstitialAdDidRequest(JxInterstitialAdPlatform n, const std::string& id) override {
    Note("InterstitialAdDidRequest", ToName(n), id);
  }
  void InterstitialAdLoaded(JxInterstitialAdPlatform n, const std::string& id) override {
    Note("InterstitialAdLoaded", ToName(n), id);
  }
  void InterstitialAdFailToLoad(JxInterstitialAdPlatform n, const std::string& id, const std::string& e) override {
    Note("InterstitialAdFailToLoad", ToName(n), id, e);
  }
  void InterstitialAdWillShow(JxInterstitialAdPlatform n, const std::string& id, const std::string& e) override {
    Note("InterstitialAdWillShow", ToName(n), id, e);
  }
  void InterstitialAdDidImpression(JxInterstitialAdPlatform n, const std::string& id) override {
    Note("InterstitialAdDidImpression", ToName(n), id);
  }
  void InterstitialAdDidClick(JxInterstitialAdPlatform n, const std::string& id) override {
    Note("InterstitialAdDidClick", ToName(n), id);
  }
  void InterstitialAdDidClose(JxInterstitialAdPlatform n, const std::string& id) override {
    Note("InterstitialAdDidClose", ToName(n), id);
  }

  std::vector<std::string> calls;
  int offMainThread = 0;
  std::thread::id mainThread = std::this_thread::get_id();

 private:
  void Note(std::string_view call, std::string_view network, const std::string& id, const std::string& extra = "") {
    calls.push_back(std::string(call) + " " + std::string(network) + " " + id + (extra.empty() ? "" : " " + extra));
    offMainThread += std::this_thread::get_id() != mainThread ? 1 : 0;
  }
};

// A clean game with frames of a tenth of a second and the dispatcher that brings the
// networks' reports to the main thread.
class AdapterFixture : public GameFixture {
 protected:
  static constexpr int FramesPerSecond = 10;

  void SetUp() override {
    GameFixture::SetUp();
    platform::StandInAdScreen::Instance().Reset();
    engine::Application::SetTargetFrameRate(FramesPerSecond);
    LumoAdsMainThreadDispatcher::Instance();
  }
  void TearDown() override {
    // Reports still queued reach the adapters of this test, not the next one's.
    Frames(1);
    platform::StandInAdScreen::Instance().Reset();
    GameFixture::TearDown();
  }

  void Frames(double seconds) { engine::Application::RunFrames(static_cast<int>(seconds * FramesPerSecond + 0.5)); }

  // The calls since the last look, and forgets them.
  std::vector<std::string> Take() { return std::exchange(cores.calls, {}); }

  RecordingAdCores cores;
};

}  // namespace game::testing
