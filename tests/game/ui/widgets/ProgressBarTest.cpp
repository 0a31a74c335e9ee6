/*
 * Checks how a progress bar turns a target between 0 and 1 into the size or fill amount of its
 * image. Targets set without animation are checked at once, while animated ones are followed frame
 * by frame through the engine's application loop.
 */
#include "game/ui/widgets/ProgressBar.h"

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/scene/ObjectBuildScope.h"
#include "tests/game/ui/UiTestFixture.h"

namespace game {
namespace {

class ProgressBarTest : public testing::UiTestFixture {
 protected:
  // A stretched bar of 200 x 20 that also shrinks in height below 0.05.
  engine::Ref<ProgressBar> Bar(engine::Image::Type type = engine::Image::Type::Simple) {
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("Bar");
    engine::Ref<engine::SceneObject> fill = engine::SceneObject::Create("Fill", object);
    engine::RectTransform::Of(*fill)->sizeDelta = {200, 20};
    engine::Ref<engine::Image> image = fill->AddComponent<engine::Image>();
    image->type = type;
    // The component is added while the object is inactive, so its image and shrink settings are in
    // place before activation.
    object->SetActive(false);
    engine::Ref<ProgressBar> bar = object->AddComponent<ProgressBar>();
    bar->progressBar = image;
    bar->_minProgressValue = 0.05f;
    bar->_shrinkFactor = 0.5f;
    bar->_verticalShrink = true;
    object->SetActive(true);
    return bar;
  }
  static engine::Vector2 Size(ProgressBar& bar) { return engine::RectTransform::Of(bar.progressBar->sceneObject())->size(); }
};

TEST_F(ProgressBarTest, TargetsAreClampedAndNearlyEqualOnesIgnored) {
  engine::Ref<ProgressBar> bar = Bar();
  // -1 lies outside the valid range, so no first target, not even 0, can count as nearly equal to
  // it.
  EXPECT_FLOAT_EQ(bar->progress(), -1) << "the first set always takes effect";
  bar->SetProgress(0.5f, false);
  // This differs from the current target by only 0.00005, so it is dropped and progress stays at
  // exactly 0.5.
  bar->SetProgress(0.50005f, false);
  EXPECT_FLOAT_EQ(bar->progress(), 0.5f);
  bar->SetProgress(1.5f, false);
  EXPECT_FLOAT_EQ(bar->progress(), 1);
  EXPECT_FLOAT_EQ(Size(*bar).x, 200);
}

TEST_F(ProgressBarTest, ANearlyEmptyBarAlsoShrinksInHeight) {
  engine::Ref<ProgressBar> bar = Bar();
  // 0.02 is below the minimum of 0.05, so the height shrinks too. The width is 200 * 0.02 = 4, and
  // the height falls from 20 to 10.4, a little over the half set by the shrink factor.
  bar->SetProgress(0.02f, false);
  EXPECT_NEAR(Size(*bar).x, 4, 1e-3);
  EXPECT_NEAR(Size(*bar).y, 10.4, 1e-3);
  // A filled image shows its fraction through fillAmount instead of its size.
  engine::Ref<ProgressBar> filled = Bar(engine::Image::Type::Filled);
  filled->SetProgress(0.3f, false);
  EXPECT_FLOAT_EQ(filled->progressBar->fillAmount, 0.3f);
}

TEST_F(ProgressBarTest, AnAnimatedBarClosesOneSixthOfTheGapEachFrame) {
  engine::Ref<ProgressBar> bar = Bar();
  bar->SetProgress(0, false);
  bar->SetProgress(1, true);
  engine::Application::StepFrame();
  EXPECT_NEAR(bar->DisplayProgress(), 1.0 / 6, 1e-4);
  engine::Application::StepFrame();
  // After the first frame the gap is 5/6, and a sixth of that is 5/36, so the bar stands at 11/36,
  // about 0.306.
  EXPECT_NEAR(bar->DisplayProgress(), 1.0 / 6 + 5.0 / 36, 1e-4);
  engine::Application::RunFrames(60);
  const float settled = bar->DisplayProgress();
  EXPECT_LT(1 - settled, ProgressBar::animation_thredhold);
  engine::Application::RunFrames(5);
  EXPECT_FLOAT_EQ(bar->DisplayProgress(), settled) << "no work once within the threshold";
}

}  // namespace
}  // namespace game
