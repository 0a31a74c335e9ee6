/*
 * Routes sound and music to the audio kit at a volume set by the player's switches. Initialize
 * subscribes to the music switch and to the service's own pause event; both handlers end in
 * HandleMusicChanged, which sets the background volume again. Muting changes only the volume, so
 * the track is not stopped.
 */
#include "game/services/AudioService.h"

#include "game/player/SettingSwicher.h"
#include "game/player/UserData.h"

namespace game {

AudioService::~AudioService() {
  if (_settings) {
    // The handler captures this service, so it must not stay subscribed after destruction.
    _settings->OnMusicChanged.Remove(_musicToken);
  }
}

void AudioService::Initialize(UserData& userData) {
  isAudioPaused = false;
  if (_settings) {
    // A repeated Initialize must leave the old settings before _settings is replaced, as the token
    // belongs to them.
    _settings->OnMusicChanged.Remove(_musicToken);
  }
  onPauseChanged.Remove(_pauseToken);
  _settings = userData.SettingSwicher();
  _musicToken = _settings->OnMusicChanged.Add([this](bool on) { HandleMusicChanged(on); });
  _pauseToken = onPauseChanged.Add([this](bool paused) { HandlePauseChanged(paused); });
}

// Without settings, before Initialize, sound counts as on.
bool AudioService::SoundOn() const { return !_settings || _settings->SoundOn(); }

bool AudioService::MusicOn() const { return !_settings || _settings->MusicOn(); }

AudioKit::GameAudio* AudioService::PlaySound(const std::shared_ptr<const engine::AudioClip>& clip, float volumeScale) {
  return AudioKit::Instance().PlayAudio(clip, SoundOn() ? volumeScale : 0.0f);
}

void AudioService::PlayBackgroundMusic(const std::shared_ptr<const engine::AudioClip>& clip, float volumeScale) {
  AudioKit& kit = AudioKit::Instance();
  const AudioKit::GameAudio* background = kit.BackgroundAudio();
  if (background != nullptr && background->audioSource->clip == clip) {
    // A repeated request for the same clip also leaves its stored volume unchanged.
    return;
  }
  // Stored even with music off: a track requested at 0.6 starts at 0 and rises to 0.6 when music
  // is switched on.
  _unMutedBackgroundSoundVolume = volumeScale;
  kit.PlayBackgroundMusic(clip, MusicOn() ? volumeScale : 0.0f, true);
}

void AudioService::StopBackgroundMusic() {
  AudioKit::GameAudio* background = AudioKit::Instance().BackgroundAudio();
  if (background != nullptr && background->audioSource->isPlaying()) {
    background->audioSource->Stop();
  }
}

void AudioService::SetPaused(bool paused) {
  // The flag must be set before the event, because the handler reads it rather than its argument.
  isAudioPaused = paused;
  onPauseChanged.Invoke(paused);
}

void AudioService::HandleMusicChanged(bool on) {
  AudioKit::GameAudio* background = AudioKit::Instance().BackgroundAudio();
  if (background != nullptr) {
    background->audioSource->volume = on && !isAudioPaused ? _unMutedBackgroundSoundVolume : 0.0f;
  }
}

void AudioService::HandlePauseChanged(bool /*paused*/) { HandleMusicChanged(MusicOn()); }

}  // namespace game
