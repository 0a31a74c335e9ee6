/*
 * Instantiates the real loading view and checks its progress bar and its error toast. The bar is
 * read through its label, fill and Progress while frames run; the toast is checked by counting
 * changed pixels in rendered shots and by invoking its confirm button.
 */
#include "game/ui/SimulateLoadingBar.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "UiTestFixture.h"
#include "engine/app/Application.h"
#include "engine/render/Renderer.h"
#include "engine/templates/Templates.h"
#include "engine/ui/UiSystem.h"
#include "game/ui/ToastDialog.h"

using namespace game;

namespace {

class LoadingViewTest : public game::testing::UiTestFixture {
 protected:
  void SetUp() override {
    UiTestFixture::SetUp();
    renderer = ShotRenderer();
    view = engine::Templates::Instantiate(UITemplates::LoadingViewPath);
    // The true argument includes inactive children, which matters for the toast: it stays hidden
    // until a test activates it.
    bar = view->GetComponentInChildren<SimulateLoadingBar>(true);
    toast = view->GetComponentInChildren<ToastDialog>(true);
  }
  void TearDown() override {
    UiTestFixture::TearDown();
    renderer.reset();
  }
  engine::PixelImage Shot(const char* name) {
    engine::UiSystem::Render(*renderer, engine::Color::black());
    engine::PixelImage image = renderer->Capture();
    // The PNG is for looking at; the checks use the returned image. A later run overwrites the
    // file of the same name.
    image.SavePng((std::filesystem::temp_directory_path() / name).string());
    return image;
  }
  // Device pixels of the toast's panel (880 x 560 in the middle of the screen) that differ from
  // the loading background's colour at the top left.
  static int ChangedInPanel(const engine::PixelImage& image) {
    // Pixel (2, 2) must lie on plain background, because the comparison is exact and the slightest
    // difference in colour counts as a change.
    const engine::Color background = image.GetPixel(2, 2);
    int changed = 0;
    for (int y = 70; y < 122; ++y) {
      for (int x = 12; x < 96; ++x) {
        changed += image.GetPixel(x, y) == background ? 0 : 1;
      }
    }
    return changed;
  }

  std::unique_ptr<engine::Renderer> renderer;
  engine::Ref<engine::SceneObject> view;
  engine::Ref<SimulateLoadingBar> bar;
  engine::Ref<ToastDialog> toast;
};

TEST_F(LoadingViewTest, BarCreepsTowardNinetyNinePercentAndJumpsToFullWhenLoadingEnds) {
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->_loadingProgressLabel->text, "0%");
  engine::Application::RunFrames(30);
  const float early = bar->Progress();
  EXPECT_GT(early, 0.3f);
  EXPECT_LT(early, 0.99f);
  engine::Application::RunFrames(30);
  EXPECT_GT(bar->Progress(), early);
  EXPECT_LT(bar->Progress(), 0.99f);
  // Clearing the flag does not move the bar by itself; the next frame does, straight to full from
  // wherever it had crept.
  bar->shouldLoading = false;
  engine::Application::StepFrame();
  EXPECT_EQ(bar->_loadingProgressLabel->text, "100%");
  EXPECT_FLOAT_EQ(bar->_loadingProgressBar->fillAmount, 1.0f);
}

TEST_F(LoadingViewTest, ScreenshotsShowTheLoadingScreenAndThenTheErrorToast) {
  ASSERT_TRUE(toast);
  engine::Application::RunFrames(5);
  const engine::PixelImage loading = Shot("tycoon_loading_screen.png");
  EXPECT_LT(ChangedInPanel(loading), 200);

  int retries = 0;
  toast->sceneObject().SetActive(true);
  toast->Setup("ERROR", "Error contacting the server. Please check your internet.", "Ok", true, [&] { ++retries; });
  engine::Application::RunFrames(10);
  const engine::PixelImage error = Shot("tycoon_error_toast.png");
  // The sampled block is 84 x 52 = 4368 pixels, so more than 2000 means the panel covers a large
  // part of it.
  EXPECT_GT(ChangedInPanel(error), 2000);
  EXPECT_FALSE(toast->_closeBtn->sceneObject().activeSelf());
  EXPECT_EQ(toast->_buttonText->text, "Ok");

  // Set up again after a second failure: one binding, the latest action, the toast open again.
  toast->_confirmBtn->onClick.Invoke();
  EXPECT_EQ(retries, 1);
  toast->Setup("ERROR", "again", "Ok", false, [&] { retries += 10; });
  EXPECT_FALSE(toast->IsClosed());
  toast->_confirmBtn->onClick.Invoke();
  // 1 + 10 = 11. Had the first action stayed bound beside the second, the click would have given
  // 12.
  EXPECT_EQ(retries, 11);
  EXPECT_TRUE(toast->_closeBtn->sceneObject().activeSelf());
}

}  // namespace
