#include "game/online/TrackHelper.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(TrackHelper, ParsePlatformNameKnowsOnlyTheGamesNetworks) {
  using P = KoEventSystem::KoEventAdPlatformEnum;
  const std::pair<const char*, P> cases[] = {
      {"fb_an", P::fb_an},        {"admob", P::admob},   {"vungle", P::vungle},         {"applovin", P::applovin},
      {"unity", P::unity},        {"chartboost", P::chartboost}, {"fyber", P::fyber},   {"ironsource", P::ironsource},
      {"adcolony", P::count},     {"mopub", P::count},   {"", P::count},                {"IronSource", P::count}};
  for (const auto& [name, expected] : cases) {
    EXPECT_EQ(TrackHelper::ParsePlatformName(name), expected) << name;
  }
  EXPECT_EQ(static_cast<int>(TrackHelper::ParsePlatformName("ironsource")), 16);
  EXPECT_EQ(static_cast<int>(TrackHelper::ParsePlatformName("adcolony")), 21);
}

}  // namespace
}  // namespace game
