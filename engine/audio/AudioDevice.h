#pragma once

namespace engine {

// The sound output through SDL_mixer. Without a device (headless, CI, or asked silent) it
// stays silent and clips and sources still keep their timing, so game code behaves the same.
class AudioDevice {
 public:
  // Mixer channels opened; sources beyond them wait silently.
  static constexpr int kChannels = 16;

  // True when sound is really heard; false means silent. Safe to call again.
  static bool Open(bool wantSound = true);
  static void Close();
  static bool IsAudible();
};

}  // namespace engine
