#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/core/MonoSingleton.h"

namespace game {

// The game's audio channels: one background channel for music and a pool of effect channels
// reused once their clip has ended. Lives on its persistent object for the whole run.
class AudioKit : public MonoSingleton<AudioKit> {
 public:
  // One channel.
  class GameAudio {
   public:
    explicit GameAudio(AudioKit& kit) : audioSource(std::make_unique<engine::AudioSource>()), kit_(&kit) {}

    std::unique_ptr<engine::AudioSource> audioSource;
    // The background channel; the effect clock leaves it alone.
    bool playingLoopingAudio = false;
    float elapsedTime = 0.0f;

    void playAudioClip(const std::shared_ptr<const engine::AudioClip>& clip, float volume, float pitch, float pan);
    // Stops the source and gives the channel back to the pool.
    void Stop();

   private:
    AudioKit* kit_;
  };

  float soundEffectVolume = 1.0f;
  int initialCapacity = 10;
  // Channels kept, idle plus playing, when one is given back.
  int maxCapacity = 15;

  // Plays an effect on a free channel at soundEffectVolume x volumeScale. The channel is the
  // kit's; it may be dropped once it has been given back.
  GameAudio* PlayAudio(const std::shared_ptr<const engine::AudioClip>& clip, float volumeScale = 1.0f, float pitch = 1.0f,
                       float pan = 0.0f);
  void PlayBackgroundMusic(const std::shared_ptr<const engine::AudioClip>& clip, float volume, bool loop);
  // None before the first background track.
  GameAudio* BackgroundAudio() const { return backgroundAudio_.get(); }

  GameAudio* NextAvailableAudio();
  void RecycleAudio(GameAudio* audio);

  std::size_t AvailableCount() const { return availableAudios_.size(); }
  std::size_t PlayingCount() const { return playingAudios_.size(); }

 protected:
  void OnCreate() override;
  // The effect clock: a channel whose clip is missing or over goes back to the pool.
  void OnUpdate() override;

 private:
  std::unique_ptr<GameAudio> backgroundAudio_;
  std::vector<std::unique_ptr<GameAudio>> channels_;  // every effect channel the kit holds
  std::vector<GameAudio*> availableAudios_;           // a stack: the last returned is reused first
  std::vector<GameAudio*> playingAudios_;             // in order of use
};

}  // namespace game
