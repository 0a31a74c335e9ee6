/*
 * Builds clips from WAV files: SDL reads the file for its length, then the mixer decodes it again
 * into a playable chunk if the device is audible at that moment.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
  SDL_AudioSpec audioFormat;
  Uint8* buffer = nullptr;
  Uint32 bytes = 0;
  if (!SDL_LoadWAV(path.c_str(), &audioFormat, &buffer, &bytes)) {
    Log::Error(Format("[Audio] cannot read sound {0}: {1}", path, SDL_GetError()));
    return nullptr;
  }
  const int frameBytes = (SDL_AUDIO_BITSIZE(audioFormat.format) / 8) * audioFormat.channels;
  // Bytes divided by bytes per second: 176400 bytes of 16-bit stereo at 44100 Hz give 176400 / (4
  // * 44100) = 1 second.
  const float length = frameBytes > 0 && audioFormat.freq > 0 ? static_cast<float>(bytes) / static_cast<float>(frameBytes * audioFormat.freq) : 0.0f;
  SDL_FreeWAV(buffer);
  Mix_Chunk* chunk = nullptr;
  if (AudioDevice::IsAudible()) {
    chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
      // The clip is still made, with its real length and a null chunk.
      Log::Warning(Format("[Audio] cannot decode {0}: {1}; it plays silent", path, Mix_GetError()));
    }
  }
  // The constructor is private, so make_shared could not call it.
  return std::shared_ptr<AudioClip>(new AudioClip(path, length, chunk));
}

std::shared_ptr<AudioClip> AudioClip::Silent(float seconds, std::string name) {
  return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), seconds > 0 ? seconds : 0.0f, nullptr));
}

AudioClip::~AudioClip() {
  // Freed even when the device closed first (the mixer allows it): a clip may outlive it.
  if (chunk_) {
    Mix_FreeChunk(chunk_);
  }
}

}  // namespace engine
