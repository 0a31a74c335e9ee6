#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/SortedRenderer.h"

namespace engine {

struct Sprite;

// A simple emitter in world space: particles leave the object's position in a cone around
// its up direction, fall with gravity, and change colour and size over their life. Emission
// is a steady rate plus bursts at times of each cycle of `duration` seconds. It draws in its
// own sorting layer and order. Sizes and speeds are world units (see Camera).
class ParticleSystem : public SortedRenderer {
 public:
  struct Burst {
    float time = 0.0f;
    int count = 0;
  };

  float duration = 1.0f;
  bool loop = true;
  bool playOnAwake = true;
  float startLifetime = 1.0f;
  float startSpeed = 2.0f;
  float startSize = 0.2f;
  Color startColor = Color::white();
  Vector2 gravity;
  float emissionRate = 10.0f;  // particles a second
  std::vector<Burst> bursts;
  int maxParticles = 200;
  float coneAngle = 25.0f;  // degrees either side of up
  float spawnRadius = 0.0f;
  Color colorAtStart = Color::white();  // multiplied in over the life, start to end
  Color colorAtEnd = Color::white();
  AnimationCurve sizeOverLifetime;  // of the life's share; empty keeps the start size
  std::shared_ptr<const Sprite> sprite;
  bool unscaledTime = false;
  std::uint32_t seed = 1;

  void Play();
  // Stops emitting; with clear, also removes the particles alive.
  void Stop(bool clear = false);
  void Clear() { particles_.clear(); }
  void Emit(int count);
  bool isPlaying() const { return playing_; }
  // Playing, or particles still alive.
  bool isAlive() const { return playing_ || !particles_.empty(); }
  std::size_t particleCount() const { return particles_.size(); }

  void Step(float seconds);
  void Render(Renderer& renderer, const Matrix4x4& worldToDevice, float alpha) override;
  void CopyStateFrom(const Component& original) override;

  struct Particle {
    Vector2 position;
    Vector2 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
  };
  const std::vector<Particle>& particles() const { return particles_; }

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  float Random01();

  std::vector<Particle> particles_;
  bool playing_ = false;
  float time_ = 0.0f;
  float pending_ = 0.0f;  // fractional particles owed by the rate
  std::mt19937 random_;
  bool seeded_ = false;
};

}  // namespace engine
