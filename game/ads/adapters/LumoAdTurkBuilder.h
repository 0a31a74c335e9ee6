#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/ads/adapters/IJxInterstitialAdDelegate.h"
#include "game/ads/adapters/IVnRewardVideoManager.h"
#include "game/ads/adapters/LumoAdTurk.h"
#include "game/ads/config/LumoInterstitialInitializationModel.h"
#include "game/ads/config/LumoVideoInitializationModel.h"
#include "game/ads/foundation/LumoAdsHelper.h"

namespace game {

// The registry of the network adapters, keyed by network name and kept in the table's order.
// It owns the adapters for the whole process. Main thread only.
class LumoAdTurkBuilder : public LumoAdsHelper::Singleton<LumoAdTurkBuilder> {
 public:
  // Makes every adapter of the table.
  LumoAdTurkBuilder();

  // None for a key without an adapter (adcolony, fyber).
  LumoAdTurk* GetAdTurk(std::string_view turkType) const;

  // Sets the delegate and initialises the format on every adapter whose network has settings
  // in the model, in the registry's order, with the network's unit ids in configuration order.
  void PrepareTurks(const LumoVideoInitializationModel& model, IVnRewardVideoManager& delegate);
  void PrepareTurks(const LumoInterstitialInitializationModel& model, IJxInterstitialAdDelegate& delegate);

  // Whether the format was initialised on the network: nothing is loaded or played before.
  bool IsPrepared(LumoVideoAdType network) const { return mVideoPrepared.contains(ToKey(network)); }
  bool IsPrepared(JxInterstitialAdPlatform network) const { return mInterstitialPrepared.contains(ToKey(network)); }

  // Puts an adapter under key, replacing the one there (which keeps its place in the order);
  // a null adapter is refused. Tests put scripted networks in place with it.
  bool SetAdTurk(std::string_view key, std::unique_ptr<LumoAdTurk> turk);

 private:
  template <class Format>
  void Prepare(const typename Format::Model& model, typename Format::Delegate& delegate,
               std::set<std::string, std::less<>>& prepared);
  static std::string ToKey(LumoVideoAdType network);
  static std::string ToKey(JxInterstitialAdPlatform network);

  std::vector<std::pair<std::string, std::unique_ptr<LumoAdTurk>>> mTurks;
  std::set<std::string, std::less<>> mVideoPrepared;
  std::set<std::string, std::less<>> mInterstitialPrepared;
};

}  // namespace game
