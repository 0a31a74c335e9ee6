#pragma once

#include <memory>

namespace engine {

class AudioClip;

// Plays one clip at a time. Its play head advances with Update (the frame loop's unscaled
// time), so isPlaying and time are the same heard or silent. Pitch scales the play head; the
// mixer itself plays at the clip's own rate.
class AudioSource {
 public:
  AudioSource();
  ~AudioSource();
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;

  // Advances every live source (the frame loop calls this once a frame).
  static void UpdateAll(float unscaledDeltaTime);

  std::shared_ptr<AudioClip> clip;
  float volume = 1.0f;  // 0..1
  float pitch = 1.0f;
  float panStereo = 0.0f;  // -1 left only, 0 both sides, 1 right only
  bool loop = false;
  bool mute = false;

  // Starts the clip from the beginning; volumeScale multiplies the volume for this play.
  void Play(float volumeScale = 1.0f);
  // Plays a clip once over whatever plays, without changing this source's clip.
  void PlayOneShot(const std::shared_ptr<AudioClip>& shot, float volumeScale = 1.0f);
  void Stop();
  bool isPlaying() const { return playing_; }
  float time() const { return time_; }
  float length() const;

  void Update(float unscaledDeltaTime);

  // The mixer's left and right gains (0..255) for a pan: the far side fades out, the near
  // side stays whole.
  struct StereoGains {
    int left = 255;
    int right = 255;
  };
  static StereoGains GainsFor(float pan);

 private:
  void ApplyMix();
  bool playing_ = false;
  float time_ = 0.0f;
  float volumeScale_ = 1.0f;
  float appliedPan_ = 0.0f;  // what the channel was last given
  int channel_ = -1;
};

}  // namespace engine
