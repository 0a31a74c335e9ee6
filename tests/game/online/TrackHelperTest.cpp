/*
 * Checks two lookups used for tracking: the platform value for an ad network's name, and the
 * common event key for the player's current content mode.
 */
#include "game/online/TrackHelper.h"

#include <gtest/gtest.h>

#include "game/core/config/EventTheme.h"
#include "game/player/PlayerServiceHooks.h"
#include "game/player/UserData.h"

namespace game {
namespace {

TEST(TrackHelper, ParsePlatformNameKnowsOnlyTheGamesNetworks) {
  using P = KoEventSystem::KoEventAdPlatformEnum;
  // The match is exact and case-sensitive: "IronSource" gives count, just as an unknown or empty
  // name does.
  const std::pair<const char*, P> cases[] = {
      {"fb_an", P::fb_an},        {"admob", P::admob},   {"vungle", P::vungle},         {"applovin", P::applovin},
      {"unity", P::unity},        {"chartboost", P::chartboost}, {"fyber", P::fyber},   {"ironsource", P::ironsource},
      {"adcolony", P::count},     {"mopub", P::count},   {"", P::count},                {"IronSource", P::count}};
  for (const auto& [name, expected] : cases) {
    EXPECT_EQ(TrackHelper::ParsePlatformName(name), expected) << name;
  }
  // Pins the numeric values, so an enumerator inserted before either of them fails here.
  EXPECT_EQ(static_cast<int>(TrackHelper::ParsePlatformName("ironsource")), 16);
  EXPECT_EQ(static_cast<int>(TrackHelper::ParsePlatformName("adcolony")), 21);
}

TEST(TrackHelper, CommonEventKeyIsMainOrTheEngagedEventsTheme) {
  UserData userData;
  EXPECT_EQ(TrackHelper::CommonEventKey(userData), "main");
  // The hooks are shared by the process, so a copy is put back at the end.
  const auto previous = UserData::Services();
  UserData::Services().themeOfRecentlyEngagedEvent = [] { return static_cast<std::int32_t>(EventTheme::Donut); };
  userData.SetContentMode(UserData::Content::TimeLimitedEvent);
  EXPECT_EQ(TrackHelper::CommonEventKey(userData), "Donut");
  // Without the hook, event mode falls back to "MainMap", not to the "main" used outside events.
  UserData::Services().themeOfRecentlyEngagedEvent = nullptr;
  EXPECT_EQ(TrackHelper::CommonEventKey(userData), "MainMap");
  UserData::Services() = previous;
}

}  // namespace
}  // namespace game
