#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class AppsFlyerDataManager;

// The object the attribution service calls back: it hands the conversion data to the data
// manager. Lives on a persistent object named "AppsFlyerTrackerCallbacks".
class AppsFlyerTrackerCallbacks : public engine::Component {
 public:
  static constexpr const char* ObjectName = "AppsFlyerTrackerCallbacks";

  explicit AppsFlyerTrackerCallbacks(AppsFlyerDataManager& dataManager) : mDataManager(dataManager) {}

  // Creates the callback object and starts the attribution service with the build's dev key.
  static engine::Ref<AppsFlyerTrackerCallbacks> StartTracker(AppsFlyerDataManager& dataManager);

  void onConversionDataReceived(const std::string& conversionJson);

 private:
  AppsFlyerDataManager& mDataManager;
};

}  // namespace game
