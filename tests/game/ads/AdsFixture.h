#pragma once

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/Application.h"
#include "game/ads/adapters/LumoAdTurkBuilder.h"
#include "game/ads/config/LumoVideoAdConfigConvert.h"
#include "game/ads/facade/LumoVideoAdBuilder.h"
#include "game/ads/facade/LumoVideoAdsHelper.h"
#include "tests/game/ads/ScriptedAdTurk.h"
#include "tests/game/core/GameFixture.h"

namespace game::testing {

// A clean game with scripted networks in the registry, frames of a quarter second (exact in
// binary, so that unscaled time lands on whole seconds) and the game's calls recorded.
class AdsFixture : public GameFixture {
 protected:
  static constexpr int FramesPerSecond = 4;

  void SetUp() override {
    GameFixture::SetUp();
    engine::Application::SetTargetFrameRate(FramesPerSecond);
    mainThread = std::this_thread::get_id();
  }

  ScriptedAdTurk& AddNetwork(LumoVideoAdType network) {
    auto turk = std::make_unique<ScriptedAdTurk>(network);
    ScriptedAdTurk& held = *turk;
    LumoAdTurkBuilder::Instance().SetAdTurk(ToName(network), std::move(turk));
    networks.push_back(&held);
    return held;
  }

  // A remote video section with settings for every scripted network and these units.
  LumoVideoAdsConfig RemoteConfig(const std::vector<std::string>& global, const std::vector<std::string>& negative = {}) const {
    LumoVideoAdsConfig remote;
    remote.sdk_config.emplace();
    for (const ScriptedAdTurk* turk : networks) {
      const std::string name = turk->Platform();
      auto& slot = name == "admob" ? remote.sdk_config->admob
                   : name == "vungle" ? remote.sdk_config->vungle
                   : name == "applovin" ? remote.sdk_config->applovin
                   : name == "unity" ? remote.sdk_config->unity
                   : remote.sdk_config->ironsource;
      slot.emplace();
    }
    remote.placement_config.emplace();
    remote.placement_config->global = global;
    remote.placement_config->negative = negative;
    return remote;
  }
  LumoVideoInitializationModel Model(const std::vector<std::string>& global, const std::vector<std::string>& negative = {}) const {
    return *LumoVideoAdConfigConvert::toInitializationModel(RemoteConfig(global, negative));
  }

  // The game's side: the facade with the video builder, every callback recorded with its thread.
  LumoVideoAdsHelper& StartVideo(const std::vector<std::string>& global, const std::vector<std::string>& negative = {}) {
    LumoVideoAdsHelper& helper = LumoVideoAdsHelper::Instance();
    helper.InitializeBuilder<LumoVideoAdBuilder>();
    helper.AddVideoStatusUpdatingObserver([this](const std::string& key, bool ready) {
      Note("status " + key + (ready ? " ready" : " loading"));
    });
    helper.SetVideoWillPlayHandler([this](LumoVideoAdType network, const std::string& id, const std::string& error) {
      Note("will play " + std::string(ToName(network)) + " " + id + (error.empty() ? "" : " error " + error));
    });
    helper.SetVideoDidFinishHandler([this](LumoVideoAdType network, const std::string& id, bool reward) {
      Note("finished " + std::string(ToName(network)) + " " + id + (reward ? " rewarded" : " no reward"));
    });
    helper.StartVideo(Model(global, negative));
    return helper;
  }

  // Frames until that much unscaled time has passed; the networks answer before each frame.
  void Frames(double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * FramesPerSecond); ++frame) {
      for (ScriptedAdTurk* turk : networks) {
        turk->DeliverDue();
      }
      engine::Application::StepFrame();
    }
  }
  void Frame() { Frames(1.0 / FramesPerSecond); }

  void Note(const std::string& line) {
    calls.push_back(line);
    offMainThread += std::this_thread::get_id() != mainThread ? 1 : 0;
  }
  bool Called(const std::string& line) const {
    for (const std::string& call : calls) {
      if (call == line) {
        return true;
      }
    }
    return false;
  }

  std::vector<ScriptedAdTurk*> networks;
  std::vector<std::string> calls;
  int offMainThread = 0;
  std::thread::id mainThread;
};

}  // namespace game::testing
