#pragma once

#include <optional>
#include <string_view>

#include "game/ads/config/JxInterstitialAdPlatform.h"
#include "game/ads/config/LumoVideoAdType.h"
#include "game/online/analytics/KoEventAdPlatformEnum.h"

namespace game {

// The names of the network values ("vungle" ... "count"), shared by both enumerations.
std::string_view ToName(LumoVideoAdType network);
std::string_view ToName(JxInterstitialAdPlatform network);

enum class NameCase { Exact, Ignored };

// The value named so; none for any other text. count is a name like the others.
std::optional<LumoVideoAdType> ParseLumoVideoAdType(std::string_view name, NameCase match);
std::optional<JxInterstitialAdPlatform> ParseJxInterstitialAdPlatform(std::string_view name, NameCase match);

// The analytics value with the same name; count when analytics has none.
KoEventSystem::KoEventAdPlatformEnum ToKoPlatform(LumoVideoAdType network);
KoEventSystem::KoEventAdPlatformEnum ToKoPlatform(JxInterstitialAdPlatform network);

}  // namespace game
