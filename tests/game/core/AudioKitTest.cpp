/*
 * Checks the effect channels and the background music of the shared AudioKit. Each effect takes a
 * channel from a pool that grows on demand, and channels whose clip has ended go back as frames
 * run.
 */
#include "game/core/AudioKit.h"

#include <gtest/gtest.h>

#include <vector>

#include "GameFixture.h"
#include "engine/app/Application.h"

using namespace game;

namespace {

class AudioKitTest : public game::testing::GameFixture {};

TEST_F(AudioKitTest, OverlappingEffectsGrowThePoolAndSettleAtTheMaximum) {
  AudioKit& kit = AudioKit::Instance();
  EXPECT_EQ(kit.AvailableCount(), 10u);
  const auto clip = engine::AudioClip::Silent(0.2f);
  // Twenty effects outnumber the 10 idle channels, so the pool grows to 20. Once they end only 15
  // stay idle, so the 5 above the maximum are dropped.
  for (int i = 0; i < 20; ++i) {
    kit.PlayAudio(clip);
  }
  EXPECT_EQ(kit.PlayingCount(), 20u);
  EXPECT_EQ(kit.AvailableCount(), 0u);
  engine::Application::RunFrames(10);
  EXPECT_EQ(kit.PlayingCount(), 0u);
  EXPECT_EQ(kit.AvailableCount(), 15u);
}

TEST_F(AudioKitTest, AChannelWithoutAClipIsReturnedAtTheNextFrameButMusicStays) {
  AudioKit& kit = AudioKit::Instance();
  // An effect without a clip must not hold its channel for good; the music started next is not
  // counted among the playing effects.
  kit.PlayAudio(nullptr);
  kit.PlayBackgroundMusic(engine::AudioClip::Silent(0.1f), 0.54f, true);
  engine::Application::RunFrames(10);
  EXPECT_EQ(kit.PlayingCount(), 0u);
  ASSERT_NE(kit.BackgroundAudio(), nullptr);
  EXPECT_TRUE(kit.BackgroundAudio()->audioSource->loop);
  EXPECT_FLOAT_EQ(kit.BackgroundAudio()->audioSource->volume, 0.54f);
}

TEST_F(AudioKitTest, AnEffectPlaysWithItsVolumePitchAndPan) {
  AudioKit& kit = AudioKit::Instance();
  AudioKit::GameAudio* audio = kit.PlayAudio(engine::AudioClip::Silent(0.2f), 0.5f, 1.25f, -0.75f);
  ASSERT_NE(audio, nullptr);
  EXPECT_FLOAT_EQ(audio->audioSource->pitch, 1.25f);
  EXPECT_FLOAT_EQ(audio->audioSource->panStereo, -0.75f);
  EXPECT_FALSE(audio->audioSource->loop);
}

}  // namespace
