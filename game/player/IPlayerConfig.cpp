/*
 * Holds the one configuration pointer of the process, without owning it; null until SetCurrent
 * runs.
 */
#include "game/player/IPlayerConfig.h"

namespace game {
namespace {
IPlayerConfig* current = nullptr;
}  // namespace

IPlayerConfig* IPlayerConfig::Current() { return current; }
void IPlayerConfig::SetCurrent(IPlayerConfig* config) { current = config; }

}  // namespace game
