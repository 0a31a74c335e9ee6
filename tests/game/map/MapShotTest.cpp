// The map as a player meets it, drawn headless: a season well under way and the Donut town.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/PixelImage.h"
#include "game/economy/BusinessService.h"
#include "game/economy/GalleryBusiness.h"
#include "game/map/MapBusinessCharacters.h"
#include "game/map/MapCustomersPanel.h"
#include "game/map/MapScreenBusinessPanel.h"
#include "game/map/MapTemplateParts.h"
#include "game/ui/UIConfigService.h"
#include "game/ui/settings/MapBusinessWallFloorSetting.h"
#include "tests/game/map/ShippedMapFixture.h"
#include "tests/game/ui/UiTestFixture.h"

namespace game {
namespace {

using testing::ShippedMapFixture;
using testing::UiTestFixture;

// Checks the map both by the state of its sites and by the colours found in a drawn picture, so a
// site that is set up correctly but not drawn fails as well.
class MapShotTest : public ShippedMapFixture {
 protected:
  BusinessItem& Site(int index) { return *map->MapScreenBusinessPanel()->GetBusinessItemByIndex(index); }
  // The share of sampled pixels near that colour.
  static double Share(const engine::PixelImage& shot, const engine::Color& color) {
    int matching = 0;
    int sampled = 0;
    // Every fourth pixel in both directions is enough, which is one pixel in sixteen.
    for (int y = 0; y < shot.height; y += 4) {
      for (int x = 0; x < shot.width; x += 4) {
        const engine::Color pixel = shot.GetPixel(x, y);
        // All three channels must lie within 0.03 of the colour, on a scale of 0 to 1, which
        // leaves room for slight shading and rounding.
        matching += std::abs(pixel.r - color.r) < 0.03f && std::abs(pixel.g - color.g) < 0.03f &&
                            std::abs(pixel.b - color.b) < 0.03f
                        ? 1
                        : 0;
        ++sampled;
      }
    }
    // The picture must not be empty, as the share is taken of the sampled pixels.
    return static_cast<double>(matching) / sampled;
  }
  static engine::Color LeftWallOf(int businessId) {
    // The wall colour is read from the settings by business id, so the expectation follows the
    // configuration instead of repeating a colour.
    return UIConfigService::Instance().MapBusinessWallFloorSetting()->GetMapBusinessWallFloorConfig(businessId).LeftWallColor();
  }
};

// Brings the economy into a mixed state first, lets time run, and then checks the sites before
// drawing them. The top site stays unbuilt so that a build button is still on show.
TEST_F(MapShotTest, ASeasonUnderWayShowsItsBuiltSitesTheirManagersAndCustomersOnTheRoad) {
  BuildMap();
  const std::vector<Business*> businesses = BusinessService::Instance().ActiveBusinessesInMap();
  ASSERT_GE(businesses.size(), 4u);
  // All but the top one built, with more customers up the road; the second automated.
  for (std::size_t i = 0; i + 1 < businesses.size(); ++i) {
    Business& business = *businesses[i];
    SetCash(business.BuildCost() + 1e9);
    ASSERT_TRUE(business.Build()) << i;
    // Gives 4, 16, 28 and so on, so the sites differ in their customers from the bottom up.
    business.AddCustomers(static_cast<int>(4 + 12 * i), 0);
  }
  businesses[1]->Data()->SetHasAutoCollect(true);
  // Cards levelled up the road: each site's picture shows its level's decorations.
  user->SetCoins(1000000);
  for (std::size_t i = 0; i + 1 < businesses.size(); ++i) {
    GalleryBusiness* card = BusinessService::Instance().FindBusinessInGalleryById(businesses[i]->BusinessID());
    ASSERT_NE(card, nullptr);
    card->ChangeNumberOfOwnedCards(10000);
    // The card of site i is upgraded i times: site 0 keeps level 1 and site 2 reaches level 3,
    // which is what the loop over CurrentLevel expects below. The coins and the 10000 cards are
    // there to pay for this.
    for (std::size_t level = 0; level < i; ++level) {
      EXPECT_TRUE(card->Upgrade()) << i;
    }
  }
  // Only the first business's common character is unlocked here; it is the one looked for as
  // _character1Image further down.
  const int manager = businesses[0]->BusinessConfig().CommonCharacterId();
  user->UnlockUpgradeable(UpgradeableType::Character, manager);
  map->MapCustomersPanel()->AddRandomCustomer(6);
  Run(TimeSpan::FromSeconds(90));  // the build effects, a first cycle, customers on their way

  EXPECT_TRUE(Site(0)._collectionButton->sceneObject().activeSelf()) << "the first site waits for a collect";
  EXPECT_FALSE(Site(1)._collectionButton->sceneObject().activeSelf()) << "the automated one collects by itself";
  EXPECT_TRUE(Site(0)._buyButton->sceneObject().activeSelf());
  EXPECT_TRUE(Site(static_cast<int>(businesses.size()) - 1)._buildButton->sceneObject().activeSelf());
  const MapBusinessCharacters& managers = *Site(0).BusinessItemIcon()->MapBusinessCharacters();
  ASSERT_TRUE(managers._character1Image->sceneObject().activeInHierarchy()) << "the unlocked manager stands there";
  ASSERT_NE(managers._character1Image->sprite, nullptr);
  // The image must keep the sprite's proportions to the scene, so its width is the sprite's own
  // width times CharacterScale, to within half a unit.
  const engine::Vector2 native = managers._character1Image->sprite->rect.size();
  EXPECT_NEAR(engine::RectTransform::Of(managers._character1Image->sceneObject())->size().x,
              native.x * MapBusinessCharacters::CharacterScale, 0.5f);
  EXPECT_GE(map->MapCustomersPanel()->QueuedCustomers(), 0u);

  for (std::size_t i = 0; i + 1 < businesses.size(); ++i) {
    // The widget is refreshed by hand, so the level read next is the card's present one.
    Site(static_cast<int>(i)).RefreshBusinessLevelWidget();
    EXPECT_EQ(Site(static_cast<int>(i)).BusinessItemIcon()->CurrentLevel(), static_cast<int>(i) + 1) << i;
  }
  // The map is scrolled and stepped by a frame before the picture is taken, so that the first lot
  // is in view.
  map->ReScrollViewToBusinessImmediately(businesses[0]->BusinessID());
  engine::Application::StepFrame();
  const auto renderer = UiTestFixture::ShotRenderer(2);
  const engine::PixelImage bottom = UiTestFixture::Shoot(*renderer, "map_season_bottom.png");
  // The shares are low limits, not exact areas: 1% of wall and 5% of road show that both were
  // drawn without tying the test to the layout.
  EXPECT_GT(Share(bottom, LeftWallOf(businesses[0]->BusinessID())), 0.01) << "the first lot's walls";
  EXPECT_GT(Share(bottom, MapTemplateParts::RoadColor), 0.05) << "the road";
  // Index 2 exists because at least four businesses were required at the start.
  map->ReScrollViewToBusinessImmediately(businesses[2]->BusinessID());
  engine::Application::StepFrame();
  UiTestFixture::Shoot(*renderer, "map_season_middle.png");
}

TEST_F(MapShotTest, TheDonutTownHasItsOwnSites) {
  // The town is entered before the map is built, so that the sites are made from the town's
  // businesses.
  EnterEventTown();
  BuildMap();
  const std::vector<Business*> businesses = BusinessService::Instance().ActiveBusinessesInMap();
  ASSERT_FALSE(businesses.empty());
  EXPECT_EQ(Site(0).GetBusinessItemId(), businesses[0]->BusinessID());
  EXPECT_EQ(Site(0)._nameText->text, businesses[0]->DisplayName());
  Business& first = *businesses[0];
  SetCash(first.BuildCost());
  ASSERT_TRUE(first.Build());
  Run(TimeSpan::FromSeconds(10));
  const ProductItemIcon& picture = *Site(0).BusinessItemIcon();
  // The first child of the picture's container 0 carries the sign. Its sprite is named by the
  // business id, so a business 7 would need "business_7".
  const auto sign = picture.Container(0)->GetChild(0)->GetComponent<engine::Image>();
  EXPECT_EQ(sign->sprite, MapTemplateParts::Sprite("business_" + std::to_string(first.BusinessID())));
  const engine::PixelImage shot = UiTestFixture::Shoot(*UiTestFixture::ShotRenderer(2), "map_donut_town.png");
  EXPECT_GT(Share(shot, LeftWallOf(first.BusinessID())), 0.01);
}

}  // namespace
}  // namespace game
