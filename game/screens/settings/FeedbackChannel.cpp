/*
 * Holds the installed feedback channel without owning it; Current gives null before Install.
 */
#include "game/screens/settings/FeedbackChannel.h"

namespace game {

namespace {
FeedbackChannel* gChannel = nullptr;
}  // namespace

FeedbackChannel* FeedbackChannel::Current() { return gChannel; }

void FeedbackChannel::Install(FeedbackChannel* channel) { gChannel = channel; }

}  // namespace game
