#pragma once

namespace game {

// Development builds ask the networks for test ads and name test devices.
constexpr bool LumoAdDevelopmentBuild() {
#ifdef NDEBUG
  return false;
#else
  return true;
#endif
}

}  // namespace game
