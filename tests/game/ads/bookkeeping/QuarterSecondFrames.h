#pragma once

#include "engine/EngineFixture.h"
#include "engine/app/Application.h"

namespace game::testing {

// A clean engine whose frames last a quarter second (exact in binary), so that unscaled time
// lands on whole seconds.
class QuarterSecondFrames : public engine::testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::Application::SetTargetFrameRate(4);
  }
  static void Wait(double seconds) { engine::Application::RunFrames(static_cast<int>(seconds * 4)); }
};

}  // namespace game::testing
