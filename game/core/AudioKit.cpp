/*
 * Plays effects on pooled channels and music on a separate one. PlayAudio moves a channel to the
 * playing list; OnUpdate adds up its time and, once the clip is over, Stop passes it to
 * RecycleAudio, which keeps or destroys it. channels_ owns the effect channels, and the idle and
 * playing lists only point to them.
 */
#include "game/core/AudioKit.h"

#include <algorithm>

#include "engine/app/Time.h"

namespace game {

void AudioKit::GameAudio::playAudioClip(const std::shared_ptr<const engine::AudioClip>& clip, float volume, float pitch,
                                        float pan) {
  playingLoopingAudio = false;
  elapsedTime = 0.0f;
  // The source only reads the clip; it holds it without const to share the mixer's chunk.
  audioSource->clip = std::const_pointer_cast<engine::AudioClip>(clip);
  audioSource->volume = volume;
  audioSource->pitch = pitch;
  audioSource->panStereo = pan;
  audioSource->loop = false;
  audioSource->mute = false;
  audioSource->Play();
}

void AudioKit::GameAudio::Stop() {
  audioSource->Stop();
  kit_->RecycleAudio(this);
}

void AudioKit::OnCreate() {
  availableAudios_.reserve(static_cast<std::size_t>(std::max(maxCapacity, 0)));
  for (int i = 0; i < initialCapacity; ++i) {
    channels_.push_back(std::make_unique<GameAudio>(*this));
    availableAudios_.push_back(channels_.back().get());
  }
}

AudioKit::GameAudio* AudioKit::NextAvailableAudio() {
  GameAudio* audio = nullptr;
  if (!availableAudios_.empty()) {
    audio = availableAudios_.back();
    availableAudios_.pop_back();
  } else {
    // The pool may grow past maxCapacity while all channels are busy; the limit is applied when
    // one is given back.
    channels_.push_back(std::make_unique<GameAudio>(*this));
    audio = channels_.back().get();
  }
  playingAudios_.push_back(audio);
  return audio;
}

AudioKit::GameAudio* AudioKit::PlayAudio(const std::shared_ptr<const engine::AudioClip>& clip, float volumeScale, float pitch,
                                         float pan) {
  GameAudio* audio = NextAvailableAudio();
  audio->playAudioClip(clip, soundEffectVolume * volumeScale, pitch, pan);
  return audio;
}

void AudioKit::PlayBackgroundMusic(const std::shared_ptr<const engine::AudioClip>& clip, float volume, bool loop) {
  if (!backgroundAudio_) {
    backgroundAudio_ = std::make_unique<GameAudio>(*this);
  }
  backgroundAudio_->playAudioClip(clip, volume, 1.0f, 0.0f);
  // Both flags are set after playAudioClip, which resets them to false.
  backgroundAudio_->audioSource->loop = loop;
  backgroundAudio_->playingLoopingAudio = true;
}

void AudioKit::RecycleAudio(GameAudio* audio) {
  if (audio == nullptr || audio == backgroundAudio_.get()) {
    return;
  }
  const auto playing = std::find(playingAudios_.begin(), playingAudios_.end(), audio);
  // A channel already given back is not in the playing list, which keeps it from entering the idle
  // stack twice.
  if (playing == playingAudios_.end()) {
    return;
  }
  playingAudios_.erase(playing);
  // The returned channel is in neither list at this point: with a limit of 15 it is kept beside 14
  // others and destroyed beside 15.
  if (static_cast<int>(availableAudios_.size() + playingAudios_.size()) < maxCapacity) {
    availableAudios_.push_back(audio);
    return;
  }
  channels_.erase(std::find_if(channels_.begin(), channels_.end(), [&](const auto& held) { return held.get() == audio; }));
}

void AudioKit::OnUpdate() {
  const float delta = engine::Time::deltaTime();
  // Runs backwards, because Stop erases the entry at i and so shifts only entries already visited.
  for (std::size_t i = playingAudios_.size(); i-- > 0;) {
    if (i >= playingAudios_.size()) {
      continue;
    }
    GameAudio* audio = playingAudios_[i];
    if (audio->playingLoopingAudio) {
      continue;
    }
    audio->elapsedTime += delta;
    const auto& clip = audio->audioSource->clip;
    if (!clip || audio->elapsedTime > clip->length()) {
      // Stop may destroy the channel, so neither audio nor clip may be used after it.
      audio->Stop();
    }
  }
}

}  // namespace game
