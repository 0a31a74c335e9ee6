/*
 * Counts and tracks particles after steps of known length, then checks the capacity limit, drawing
 * and clearing. A test configures a fresh system before starting it, because bursts at time 0 are
 * emitted by Play itself and not by the first step.
 */
#include "engine/anim/ParticleSystem.h"

#include <gtest/gtest.h>

#include "../ui/UiFixture.h"
#include "engine/ui/Camera.h"

using namespace engine;

namespace {

class ParticleSystemTest : public engine::testing::UiFixture {
 protected:
  Ref<ParticleSystem> Make() {
    Ref<SceneObject> o = SceneObject::Create("fx");
    Transform::Of(*o);
    Ref<ParticleSystem> ps = o->AddComponent<ParticleSystem>();
    // Turned off so that the test decides when emission starts, after its settings are in place.
    ps->playOnAwake = false;
    return ps;
  }
};

TEST_F(ParticleSystemTest, RateAndBurstsAtKnownTimes) {
  Ref<ParticleSystem> ps = Make();
  ps->emissionRate = 10.0f;
  ps->startLifetime = 10.0f;
  ps->bursts = {{0.0f, 5}, {0.5f, 3}};
  ps->duration = 1.0f;
  ps->Play();
  EXPECT_EQ(ps->particleCount(), 5u);
  for (int i = 0; i < 4; ++i) ps->Step(0.1f);  // 0.4 s: four from the rate
  EXPECT_EQ(ps->particleCount(), 9u);
  ps->Step(0.1f);  // 0.5 s: the half-way burst
  // 5 from the first burst, 5 from the rate over half a second, and 3 from the second burst. The
  // lifetime of 10 s keeps them all alive.
  EXPECT_EQ(ps->particleCount(), 13u);
  for (int i = 0; i < 6; ++i) ps->Step(0.1f);  // 1.1 s: the next cycle's start burst came too
  EXPECT_EQ(ps->particleCount(), 13u + 6u + 5u);
}

TEST_F(ParticleSystemTest, LifetimeMotionAndOneShot) {
  Ref<ParticleSystem> ps = Make();
  ps->loop = false;
  ps->emissionRate = 0.0f;
  ps->bursts = {{0.0f, 4}};
  ps->coneAngle = 0.0f;
  ps->startSpeed = 2.0f;
  ps->gravity = {0.0f, -2.0f};
  ps->startLifetime = 1.0f;
  ps->Play();
  ps->Step(0.5f);
  ASSERT_EQ(ps->particleCount(), 4u);
  // Velocity first picks up gravity: 2 - 1 = 1, times 0.5 s.
  EXPECT_NEAR(ps->particles()[0].position.y, 0.5f, 1e-4f);
  EXPECT_NEAR(ps->particles()[0].position.x, 0.0f, 1e-4f);
  // The age is now 1.1 s, past the lifetime of 1 s, and a system that does not loop stops by
  // itself.
  ps->Step(0.6f);
  EXPECT_EQ(ps->particleCount(), 0u);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_FALSE(ps->isAlive());
}

TEST_F(ParticleSystemTest, CapacityStopAndDraw) {
  Ref<ParticleSystem> ps = Make();
  ps->maxParticles = 3;
  // Emit works without Play and is capped: ten are asked for, three exist.
  ps->Emit(10);
  EXPECT_EQ(ps->particleCount(), 3u);
  ps->startSize = 1.0f;  // one world unit = 192 screen px = 19 device px
  ps->coneAngle = 0.0f;
  ps->startSpeed = 0.0f;
  ps->startColor = Color::red();
  const PixelImage image = Draw();
  EXPECT_EQ(image.GetPixel(54, 96), Color::red());  // the screen centre
  EXPECT_EQ(image.GetPixel(54, 70), Color::black());
  ps->Stop(true);
  EXPECT_EQ(ps->particleCount(), 0u);
}

}  // namespace
