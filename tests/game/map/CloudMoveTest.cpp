#include "game/map/CloudMove.h"

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/ui/Transform.h"
#include "tests/game/ui/UiTestFixture.h"

namespace game {
namespace {

class CloudMoveTest : public testing::UiTestFixture {};

TEST_F(CloudMoveTest, ACloudStartsAtItsStartPositionAndPassesForEver) {
  auto object = engine::SceneObject::Create("Cloud");
  engine::Transform::Of(*object)->SetLocalPosition({0, 300, 0});
  engine::Ref<CloudMove> cloud = object->AddComponent<CloudMove>();
  cloud->_duration = 10;
  cloud->_beginPos = -500;
  cloud->_endPos = 500;
  cloud->_startPos = 250;  // three quarters of a pass
  engine::Application::StepFrame();
  const engine::Transform& transform = *engine::Transform::Of(*object);
  EXPECT_NEAR(transform.localPosition().x, 250, 10);
  EXPECT_FLOAT_EQ(transform.localPosition().y, 300);
  engine::Application::RunFrames(90);  // 3 s on: the pass ended and the next one began at the begin
  EXPECT_NEAR(transform.localPosition().x, -450, 10);
  cloud->SetMoveTimeScale(2);
  const float before = transform.localPosition().x;
  engine::Application::StepFrame();
  EXPECT_NEAR(transform.localPosition().x - before, 200.0f / 30, 0.5f);  // twice 100 px a second
}

}  // namespace
}  // namespace game
