#pragma once

#include <functional>
#include <memory>

#include "engine/app/Application.h"
#include "engine/render/Renderer.h"
#include "engine/templates/Templates.h"
#include "game/core/TaskManager.h"
#include "game/screens/business/BusinessScreen.h"
#include "game/screens/character/CharacterScreen.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/UITemplates.h"
#include "tests/game/services/ShippedGameFixture.h"
#include "tests/game/ui/UiTestFixture.h"

namespace game::testing {

// The shipped game's first chapter with the interface root, its screens and HUD built as the
// boot builds them, and a small renderer for pictures.
class GalleryFixture : public ShippedGameFixture {
 protected:
  void SetUp() override {
    ShippedGameFixture::SetUp();
    UiTestFixture::InstallUi();
    CharacterScreen::RegisterTemplates();
    BusinessScreen::RegisterTemplates();
    engine::Templates::Instantiate(UITemplates::UIRootPath);
    manager = &ScreenManager::Instance();
    TaskManager::CreateTask(manager->RebuildScreens())->Start();
    engine::Application::RunFrames(3);
    manager->AfterScreensInited();
    renderer = UiTestFixture::ShotRenderer(4);
  }
  void TearDown() override {
    renderer.reset();
    UiTestFixture::UninstallUiBeforeEngine();
    ShippedGameFixture::TearDown();
    UiTestFixture::UninstallUiAfterEngine();
  }

  // A picture of the screen as it is now, saved under the name in the temporary folder.
  engine::PixelImage Shot(const char* name) {
    engine::Application::RunFrames(2);
    return UiTestFixture::Shoot(*renderer, name);
  }
  // Pixels near a point of the reference screen (y from the top) that differ from the colour.
  static int DrawnAround(const engine::PixelImage& image, engine::Vector2 reference, const engine::Color& background) {
    const int cx = static_cast<int>(reference.x / 4);
    const int cy = static_cast<int>(reference.y / 4);
    int drawn = 0;
    for (int y = cy - 10; y < cy + 10; ++y) {
      for (int x = cx - 10; x < cx + 10; ++x) {
        drawn += image.GetPixel(x, y) == background ? 0 : 1;
      }
    }
    return drawn;
  }
  // The buy dialog confirmed short of gold coins (nothing spent, the dialog stays), then twice
  // with enough: one level more, paid once.
  template <class BuyDialog>
  void ExpectPaidOnceWithCoins(BuyDialog& buy, const std::function<int()>& level) {
    ASSERT_TRUE(buy.AffordUpgrade());
    const int price = buy.AffordUpgrade()->MissingEqualsCoinsAmount;
    ASSERT_GT(price, 0);
    const int before = level();
    user->SetCoins(price - 1);
    buy.ConfirmBtn->onClick.Invoke();
    Settle();
    EXPECT_EQ(level(), before);
    EXPECT_EQ(user->Coins(), price - 1);
    EXPECT_FALSE(buy.IsClosed());

    user->SetCoins(price + 7);
    buy.ConfirmBtn->onClick.Invoke();
    buy.ConfirmBtn->onClick.Invoke();
    Settle();
    EXPECT_EQ(level(), before + 1);
    EXPECT_EQ(user->Coins(), 7);
  }
  // Lets the dialogs' open and close animations run out.
  static void Settle() { engine::Application::RunFrames(10); }

  ScreenManager* manager = nullptr;
  std::unique_ptr<engine::Renderer> renderer;
};

}  // namespace game::testing
