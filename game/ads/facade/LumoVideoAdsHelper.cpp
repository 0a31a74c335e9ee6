/*
 * Starts rewarded video with a given or a saved configuration and forwards the remaining calls to
 * the current builder's manager. A start first settles whether internal events are recorded, then
 * runs the manager, and last stores a newly given model. The device store holds that model as JSON
 * text, together with the percentage last seen and the outcome of its draw.
 */
#include "game/ads/facade/LumoVideoAdsHelper.h"

#include "engine/json/JsonRecord.h"
#include "engine/storage/KeyValueStore.h"
#include "game/ads/foundation/LumoAdDebug.h"
#include "game/core/RandomSource.h"
#include "game/online/analytics/KoEventTracker.h"

namespace game {

void LumoVideoAdsHelper::InitializeBuilder(std::unique_ptr<ILumoVideoAdsManagerBuilder> newBuilder) {
  if (!newBuilder) {
    return;
  }
  // The new manager takes the core over before the old one goes.
  internalManager = &newBuilder->VideoManager();
  builder = std::move(newBuilder);
}

engine::KeyValueStore& LumoVideoAdsHelper::Store() { return mStore ? *mStore : engine::KeyValueStore::Default(); }

void LumoVideoAdsHelper::StartVideo(const std::optional<LumoVideoInitializationModel>& model) {
  if (!internalManager) {
    return;
  }
  if (!model) {
    mLoadLocalSavedConfig();
    // Loading leaves mConfigModel alone when the store has no text or an unreadable one, so a
    // model from earlier in this run still serves. With neither, the start is given up.
    if (!mConfigModel) {
      return;
    }
  }
  // Both branches are lvalues, so this binds to the caller's model or to the member without a
  // copy.
  const LumoVideoInitializationModel& applied = model ? *model : *mConfigModel;
  // Comes before the manager's start, so the tracker's switch is already set when the core begins
  // its requests.
  mEnableAdInternalEventByPercentage(applied.internalEventPercentage);
  internalManager->StartVideo(applied);
  // A model that came from the store is not written back.
  if (model) {
    mConfigModel = model;
    mSaveCurrentConfig();
  }
}

void LumoVideoAdsHelper::mLoadLocalSavedConfig() {
  const std::string text = Store().GetString(local_saved_config_key);
  if (text.empty()) {
    return;
  }
  // Parsing goes into a local, so a text that fails halfway cannot damage the model in use.
  LumoVideoInitializationModel saved;
  if (!engine::json::FromText(text, saved)) {
    LumoAdDebug::LogVideoStrategyError("the saved video configuration cannot be read; rewarded video waits for the next one");
    return;
  }
  mConfigModel = std::move(saved);
}

void LumoVideoAdsHelper::mSaveCurrentConfig() {
  if (!mConfigModel) {
    return;
  }
  Store().SetString(local_saved_config_key, engine::json::ToText(*mConfigModel));
  Store().Flush();
}

void LumoVideoAdsHelper::mEnableAdInternalEventByPercentage(int percentage) {
  engine::KeyValueStore& store = Store();
  int state = store.GetInt(internal_event_state_key, 0);
  // A missing percentage reads as 0, so a fresh device given 0 makes no draw, keeps state 0 and
  // does not record.
  if (percentage != store.GetInt(internal_event_percentage_key, 0)) {
    // One draw per change of the percentage; the device keeps it across launches.
    const auto draw = static_cast<int>(RandomSource::Shared().NextInt(0, 100));
    // With a percentage of 30, a draw of 30 gives 1 and the device records; a draw of 31 gives -1
    // and it does not.
    state = percentage < draw ? -1 : 1;
    store.SetInt(internal_event_percentage_key, percentage);
    store.SetInt(internal_event_state_key, state);
    store.Flush();
  }
  // Runs on each start that has a configuration, drawn or not, because the tracker has to be told
  // the stored decision again after a launch.
  KoEventSystem::KoEventTracker::Instance().SetAdInternalEventEnable(state > 0);
}

void LumoVideoAdsHelper::PlayVideo(const std::string& place, const std::string& placementKey) {
  if (internalManager) {
    internalManager->PlayVideo(place, placementKey);
  }
}

bool LumoVideoAdsHelper::IsVideoReady(const std::string& placementKey, const std::string& place, bool logEvent) {
  return internalManager && internalManager->IsVideoReady(placementKey, place, logEvent);
}

LumoVideoStatusDidUpdateEvent::Token LumoVideoAdsHelper::AddVideoStatusUpdatingObserver(LumoVideoStatusDidUpdateHandler handler) {
  // The handler is tested before it is moved from; 0 stands for no registration.
  return internalManager && handler ? internalManager->AddVideoStatusUpdatingObserver(std::move(handler)) : 0;
}

void LumoVideoAdsHelper::RemoveVideoStatusUpdatingObserver(LumoVideoStatusDidUpdateEvent::Token token) {
  if (internalManager) {
    internalManager->RemoveVideoStatusUpdatingObserver(token);
  }
}

void LumoVideoAdsHelper::SetVideoWillPlayHandler(LumoVideoWillPlayHandler handler) {
  if (internalManager && handler) {
    internalManager->SetVideoWillPlayHandler(std::move(handler));
  }
}

void LumoVideoAdsHelper::SetVideoDidFinishHandler(LumoVideoDidFinishHandler handler) {
  if (internalManager && handler) {
    internalManager->SetVideoDidFinishHandler(std::move(handler));
  }
}

}  // namespace game
