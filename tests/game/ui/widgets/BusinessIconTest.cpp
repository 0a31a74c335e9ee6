/*
 * Builds a bare icon widget from scene objects, calls Setup with an influence type, a business id
 * and a rarity, and compares the sprite and background colour with values read from the config
 * service. A separate test covers the tint that a component gives an image when its colour key has
 * no entry.
 */
#include "game/ui/widgets/BusinessIcon.h"

#include <gtest/gtest.h>

#include "game/ui/UIConfigService.h"
#include "game/ui/settings/BusinessIconConfig.h"
#include "game/ui/settings/UIColorSetting.h"
#include "game/ui/widgets/ApplySkinColor.h"
#include "tests/game/ui/UiTestFixture.h"

namespace game {
namespace {

using BusinessIconTest = testing::UiTestFixture;

TEST_F(BusinessIconTest, ShowsWhatACharacterBoostsOnItsRarityColour) {
  engine::Ref<engine::SceneObject> root = engine::SceneObject::Create("BusinessIcon");
  // The test never assigns the view's icon or background, so the view has to find them itself. The
  // three children and their images therefore exist before the component is added and the root
  // becomes active.
  root->SetActive(false);
  for (const char* name : {"Frame", "Background", "Icon"}) {
    engine::SceneObject::Create(name, root)->AddComponent<engine::Image>();
  }
  engine::Ref<BusinessIcon> view = root->AddComponent<BusinessIcon>();
  root->SetActive(true);
  auto config = UIConfigService::Instance().BusinessIconConfig();
  auto colors = UIConfigService::Instance().ColorSetting();
  ASSERT_TRUE(config && colors);
  const BusinessIconAsset* first = config->GetBusinessIconAsset(config->_businessIconSprites.front()._businessId);
  ASSERT_NE(first, nullptr);
  struct Case {
    InfluenceType influence;
    int businessId;
    std::shared_ptr<const engine::Sprite> icon;
  };
  // The same business id is passed in each case, so only the influence type can account for a
  // different sprite.
  const Case cases[] = {
      {InfluenceType::Fight, first->_businessId, config->GetBossFightIconAsset().BusinessIconSprite()},
      {InfluenceType::AllBusiness, first->_businessId, config->GetAllIconAsset().BusinessIconSprite()},
      {InfluenceType::OneBusiness, first->_businessId, first->BusinessIconSprite()},
  };
  for (const Case& c : cases) {
    view->Setup(c.businessId, c.influence, ItemRarity::Epic);
    EXPECT_EQ(view->icon->sprite, c.icon) << static_cast<int>(c.influence);
    EXPECT_EQ(view->background->color, colors->GetIconBackgroundColorByRarity(ItemRarity::Epic));
  }
  // The last case left the first business's sprite on the icon. Seeing it again after an id of -5
  // shows that Setup neither clears nor replaces it.
  view->Setup(-5, InfluenceType::OneBusiness, ItemRarity::Rare);
  EXPECT_EQ(view->icon->sprite, first->BusinessIconSprite()) << "an unknown business keeps the icon";
}

TEST_F(BusinessIconTest, ASkinColourKeyThatIsMissingGivesWhite) {
  engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("Tinted");
  engine::Ref<engine::Image> image = object->AddComponent<engine::Image>();
  // Starting from black means that white at the end was written by the component and is not left
  // over from setup.
  image->color = engine::Color::black();
  object->SetActive(false);
  object->AddComponent<ApplySkinColor>()->key = "no_such_key";
  object->SetActive(true);
  engine::Application::StepFrame();
  EXPECT_EQ(image->color, engine::Color::white());
}

}  // namespace
}  // namespace game
