#pragma once

namespace game {

enum class VnRewardVideoStatus { Ready = 0, Loading };

}  // namespace game
