#pragma once

namespace game {

enum class JxInterstitialAdsStatus { Ready = 0, Loading };

}  // namespace game
