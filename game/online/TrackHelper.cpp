/*
 * Translates the player's current content and an ad network's name into the values the reports
 * use, keeping no state between calls.
 */
#include "game/online/TrackHelper.h"

#include <array>

#include "game/core/config/EventTheme.h"
#include "game/player/UserData.h"

namespace game {

std::string TrackHelper::CommonEventKey(UserData& userData) {
  if (userData.ContentMode() == UserData::Content::Permanent) {
    return "main";
  }
  // Donut is the only theme with its own key; a new theme reports as "MainMap" until it gets a
  // case here.
  switch (static_cast<EventTheme>(userData.CurrentContentTheme())) {
    case EventTheme::Donut:
      return "Donut";
    default:
      return "MainMap";
  }
}

KoEventSystem::KoEventAdPlatformEnum TrackHelper::ParsePlatformName(std::string_view networkName) {
  using KoEventSystem::KoEventAdPlatformEnum;
  static constexpr std::array<KoEventAdPlatformEnum, 8> Known = {
      KoEventAdPlatformEnum::fb_an,    KoEventAdPlatformEnum::admob,      KoEventAdPlatformEnum::vungle,
      KoEventAdPlatformEnum::applovin, KoEventAdPlatformEnum::unity,      KoEventAdPlatformEnum::chartboost,
      KoEventAdPlatformEnum::fyber,    KoEventAdPlatformEnum::ironsource};
  for (const KoEventAdPlatformEnum platform : Known) {
    if (KoEventSystem::ToName(platform) == networkName) {
      return platform;
    }
  }
  // The enum's count value doubles as "unknown". The match above is exact, so a different spelling
  // ends here too.
  return KoEventAdPlatformEnum::count;
}

}  // namespace game
