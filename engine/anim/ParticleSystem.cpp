/*
 * Spawns, moves and draws particles held in one vector in world space. OnUpdate feeds the frame's
 * time to Step, which ages and moves the living particles, drops the expired ones and only then
 * emits new ones, so a new particle first moves in the next step. Play restarts the clock without
 * touching particles already alive, and these also live out their time once emission ends, unless
 * they are cleared. Render reads the state that Step left and changes none of it.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UiMesh.h"

namespace engine {

void ParticleSystem::OnStart() {
  if (playOnAwake) {
    Play();
  }
}

void ParticleSystem::OnUpdate() { Step(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void ParticleSystem::Play() {
  playing_ = true;
  time_ = 0.0f;
  pending_ = 0.0f;
  // Bursts at time 0 go out with the first step.
  for (const Burst& b : bursts) {
    if (b.time <= 0.0f) Emit(b.count);
  }
}

void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  if (clear) particles_.clear();
}

// Seeding waits for the first draw, so a seed set before then takes effect and a later change does
// nothing. Play does not seed again.
float ParticleSystem::Random01() {
  if (!seeded_) {
    random_.seed(seed);
    seeded_ = true;
  }
  return std::uniform_real_distribution<float>(0.0f, 1.0f)(random_);
}

void ParticleSystem::Emit(int count) {
  const Transform* t = Transform::Find(sceneObject());
  const Vector2 origin = t ? t->position().xy() : Vector2{};
  const float turn = t ? t->eulerAngles().z : 0.0f;
  // Particles beyond maxParticles are dropped, not saved for a later step.
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
    const float angle = (turn + (Random01() * 2.0f - 1.0f) * coneAngle) * Mathf::Deg2Rad;
    // Angle 0 gives (0, 1), straight up, and 90 degrees gives (-1, 0).
    const Vector2 dir{-std::sin(angle), std::cos(angle)};
    // The square root spreads points evenly over the disc, where a plain factor would crowd the
    // centre. A draw of 0.25 lands at half the radius.
    const float r = spawnRadius * std::sqrt(Random01());
    const float a = Random01() * 2.0f * Mathf::PI;
    particles_.push_back({origin + Vector2{std::cos(a) * r, std::sin(a) * r}, dir * startSpeed, 0.0f, std::max(0.001f, startLifetime)});
  }
}

void ParticleSystem::Step(float dt) {
  if (dt < 0.0f) return;
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!playing_) return;
  const float from = time_;
  time_ += dt;
  // The fraction carries over between steps: at 10 a second and steps of 0.016, the seventh step
  // brings pending_ to 1.12, so one particle goes out and 0.12 stays.
  pending_ += emissionRate * dt;
  const int whole = static_cast<int>(pending_);
  pending_ -= static_cast<float>(whole);
  Emit(whole);
  // The lower bound keeps the division defined and the loop below moving forward when duration is
  // 0.
  const float cycle = std::max(0.001f, duration);
  // Bursts of every cycle passed in this step; a burst at 0 belongs to the next cycle's start.
  for (float start = std::floor(from / cycle) * cycle; start < time_; start += cycle) {
    for (const Burst& b : bursts) {
      const float at = start + b.time;
      // The window leaves out from and includes time_, so a burst on the edge of two steps does
      // not fire twice. With duration 1, a looping step from 0.9 to 1.3 fires a burst at 0.25,
      // because 1.25 lies inside. In the first cycle bursts at 0 are skipped, since Play has
      // already emitted them.
      if (at > from && at <= time_ && (loop || at < cycle) && (b.time > 0.0f || start > 0.0f)) Emit(b.count);
    }
  }
  if (!loop && time_ >= cycle) {
    playing_ = false;
  }
}

void ParticleSystem::Render(Renderer& renderer, const Matrix4x4& worldToDevice, float alpha) {
  if (particles_.empty()) return;
  UiMesh mesh(worldToDevice);
  const Rect uv = sprite ? sprite->uv() : Rect(0, 0, 1, 1);
  for (const Particle& p : particles_) {
    // Stays at or above 0 and below 1: Step removes a particle once its age reaches its lifetime,
    // and Emit keeps lifetimes above 0.
    const float life = p.age / p.lifetime;
    const float size = startSize * (sizeOverLifetime.keys().empty() ? 1.0f : sizeOverLifetime.Evaluate(life));
    Color c = startColor * Color::Lerp(colorAtStart, colorAtEnd, life);
    c.a *= alpha;
    mesh.AddRect(Rect(p.position.x - size * 0.5f, p.position.y - size * 0.5f, size, size), uv, c);
  }
  const Texture* texture = sprite && sprite->texture ? sprite->texture.get() : Texture::White().get();
  mesh.Draw(renderer, texture);
}

void ParticleSystem::CopyStateFrom(const Component& original) {
  SortedRenderer::CopyStateFrom(original);
  // Only settings are copied; living particles, the clock and the random state stay out.
  CopyMembers(*this, original, &ParticleSystem::duration, &ParticleSystem::loop, &ParticleSystem::playOnAwake,
              &ParticleSystem::startLifetime, &ParticleSystem::startSpeed, &ParticleSystem::startSize,
              &ParticleSystem::startColor, &ParticleSystem::gravity, &ParticleSystem::emissionRate,
              &ParticleSystem::bursts, &ParticleSystem::maxParticles, &ParticleSystem::coneAngle,
              &ParticleSystem::spawnRadius, &ParticleSystem::colorAtStart, &ParticleSystem::colorAtEnd,
              &ParticleSystem::sizeOverLifetime, &ParticleSystem::sprite, &ParticleSystem::unscaledTime,
              &ParticleSystem::seed);
}

}  // namespace engine
