/*
 * Supplies the defaults for an ad format that a platform class leaves out: init logs an error, the
 * Can methods answer false, loads and shows do nothing. It also carries work to the main thread,
 * with PostVideo and PostInterstitial built on PostToMainThread.
 */
#include "game/ads/adapters/LumoAdTurk.h"

#include "engine/core/Log.h"
#include "game/ads/foundation/LumoAdsMainThreadDispatcher.h"

namespace game {

void LumoAdTurk::InitVideo(const LumoVideoInitializationSDK&, const std::vector<std::string>&) {
  engine::Log::Error(Platform() + " Video is not integrated!!! If you intend it, just ignore this error log");
}

void LumoAdTurk::InitInterstitial(const LumoInterstitialSinglePlatformSDKConfigModel&, const std::vector<std::string>&) {
  engine::Log::Error(Platform() + " Interstitial is not integrated!!! If you intend it, just ignore this error log");
}

bool LumoAdTurk::CanExplicitLoadVideo(const std::string&) { return false; }
void LumoAdTurk::LoadVideo(const std::string&) {}
bool LumoAdTurk::CanPlayVideo(const std::string&) { return false; }
void LumoAdTurk::PlayVideo(const std::string&) {}

bool LumoAdTurk::CanExplicitLoadInterstitial(const std::string&) { return false; }
void LumoAdTurk::LoadInterstitial(const std::string&) {}
bool LumoAdTurk::CanShowInterstitial(const std::string&) { return false; }
void LumoAdTurk::ShowInterstitial(const std::string&) {}

void LumoAdTurk::PostToMainThread(std::function<void()> action) {
  LumoAdsMainThreadDispatcher::Enqueue([alive = std::weak_ptr<const bool>(mAlive), action = std::move(action)] {
    // Checked when the action runs, so work still queued for a destroyed adapter is dropped. The
    // lock is released before the action starts and does not prolong the adapter's life, so the
    // adapter has to be destroyed on the main thread.
    if (alive.lock()) {
      action();
    }
  });
}

void LumoAdTurk::PostVideo(std::function<void(IVnRewardVideoManager&)> report) {
  PostToMainThread([this, report = std::move(report)] {
    // The delegate is read at run time, so one replaced or cleared after posting is respected.
    if (mVideoDelegate) {
      report(*mVideoDelegate);
    }
  });
}

void LumoAdTurk::PostInterstitial(std::function<void(IJxInterstitialAdDelegate&)> report) {
  PostToMainThread([this, report = std::move(report)] {
    if (mInterstitialDelegate) {
      report(*mInterstitialDelegate);
    }
  });
}

}  // namespace game
