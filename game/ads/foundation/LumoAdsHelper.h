#pragma once

#include "game/core/MonoSingleton.h"
#include "game/core/Singleton.h"

// The ad SDK's singleton bases are the game framework's: one instance per process, created on
// first use under a lock (Singleton) or found in or added to the scenes (MonoSingleton).
namespace game::LumoAdsHelper {

template <class T>
using Singleton = game::Singleton<T>;

template <class T>
using MonoSingleton = game::MonoSingleton<T>;

}  // namespace game::LumoAdsHelper
