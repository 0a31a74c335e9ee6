#pragma once

#include <string_view>

namespace game::KoEventSystem {

// Kinds of monetization events; the value's name is the event name that is sent.
enum class KoMonetizationEventEnum { ad_imp = 0, ad_click, video_imp, interstitial_imp, iap, subscription };

std::string_view ToName(KoMonetizationEventEnum value);

}  // namespace game::KoEventSystem
