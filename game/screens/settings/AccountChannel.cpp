/*
 * Holds the installed account channel as a non-owning pointer, null until Install sets one.
 */
#include "game/screens/settings/AccountChannel.h"

namespace game {

namespace {
AccountChannel* gChannel = nullptr;
}  // namespace

AccountChannel* AccountChannel::Current() { return gChannel; }

void AccountChannel::Install(AccountChannel* channel) { gChannel = channel; }

}  // namespace game
