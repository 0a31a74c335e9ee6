/*
 * Builds the interstitial settings from the remote section, leaving all the work to the shared
 * copy by field name.
 */
#include "game/ads/config/LumoInterstitialConfigModel.h"

#include "game/ads/foundation/CopyByFieldName.h"

namespace game {

LumoInterstitialConfigModel LumoInterstitialConfigModel::CopyFrom(const LumoInterstitialAdsConfig& remote) {
  return CopyByFieldName<LumoInterstitialConfigModel>(remote);
}

}  // namespace game
