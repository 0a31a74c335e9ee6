/*
 * Reads the stored conversion when constructed and replaces it when a new one arrives. The raw
 * JSON is what gets stored, so saved and fresh data go through the same parser.
 */
#include "game/online/AppsFlyerDataManager.h"

#include "engine/core/Log.h"

namespace game {
namespace {

constexpr const char* ConversionDataKey = "unity_apps_flyer_conversion_data";

}  // namespace

AppsFlyerDataManager::AppsFlyerDataManager(engine::KeyValueStore& store) : mStore(store) {
  const std::string saved = mStore.GetString(ConversionDataKey);
  engine::Log::Info("Populate Data: " + saved);
  conversionInfo = AppsFlyerConversionInfo::FromConversionJson(saved);
}

void AppsFlyerDataManager::onConversionDataReceived(const std::string& conversionJson) {
  engine::Log::Info("Did Received Apps Flyer Data: " + conversionJson);
  if (conversionJson.empty()) {
    return;
  }
  AppsFlyerConversionInfo received = AppsFlyerConversionInfo::FromConversionJson(conversionJson);
  // Compared before the move below replaces the old record. With nothing stored, a first
  // conversion of the default category does not count as a change.
  const bool categoryChanged = received.UserCategory != conversionInfo.UserCategory;
  conversionInfo = std::move(received);
  mStore.SetString(ConversionDataKey, conversionJson);
  engine::Log::Info("Did Save Conversion Data: " + conversionJson);
  mStore.Flush();
  // Raised last, so listeners find the new record already in place.
  if (categoryChanged) {
    CategoryChangedCallBack.Invoke();
  }
  CategoryLoadedCallBack.Invoke();
}

}  // namespace game
