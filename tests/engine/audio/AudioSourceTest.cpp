#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"

using namespace engine;

TEST(AudioSource, SilentPlayKeepsTimingAndStops) {
  AudioDevice::Open(false);
  AudioSource source;
  source.clip = AudioClip::Silent(1.0f);
  source.Play();
  EXPECT_TRUE(source.isPlaying());
  source.Update(0.4f);
  EXPECT_NEAR(source.time(), 0.4f, 1e-5f);
  source.pitch = 2.0f;
  source.Update(0.4f);
  EXPECT_FALSE(source.isPlaying());  // 0.4 + 0.8 passes the end
  source.loop = true;
  source.pitch = 1.0f;
  source.Play();
  source.Update(2.5f);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(source.time(), 0.5f, 1e-5f);
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
}

TEST(AudioSource, NoClipDoesNothing) {
  AudioSource source;
  source.Play();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_FLOAT_EQ(source.length(), 0.0f);
}

TEST(AudioClip, WavLengthIsReadWhenSilent) {
  // One second of 8-bit mono at 8000 Hz, in the plain PCM layout.
  const auto path = std::filesystem::temp_directory_path() / "audio_clip_test.wav";
  const std::uint32_t samples = 8000;
  std::vector<std::uint8_t> wav;
  auto put32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) wav.push_back(static_cast<std::uint8_t>(v >> (8 * i))); };
  auto put16 = [&](std::uint16_t v) { wav.push_back(static_cast<std::uint8_t>(v)); wav.push_back(static_cast<std::uint8_t>(v >> 8)); };
  auto tag = [&](const char* t) { wav.insert(wav.end(), t, t + 4); };
  tag("RIFF"); put32(36 + samples); tag("WAVE");
  tag("fmt "); put32(16); put16(1); put16(1); put32(8000); put32(8000); put16(1); put16(8);
  tag("data"); put32(samples);
  wav.insert(wav.end(), samples, 128);
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
  const auto clip = AudioClip::Load(path.string());
  ASSERT_TRUE(clip);
  EXPECT_NEAR(clip->length(), 1.0f, 1e-4f);
  std::filesystem::remove(path);
  EXPECT_EQ(AudioClip::Load("/no/such.wav"), nullptr);
}

TEST(AudioSource, UpdateAllAdvancesLiveSources) {
  AudioSource a;
  a.clip = AudioClip::Silent(1.0f);
  a.Play();
  {
    AudioSource b;
    b.clip = AudioClip::Silent(1.0f);
    b.Play();
    AudioSource::UpdateAll(0.25f);
    EXPECT_NEAR(b.time(), 0.25f, 1e-5f);
  }
  AudioSource::UpdateAll(0.25f);  // b is gone; only a moves
  EXPECT_NEAR(a.time(), 0.5f, 1e-5f);
}
