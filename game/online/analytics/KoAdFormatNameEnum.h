#pragma once

#include <string_view>

namespace game::KoEventSystem {

enum class KoAdFormatNameEnum { native = 0, video, interstitials };

std::string_view ToName(KoAdFormatNameEnum value);

}  // namespace game::KoEventSystem
