/*
 * Fills the registry from the adapter table and later hands each format's configuration to the
 * adapters. Both PrepareTurks overloads run through one template, whose Format argument supplies
 * the model, the delegate type and the lookups, so video and interstitial follow the same path.
 * What that template initialises it records in the format's prepared set, which IsPrepared reads.
 */
#include "game/ads/adapters/LumoAdTurkBuilder.h"

#include "game/ads/adapters/LumoAdTurkTable.h"
#include "game/ads/config/LumoAdNetworkName.h"
#include "game/ads/formats/LumoInterstitialFormat.h"
#include "game/ads/formats/LumoVideoFormat.h"

namespace game {

LumoAdTurkBuilder::LumoAdTurkBuilder() {
  for (const LumoAdTurkRow& row : LumoAdTurkTable()) {
    SetAdTurk(row.key, row.create());
  }
}

LumoAdTurk* LumoAdTurkBuilder::GetAdTurk(std::string_view turkType) const {
  for (const auto& [key, turk] : mTurks) {
    if (key == turkType) {
      return turk.get();
    }
  }
  return nullptr;
}

// A linear search keeps the table's order, which a sorted map would lose. Replacing destroys the
// old adapter at once, so pointers from GetAdTurk to it end there.
bool LumoAdTurkBuilder::SetAdTurk(std::string_view key, std::unique_ptr<LumoAdTurk> turk) {
  if (key.empty() || !turk) {
    return false;
  }
  for (auto& [existing, stored] : mTurks) {
    if (existing == key) {
      stored = std::move(turk);
      return true;
    }
  }
  mTurks.emplace_back(std::string(key), std::move(turk));
  return true;
}

std::string LumoAdTurkBuilder::ToKey(LumoVideoAdType network) { return std::string(ToName(network)); }
std::string LumoAdTurkBuilder::ToKey(JxInterstitialAdPlatform network) { return std::string(ToName(network)); }

void LumoAdTurkBuilder::PrepareTurks(const LumoVideoInitializationModel& model, IVnRewardVideoManager& delegate) {
  Prepare<LumoVideoFormat>(model, delegate, mVideoPrepared);
}

void LumoAdTurkBuilder::PrepareTurks(const LumoInterstitialInitializationModel& model, IJxInterstitialAdDelegate& delegate) {
  Prepare<LumoInterstitialFormat>(model, delegate, mInterstitialPrepared);
}

template <class Format>
void LumoAdTurkBuilder::Prepare(const typename Format::Model& model, typename Format::Delegate& delegate,
                                std::set<std::string, std::less<>>& prepared) {
  for (const auto& [key, turk] : mTurks) {
    // A network that the format does not know, or that has no settings, is skipped and stays out
    // of the prepared set.
    const auto network = Format::NetworkNamed(key);
    const typename Format::Settings* settings = network ? Format::SettingsOf(Format::SDKs(model), *network) : nullptr;
    if (!settings) {
      continue;
    }
    // Repeated ids are kept, and an adapter with settings but no units is still initialised, with
    // an empty list.
    std::vector<std::string> ids;
    for (const auto& placement : Format::Placements(model)) {
      for (const auto& unit : Format::Units(placement)) {
        if (Format::NetworkOf(unit) == *network) {
          ids.push_back(Format::IdOf(unit));
        }
      }
    }
    Format::Init(*turk, delegate, *settings, ids);
    prepared.insert(key);
  }
}

}  // namespace game
