/*
 * Brings SDL audio and the mixer up and down together, with one flag that is true only while both
 * are open.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"

namespace engine {

namespace {
bool gAudible = false;
}

bool AudioDevice::Open(bool wantSound) {
  if (gAudible || !wantSound) {
    return gAudible;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Info(Format("[Audio] no audio ({0}); silent", SDL_GetError()));
    return false;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::Info(Format("[Audio] no audio device ({0}); silent", Mix_GetError()));
    // Undoes the subsystem start above, because Close returns early while the flag is false and
    // would never release it.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kChannels);
  gAudible = true;
  return true;
}

void AudioDevice::Close() {
  if (!gAudible) {
    return;
  }
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  gAudible = false;
}

bool AudioDevice::IsAudible() { return gAudible; }

}  // namespace engine
