#pragma once

#include "game/online/analytics/KoEventModel.h"

namespace game::KoEventSystem {

// A free-form event: the caller fills the base fields.
struct KoBehaviorEventModel : KoEventModel {
  static constexpr const char* TypeName = "KoEventSystem.KoBehaviorEventModel";
};

}  // namespace game::KoEventSystem
