#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "game/core/AudioKit.h"
#include "game/core/Singleton.h"

namespace game {

class SettingSwicher;
class UserData;

// Plays the game's music and effects through the audio kit, following the player's sound and
// music switches, and mutes the music while a rewarded video plays.
class AudioService : public Singleton<AudioService> {
 public:
  AudioService() = default;
  ~AudioService();

  // Follows the player's switches from now on.
  void Initialize(UserData& userData);
  void ResetOnContentChanged() {}

  // At volumeScale with sound on, else silent on a channel all the same.
  AudioKit::GameAudio* PlaySound(const std::shared_ptr<const engine::AudioClip>& clip, float volumeScale);
  // Starts a looping track unless that clip is already the background's.
  void PlayBackgroundMusic(const std::shared_ptr<const engine::AudioClip>& clip, float volumeScale);
  void StopBackgroundMusic();
  void PauseAudio() { SetPaused(true); }
  void UnPauseAudio() { SetPaused(false); }

  float _unMutedBackgroundSoundVolume = 0.0f;
  bool isAudioPaused = false;
  engine::Event<bool> onPauseChanged;

 private:
  void SetPaused(bool paused);
  void HandleMusicChanged(bool on);
  void HandlePauseChanged(bool paused);
  bool SoundOn() const;
  bool MusicOn() const;

  std::shared_ptr<SettingSwicher> _settings;
  engine::Event<bool>::Token _musicToken = 0;
  engine::Event<bool>::Token _pauseToken = 0;
};

}  // namespace game
