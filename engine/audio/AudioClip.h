#pragma once

#include <memory>
#include <string>

struct Mix_Chunk;

namespace engine {

// A decoded sound. Its length is known even when silent (read from the WAV header).
class AudioClip {
 public:
  // Nothing (with a log line) when the file is missing or not a sound.
  static std::shared_ptr<AudioClip> Load(const std::string& path);
  // A silent clip of a length (tests, and a stand-in for a missing sound).
  static std::shared_ptr<AudioClip> Silent(float seconds, std::string name = "silent");
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& name() const { return name_; }
  float length() const { return length_; }
  Mix_Chunk* chunk() const { return chunk_; }

 private:
  AudioClip(std::string name, float length, Mix_Chunk* chunk) : name_(std::move(name)), length_(length), chunk_(chunk) {}
  std::string name_;
  float length_ = 0.0f;
  Mix_Chunk* chunk_ = nullptr;
};

}  // namespace engine
