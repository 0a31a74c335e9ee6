#include "engine/audio/AudioSource.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"

namespace engine {

namespace {
std::vector<AudioSource*>& Live() {
  static std::vector<AudioSource*> live;
  return live;
}
int MixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

AudioSource::AudioSource() { Live().push_back(this); }

AudioSource::~AudioSource() {
  Stop();
  std::erase(Live(), this);
}

void AudioSource::UpdateAll(float dt) {
  // A copy: an update may end a source whose owner then frees it.
  const std::vector<AudioSource*> live = Live();
  for (AudioSource* source : live) {
    if (std::find(Live().begin(), Live().end(), source) != Live().end()) {
      source->Update(dt);
    }
  }
}

float AudioSource::length() const { return clip ? clip->length() : 0.0f; }

void AudioSource::Play(float volumeScale) {
  Stop();
  if (!clip) {
    return;
  }
  volumeScale_ = volumeScale;
  playing_ = true;
  time_ = 0.0f;
  if (AudioDevice::IsAudible() && clip->chunk()) {
    channel_ = Mix_PlayChannel(-1, clip->chunk(), loop ? -1 : 0);
    ApplyVolume();
  }
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& shot, float volumeScale) {
  if (!shot || mute || !AudioDevice::IsAudible() || !shot->chunk()) {
    return;
  }
  const int channel = Mix_PlayChannel(-1, shot->chunk(), 0);
  if (channel >= 0) {
    Mix_Volume(channel, MixVolume(volume * volumeScale));
  }
}

void AudioSource::Stop() {
  if (channel_ >= 0 && AudioDevice::IsAudible()) {
    Mix_HaltChannel(channel_);
  }
  channel_ = -1;
  playing_ = false;
  time_ = 0.0f;
}

void AudioSource::ApplyVolume() {
  if (channel_ >= 0 && AudioDevice::IsAudible()) {
    Mix_Volume(channel_, mute ? 0 : MixVolume(volume * volumeScale_));
  }
}

void AudioSource::Update(float dt) {
  if (!playing_) {
    return;
  }
  ApplyVolume();
  time_ += dt * std::max(0.0f, pitch);
  const float len = length();
  if (time_ >= len) {
    if (loop && len > 0.0f) {
      time_ = std::fmod(time_, len);
    } else {
      Stop();
    }
  }
}

}  // namespace engine
