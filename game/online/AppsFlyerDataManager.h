#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/storage/KeyValueStore.h"
#include "game/core/Singleton.h"
#include "game/online/AppsFlyerConversionInfo.h"

namespace game {

// Keeps the attribution data the attribution service delivers, across launches; the sign-in
// request reads it.
class AppsFlyerDataManager : public Singleton<AppsFlyerDataManager> {
 public:
  using UserChannelDidConfirmed = engine::Event<>;

  // The game's: the conversion kept in the device store.
  AppsFlyerDataManager() : AppsFlyerDataManager(engine::KeyValueStore::Default()) {}
  explicit AppsFlyerDataManager(engine::KeyValueStore& store);

  const std::string& UserCategory() const { return conversionInfo.UserCategory; }
  const std::string& AFChannel() const { return conversionInfo.AFChannel; }
  const std::string& CampaignID() const { return conversionInfo.CampaignID; }
  const std::string& MediaSource() const { return conversionInfo.MediaSource; }
  const std::string& AFSiteId() const { return conversionInfo.AFSiteId; }

  // The conversion JSON handed to the attribution callback object.
  void onConversionDataReceived(const std::string& conversionJson);

  // Raised when a conversion changes the category.
  UserChannelDidConfirmed CategoryChangedCallBack;
  // Raised after every conversion.
  UserChannelDidConfirmed CategoryLoadedCallBack;

 private:
  engine::KeyValueStore& mStore;
  AppsFlyerConversionInfo conversionInfo;
};

}  // namespace game
