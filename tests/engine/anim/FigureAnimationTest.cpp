/*
 * Plays frame animations on a small figure and checks which sprite shows, where a curve moves a
 * body part and when completion is announced. The fixture parses the figure data, builds a sheet
 * whose sprite names match the frame names, and hands both to the player before a test picks an
 * animation. Time moves only through explicit steps.
 */
#include "engine/anim/FigureAnimation.h"

#include <gtest/gtest.h>

#include "../EngineFixture.h"
#include "engine/anim/FigureData.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Transform.h"

using namespace engine;

namespace {

class FigureAnimationTest : public engine::testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    std::string error;
    data = FigureData::FromText(R"({"animations": [
        {"name": "walk", "fps": 4, "frames": ["w0", "w1", "w2", "w3"],
         "curves": [{"path": "Body", "property": "localPosition.y", "keys": [[0, 0], [0.5, 10], [1, 0]]}]},
        {"name": "cheer", "length": 0.5, "fps": 2, "frames": ["w3"]}]})", error);
    ASSERT_TRUE(data) << error;
    auto texture = std::make_shared<Texture>(PixelImage(4, 1, Color::white()));
    std::vector<std::shared_ptr<Sprite>> sprites;
    const char* names[] = {"w0", "w1", "w2", "w3"};
    for (int i = 0; i < 4; ++i) {
      auto s = std::make_shared<Sprite>();
      s->name = names[i];
      s->texture = texture;
      // Each sprite is one pixel column of the 4 by 1 texture; the tests tell them apart by name.
      s->rect = Rect(static_cast<float>(i), 0, 1, 1);
      sprites.push_back(s);
    }
    sheet = std::make_shared<SpriteSheet>(texture, sprites);
    Ref<SceneObject> figure = SceneObject::Create("runner");
    image = figure->AddComponent<Image>();
    // The name has to match the curve's path, "Body", for the walk to move this child.
    body = Transform::Of(*SceneObject::Create("Body", figure));
    player = figure->AddComponent<FigureAnimation>();
    player->data = data;
    player->sprites = sheet;
  }
  std::shared_ptr<FigureData> data;
  std::shared_ptr<SpriteSheet> sheet;
  Ref<Image> image;
  Ref<Transform> body;
  Ref<FigureAnimation> player;
};

TEST_F(FigureAnimationTest, LoopingFramesAndPartCurves) {
  ASSERT_TRUE(player->SetAnimation("walk", true));
  EXPECT_FLOAT_EQ(data->Find("walk")->clip.length, 1.0f);  // four frames at 4 a second
  EXPECT_EQ(image->sprite->name, "w0");
  player->Step(0.25f);
  EXPECT_EQ(image->sprite->name, "w1");
  // The curve rises from 0 to 10 in half a second, so 0.25 s gives 5.
  EXPECT_NEAR(body->localPosition().y, 5.0f, 1e-4f);
  player->Step(1.0f);  // wrapped: 0.25 again
  EXPECT_EQ(player->frameIndex(), 1);
  player->timeScale = 2.0f;
  // The doubled time scale turns 0.25 s into 0.5 s: 0.25 + 0.5 = 0.75, the start of the fourth
  // frame.
  player->Step(0.25f);  // 0.75
  EXPECT_EQ(image->sprite->name, "w3");
}

TEST_F(FigureAnimationTest, OnceCompletesColourTintsAndUnknownNames) {
  std::vector<std::string> done;
  player->onComplete.Add([&](const std::string& n) { done.push_back(n); });
  player->color = Color(1, 1, 1, 0.5f);
  ASSERT_TRUE(player->SetAnimation("cheer", false));
  // The tint is on the image as soon as the animation is set, before any step.
  EXPECT_FLOAT_EQ(image->color.a, 0.5f);
  player->Step(0.4f);
  EXPECT_TRUE(done.empty());
  // 0.4 + 0.2 passes the length of 0.5. Completion is announced once; the later step of a whole
  // second adds nothing.
  player->Step(0.2f);
  EXPECT_EQ(done, (std::vector<std::string>{"cheer"}));
  EXPECT_TRUE(player->isComplete());
  player->Step(1.0f);
  EXPECT_EQ(done.size(), 1u);
  // A failed switch leaves the current animation in place.
  EXPECT_FALSE(player->SetAnimation("fly", true));
  EXPECT_EQ(player->currentAnimation(), "cheer");
  std::string error;
  EXPECT_FALSE(FigureData::FromText(R"({"animations": [{"name": "x", "fps": 0}]})", error));
}

}  // namespace
