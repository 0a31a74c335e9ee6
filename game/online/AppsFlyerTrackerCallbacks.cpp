/*
 * Starts the attribution SDK and passes the conversion JSON it reports through a scene component
 * to the data manager.
 */
#include "game/online/AppsFlyerTrackerCallbacks.h"

#include "engine/scene/ObjectLifetime.h"
#include "engine/scene/SceneObject.h"
#include "game/core/AppConfig.h"
#include "game/online/AppsFlyerDataManager.h"
#include "platform/attribution/AttributionSdk.h"

namespace game {

engine::Ref<AppsFlyerTrackerCallbacks> AppsFlyerTrackerCallbacks::StartTracker(AppsFlyerDataManager& dataManager) {
  const auto object = engine::SceneObject::Create(ObjectName);
  // The answer may arrive after a scene change, which would otherwise destroy the object and drop
  // it.
  engine::KeepAcrossSceneLoads(object);
  const auto callbacks = object->AddComponent<AppsFlyerTrackerCallbacks>(dataManager);
  // The reference is captured by value because the handler can run after this function has
  // returned.
  platform::AttributionSdk::Instance().Init(AppConfig::Model().AppsFlyerKey, [callbacks](const std::string& json) {
    // A callback after the object is gone has nobody to tell.
    if (callbacks) {
      callbacks->onConversionDataReceived(json);
    }
  });
  return callbacks;
}

void AppsFlyerTrackerCallbacks::onConversionDataReceived(const std::string& conversionJson) {
  mDataManager.onConversionDataReceived(conversionJson);
}

}  // namespace game
