/*
 * Runs each source's play head on frame time and mirrors its settings onto a mixer channel when
 * there is one. Sources register themselves on construction, and UpdateAll walks that list. The
 * play head, not the mixer, decides when a clip has ended.
 */
#include "engine/audio/AudioSource.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"

namespace engine {

namespace {
// Never destroyed: sources of objects still in the scenes at exit unregister after the statics go.
std::vector<AudioSource*>& Live() {
  static auto* live = new std::vector<AudioSource*>;
  return *live;
}
int MixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

void ApplyPanning(int channel, float pan) {
  const AudioSource::StereoGains gains = AudioSource::GainsFor(pan);
  Mix_SetPanning(channel, static_cast<Uint8>(gains.left), static_cast<Uint8>(gains.right));
}
}  // namespace

AudioSource::StereoGains AudioSource::GainsFor(float pan) {
  pan = std::isnan(pan) ? 0.0f : std::clamp(pan, -1.0f, 1.0f);
  // A pan of 0.5 gives left 255 * 0.5 = 127.5, rounded to 128, and right 255.
  return {static_cast<int>(std::lround(255.0f * std::min(1.0f, 1.0f - pan))),
          static_cast<int>(std::lround(255.0f * std::min(1.0f, 1.0f + pan)))};
}

AudioSource::AudioSource() { Live().push_back(this); }

AudioSource::~AudioSource() {
  Stop();
  std::erase(Live(), this);
}

void AudioSource::UpdateAll(float dt) {
  // A copy: an update may end a source whose owner then frees it.
  const std::vector<AudioSource*> live = Live();
  for (AudioSource* source : live) {
    // An earlier update in this pass may have destroyed this source, so the pointer is looked up
    // in the live list before it is used.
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
    // With no free channel this returns -1; the source still counts as playing and its time
    // advances.
    channel_ = Mix_PlayChannel(-1, clip->chunk(), loop ? -1 : 0);
    // The mixer drops a channel's panning when its sound ends: each play sets it again.
    appliedPan_ = std::numeric_limits<float>::quiet_NaN();
    ApplyMix();
  }
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& shot, float volumeScale) {
  if (!shot || mute || !AudioDevice::IsAudible() || !shot->chunk()) {
    return;
  }
  const int channel = Mix_PlayChannel(-1, shot->chunk(), 0);
  // The channel is not kept, so later changes to volume, pan or mute, and Stop, do not reach this
  // shot.
  if (channel >= 0) {
    Mix_Volume(channel, MixVolume(volume * volumeScale));
    ApplyPanning(channel, panStereo);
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

void AudioSource::ApplyMix() {
  if (channel_ >= 0 && AudioDevice::IsAudible()) {
    Mix_Volume(channel_, mute ? 0 : MixVolume(volume * volumeScale_));
    // Written as a negated equality because NaN equals nothing: the first call after Play
    // therefore sets the panning.
    if (!(panStereo == appliedPan_)) {
      ApplyPanning(channel_, panStereo);
      appliedPan_ = panStereo;
    }
  }
}

void AudioSource::Update(float dt) {
  if (!playing_) {
    return;
  }
  ApplyMix();
  time_ += dt * std::max(0.0f, pitch);
  const float len = length();
  if (time_ >= len) {
    if (loop && len > 0.0f) {
      // Keeps the overshoot: at length 2, a time of 2.3 wraps to 0.3.
      time_ = std::fmod(time_, len);
    } else {
      // A looping source with no clip or a zero-length one also ends here, which keeps fmod from a
      // zero divisor.
      Stop();
    }
  }
}

}  // namespace engine
