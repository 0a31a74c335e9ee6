#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>

#include "game/ads/facade/ILumoVideoAdsManagerBuilder.h"
#include "game/ads/foundation/LumoAdsHelper.h"

namespace engine {
class KeyValueStore;
}

namespace game {

// The game's entry to rewarded video. It starts the format with a configuration (keeping the
// last one on the device for starts without one) and decides once per percentage whether this
// device records the SDK's internal analytics events. Without a manager every call does
// nothing and nothing is ready. Main thread only.
class LumoVideoAdsHelper : public LumoAdsHelper::Singleton<LumoVideoAdsHelper> {
 public:
  static constexpr const char* local_saved_config_key = "lumo_video_local_saved_config_key";
  static constexpr const char* internal_event_percentage_key = "lumo_ad_internal_event_percentage";
  static constexpr const char* internal_event_state_key = "lumo_ad_internal_event_state_key";

  // A builder replaces the one before, and its manager the manager before.
  template <std::derived_from<ILumoVideoAdsManagerBuilder> Builder>
  void InitializeBuilder() {
    InitializeBuilder(std::make_unique<Builder>());
  }
  void InitializeBuilder(std::unique_ptr<ILumoVideoAdsManagerBuilder> newBuilder);

  // Without a model, the saved one; the model given is saved for the next start.
  void StartVideo(const std::optional<LumoVideoInitializationModel>& model);
  void PlayVideo(const std::string& place, const std::string& placementKey);
  bool IsVideoReady(const std::string& placementKey, const std::string& place, bool logEvent);
  // 0 without a manager or handler.
  LumoVideoStatusDidUpdateEvent::Token AddVideoStatusUpdatingObserver(LumoVideoStatusDidUpdateHandler handler);
  void RemoveVideoStatusUpdatingObserver(LumoVideoStatusDidUpdateEvent::Token token);
  // An empty handler is ignored.
  void SetVideoWillPlayHandler(LumoVideoWillPlayHandler handler);
  void SetVideoDidFinishHandler(LumoVideoDidFinishHandler handler);

  const std::optional<LumoVideoInitializationModel>& ConfigModel() const { return mConfigModel; }

  // The device store in use; the game's default store unless a test sets another.
  void SetStore(engine::KeyValueStore* store) { mStore = store; }

 private:
  engine::KeyValueStore& Store();
  void mLoadLocalSavedConfig();
  void mSaveCurrentConfig();
  void mEnableAdInternalEventByPercentage(int percentage);

  std::unique_ptr<ILumoVideoAdsManagerBuilder> builder;
  ILumoVideoAdsManager* internalManager = nullptr;
  std::optional<LumoVideoInitializationModel> mConfigModel;
  engine::KeyValueStore* mStore = nullptr;
};

}  // namespace game
