/*
 * Checks playback timing, clip loading and stereo panning. The silent tests advance sources by
 * hand, so no device or real time is involved. The pan test opens the mixer on SDL's dummy driver,
 * plays a generated WAV file and measures the mixed output on the audio thread, which shares its
 * peak levels with the test under a mutex.
 */
#include "engine/audio/AudioSource.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <limits>
#include <mutex>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"

using namespace engine;

namespace {

// 8-bit mono PCM at 8000 Hz, every sample the same value (128 is silence).
void WriteWav(const std::filesystem::path& path, std::uint32_t samples, std::uint8_t value) {
  std::vector<std::uint8_t> wav;
  auto put32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) wav.push_back(static_cast<std::uint8_t>(v >> (8 * i))); };
  auto put16 = [&](std::uint16_t v) { wav.push_back(static_cast<std::uint8_t>(v)); wav.push_back(static_cast<std::uint8_t>(v >> 8)); };
  auto tag = [&](const char* t) { wav.insert(wav.end(), t, t + 4); };
  // The RIFF size leaves out its own 8-byte header: 4 bytes for "WAVE", 24 for the format chunk
  // and 8 for the data header make 36, plus the samples.
  tag("RIFF"); put32(36 + samples); tag("WAVE");
  // Format fields in order: chunk size, PCM, one channel, sample rate, bytes per second, bytes per
  // sample frame, bits per sample. With one byte per frame, the byte rate equals the sample rate.
  tag("fmt "); put32(16); put16(1); put16(1); put32(8000); put32(8000); put16(1); put16(8);
  tag("data"); put32(samples);
  wav.insert(wav.end(), samples, value);
  // The temporary stream is closed at the end of this statement, so the file is complete when the
  // function returns.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
}

}  // namespace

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
  // Play starts again from 0, and 2.5 s in a looping one-second clip wraps twice, to 0.5.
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
  const auto path = std::filesystem::temp_directory_path() / "audio_clip_test.wav";
  WriteWav(path, 8000, 128);
  const auto clip = AudioClip::Load(path.string());
  ASSERT_TRUE(clip);
  // 8000 samples at 8000 Hz are one second.
  EXPECT_NEAR(clip->length(), 1.0f, 1e-4f);
  std::filesystem::remove(path);
  EXPECT_EQ(AudioClip::Load("/no/such.wav"), nullptr);
}

TEST(AudioSource, PanGivesTheFarSideLess) {
  struct Case {
    float pan;
    int left;
    int right;
  };
  // The near side stays at 255 and the far side falls in proportion: at half pan 127.5 rounds to
  // 128. Values beyond the range count as the full side, and NaN counts as centre.
  for (const Case& c : std::vector<Case>{{-1.0f, 255, 0},
                                         {-0.5f, 255, 128},
                                         {0.0f, 255, 255},
                                         {0.5f, 128, 255},
                                         {1.0f, 0, 255},
                                         {-4.0f, 255, 0},
                                         {std::numeric_limits<float>::quiet_NaN(), 255, 255}}) {
    SCOPED_TRACE(c.pan);
    const AudioSource::StereoGains gains = AudioSource::GainsFor(c.pan);
    EXPECT_EQ(gains.left, c.left);
    EXPECT_EQ(gains.right, c.right);
  }
}

// The mixer's own output, read through its post-mix hook on SDL's audio thread.
struct MixLevels {
  // Guards the fields below: the audio thread writes them while the test reads and resets them.
  std::mutex mutex;
  int callbacks = 0;
  int left = 0;
  int right = 0;
};

void CaptureLevels(void* user, Uint8* stream, int bytes) {
  auto* levels = static_cast<MixLevels*>(user);
  // Reads the stream as interleaved left and right signed 16-bit samples, so the levels are right
  // only for a device opened in that format.
  const auto* samples = reinterpret_cast<const Sint16*>(stream);
  std::lock_guard lock(levels->mutex);
  for (int i = 0; i + 1 < bytes / 2; i += 2) {
    levels->left = std::max(levels->left, std::abs(static_cast<int>(samples[i])));
    levels->right = std::max(levels->right, std::abs(static_cast<int>(samples[i + 1])));
  }
  ++levels->callbacks;
}

// Waits for some mixed buffers; the audio thread is the point here, so this waits for real.
bool WaitForBuffers(MixLevels& levels, int count) {
  // Gives up after 300 waits of 10 ms, about three seconds. The lock is released before each sleep
  // so that the callback can get in.
  for (int waited = 0; waited < 300; ++waited) {
    {
      std::lock_guard lock(levels.mutex);
      if (levels.callbacks >= count) return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

TEST(AudioSourceThread, PanReachesTheMixOnEveryPlay) {
  // SDL reads the hint when audio is opened, so it has to be set first. The dummy driver needs no
  // sound hardware.
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  if (!AudioDevice::Open(true)) {
    GTEST_SKIP() << "no mixer";
  }
  const auto path = std::filesystem::temp_directory_path() / "audio_pan_test.wav";
  // 200 lies 72 above the silent level of 128, so a channel that is heard has a peak above zero
  // and a muted one stays at zero.
  WriteWav(path, 16000, 200);  // a steady level, two seconds
  AudioSource source;
  source.clip = AudioClip::Load(path.string());
  source.loop = true;
  ASSERT_TRUE(source.clip);
  MixLevels levels;
  Mix_SetPostMix(CaptureLevels, &levels);
  struct Case {
    float pan;
    bool left;
    bool right;
  };
  // The mixer drops a channel's panning when its sound stops, so a replay at the same pan
  // must set it again.
  const std::vector<Case> cases = {{-1.0f, true, false}, {-1.0f, true, false}, {0.0f, true, true}, {1.0f, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pan);
    source.panStereo = c.pan;
    source.Play();
    {
      std::lock_guard lock(levels.mutex);
      // Only the count is reset here. Two further buffers flush what was mixed earlier; then the
      // peaks are cleared too, and three fresh buffers are measured.
      levels.callbacks = 0;
    }
    ASSERT_TRUE(WaitForBuffers(levels, 2));  // what was mixed before the play
    {
      std::lock_guard lock(levels.mutex);
      levels.callbacks = levels.left = levels.right = 0;
    }
    ASSERT_TRUE(WaitForBuffers(levels, 3));
    std::lock_guard lock(levels.mutex);
    EXPECT_EQ(levels.left > 0, c.left);
    EXPECT_EQ(levels.right > 0, c.right);
  }
  // The hook holds a pointer to a local variable, so it is removed before that variable goes out
  // of scope.
  Mix_SetPostMix(nullptr, nullptr);
  source.Stop();
  AudioDevice::Close();
  std::filesystem::remove(path);
}

TEST(AudioSource, UpdateAllAdvancesLiveSources) {
  AudioSource a;
  a.clip = AudioClip::Silent(1.0f);
  a.Play();
  {
    AudioSource b;
    b.clip = AudioClip::Silent(1.0f);
    b.Play();
    // Reaches both sources without being given either, so a source that is destroyed must drop out
    // of what UpdateAll walks through, or the next call would touch b's dead memory.
    AudioSource::UpdateAll(0.25f);
    EXPECT_NEAR(b.time(), 0.25f, 1e-5f);
  }
  AudioSource::UpdateAll(0.25f);  // b is gone; only a moves
  EXPECT_NEAR(a.time(), 0.5f, 1e-5f);
}
