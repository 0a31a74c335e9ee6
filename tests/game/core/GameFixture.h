#pragma once

#include "engine/EngineFixture.h"
#include "game/core/SingletonRegistry.h"

namespace game::testing {

// A clean engine (see engine::testing::EngineFixture) and no singleton of any kind.
class GameFixture : public engine::testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    SingletonRegistry::ResetAllForTests();
  }
  void TearDown() override {
    // Objects first: their OnDestroy may still reach services.
    EngineFixture::TearDown();
    SingletonRegistry::ResetAllForTests();
  }
};

}  // namespace game::testing
