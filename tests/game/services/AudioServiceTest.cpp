/*
 * Checks how the player's music and sound switches act on the volumes of the audio sources. The
 * switches reach AudioService through the player passed to Initialize, so that call comes before a
 * switch is flipped.
 */
#include "game/services/AudioService.h"

#include <gtest/gtest.h>

#include <memory>

#include "../core/GameFixture.h"
#include "game/player/UserData.h"

using namespace game;

namespace {

class AudioServiceTest : public game::testing::GameFixture {
 protected:
  float MusicVolume() { return AudioKit::Instance().BackgroundAudio()->audioSource->volume; }
  std::shared_ptr<UserData> user = std::make_shared<UserData>();
};

TEST_F(AudioServiceTest, MusicSwitchAndVideoPauseMuteAndRestoreTheTrack) {
  AudioService& audio = AudioService::Instance();
  audio.Initialize(*user);
  const auto music = engine::AudioClip::Silent(3.0f);
  audio.PlayBackgroundMusic(music, 0.54f);
  EXPECT_FLOAT_EQ(MusicVolume(), 0.54f);
  user->SettingSwicher()->SetMusicOn(false);
  EXPECT_FLOAT_EQ(MusicVolume(), 0.0f);
  // The pause and the music switch mute independently: music switched on during the pause stays
  // silent, and the unpause then brings back 0.54.
  audio.PauseAudio();
  user->SettingSwicher()->SetMusicOn(true);
  EXPECT_FLOAT_EQ(MusicVolume(), 0.0f);
  audio.UnPauseAudio();
  EXPECT_FLOAT_EQ(MusicVolume(), 0.54f);
  // The same clip again does not restart it.
  audio.PlayBackgroundMusic(music, 0.2f);
  EXPECT_FLOAT_EQ(audio._unMutedBackgroundSoundVolume, 0.54f);
}

TEST_F(AudioServiceTest, SoundOffMutesNewEffectsOnly) {
  AudioService& audio = AudioService::Instance();
  audio.Initialize(*user);
  const auto clip = engine::AudioClip::Silent(1.0f);
  AudioKit::GameAudio* before = audio.PlaySound(clip, 1.0f);
  user->SettingSwicher()->SetSoundOn(false);
  AudioKit::GameAudio* after = audio.PlaySound(clip, 1.0f);
  // The effect started before the switch keeps its volume; the one started after it is silent.
  EXPECT_FLOAT_EQ(before->audioSource->volume, 1.0f);
  EXPECT_FLOAT_EQ(after->audioSource->volume, 0.0f);
}

}  // namespace
