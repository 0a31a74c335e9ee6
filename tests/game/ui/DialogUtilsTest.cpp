/*
 * Checks the rich-text strings that dialogs show for levels, costs and perk bonuses, and the
 * loading of a character picture into an image. The strings are compared whole, so sprite numbers,
 * colours and even trailing spaces are part of what callers get. The picture test writes a small
 * asset bundle to disk and loads it through the shared event asset service.
 */
#include "game/ui/DialogUtils.h"

#include <gtest/gtest.h>

#include "../core/GameFixture.h"
#include "engine/render/PixelImage.h"
#include "engine/render/RenderAssetLoaders.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/EventAssetService.h"
#include "tests/engine/resources/AssetFolder.h"

using namespace game;

namespace {

class DialogUtilsTest : public game::testing::GameFixture {};

// The amount is a multiplier: perks of the same type are multiplied together, not added.
UpgradePerk Perk(BonusType type, double amount) {
  UpgradePerk perk;
  perk.SetUpgradeBonusType(type);
  perk.SetUpgradeBonusAmount(amount);
  return perk;
}

TEST_F(DialogUtilsTest, LevelAndCostTexts) {
  EXPECT_EQ(DialogUtils::GetLevelStr(3), "Lvl 3  <sprite=0> <color=#93da50>Lvl 4</color>");
  AffordUpgradeInfo cards;
  cards.MissingCard = 2;
  EXPECT_EQ(DialogUtils::GetUpgradeCostStr(cards), "<sprite=5> x2");
  AffordUpgradeInfo cola;
  cola.MissingCola = 5;
  EXPECT_EQ(DialogUtils::GetUpgradeCostStr(cola), "<sprite=4> x5");
  AffordUpgradeInfo both;
  both.MissingCard = 1;
  both.MissingCola = 3;
  both.MissingEqualsCoinsAmount = 40;
  // Both missing parts are joined by two spaces. The price in coins is not part of this text and
  // has its own method.
  EXPECT_EQ(DialogUtils::GetUpgradeCostStr(both), "<sprite=5> x1  <sprite=4> x3");
  EXPECT_EQ(DialogUtils::GetCostEqualCoinStr(both), "<sprite=2> 40");
  UpgradeCost cost;
  cost._cards = 10;
  // This overload shows owned against needed. With 4 of 10 cards the owned number turns red, and a
  // cola cost of 0 drops that part altogether. The two trailing spaces stay.
  EXPECT_EQ(DialogUtils::GetUpgradeCostStr(cost, 4, 0), "<sprite=5><color=#ec2727>4</color>/10  ");
  cost._cola = 3;
  // Owning exactly the amount, 3 of 3, counts as enough and is not coloured.
  EXPECT_EQ(DialogUtils::GetUpgradeCostStr(cost, 12, 3), "<sprite=5>12/10  <sprite=4>3/3  ");
}

TEST_F(DialogUtilsTest, BonusTextsBeforeAndAfterThePerk) {
  // The history holds two types, and a text for one type must ignore the other. Revenue stands at
  // x2, so the next perk of 1.5 gives 2 * 1.5 = x3, while the speed perk of 3 plays no part.
  const DialogUtils::History history = {Perk(BonusType::RevenueProfit, 2), Perk(BonusType::SpeedProfit, 3)};
  const UpgradePerk next = Perk(BonusType::RevenueProfit, 1.5);
  EXPECT_EQ(DialogUtils::GetUpgradeStr(history, next), "<size=120%><sprite=1></size> x2 <sprite=0> x3");
  EXPECT_EQ(DialogUtils::GetUpgradeStr(history, next, "#ff0000"), "<size=120%><sprite=1></size> x2 <sprite=0> <color=#ff0000>x3</color>");
  EXPECT_EQ(DialogUtils::GetBuyUpgradeBusinessStr(history, next),
            "<sprite=11> <color=#2d2d2d>x2</color> <sprite=0> <color=#3a8f10>x3</color>");
  // Amounts are shown with at most two decimals, so 1.255 reads as 1.26.
  EXPECT_EQ(DialogUtils::GetUpgradePerkStr(Perk(BonusType::SpeedProfit, 1.255)), "<sprite=3> x1.26  <sprite=0> x1.26");
  // With no perk of that type in the history, the product is the neutral x1.
  EXPECT_EQ(DialogUtils::GetBonusPerkStr(history, BonusType::TapPowerProfit), "<sprite=9> x1");
  // Speed stands at 3, and the perk of 2 makes it 6.
  EXPECT_EQ(DialogUtils::GetUpgradeStrWithoutType(history, Perk(BonusType::SpeedProfit, 2)), " x3<sprite=0>x6");
  EXPECT_EQ(DialogUtils::GetUpgradeStrOfType(history, BonusType::SpeedProfit), " x3");
}

TEST_F(DialogUtilsTest, CharacterImageTakesItsPictureAtNativeSizeScaledAndMovedToTheFoot) {
  AssetFolder assets;
  assets.Write("StreamingAssets/main/manifest.json",
               R"({"assets": [{"name": "CharacterIconSetting.asset"}, {"name": "Chars.sheet.json"}, {"name": "Chars.png"}]})");
  assets.Write("StreamingAssets/main/Chars.sheet.json",
               R"({"texture": "Chars.png", "sprites": [{"name": "hero", "x": 0, "y": 0, "w": 40, "h": 80}]})");
  // The sheet's sprite takes a 40 by 80 area from this picture, which therefore has to be at least
  // that large. All files must exist before the bundle is loaded below.
  ASSERT_TRUE(engine::PixelImage(64, 128, engine::Color::white()).SavePng((assets.Bundle("main") / "Chars.png").string()));
  assets.Write("StreamingAssets/main/CharacterIconSetting.asset", R"({"_characterIconConfigSerializableDictionary": {
    "keys": [5], "values": [{"_id": 5, "_footXOffset": 12,
    "_iconAssetReferenceSprite": {"_guid": "", "_path": "Chars.sheet.json", "_spriteName": "hero", "bundleToCheck": ""}}]}})");
  // The loaders must be known before LoadBundleSync, which has a sheet and a picture to read.
  engine::RegisterRenderAssetLoaders();
  EventAssetService::Instance().SetContentThemeProvider([] { return 0; });
  EventAssetService::Instance().LoadBundleSync("main");

  auto object = engine::SceneObject::Create("Character");
  engine::Ref<engine::Image> image = object->AddComponent<engine::Image>();
  engine::Ref<engine::RectTransform> rect = engine::RectTransform::Of(*object);
  rect->anchoredPosition = {100, 30};
  DialogUtils::LoadCharacterImage(*image, 5, 0.5f);
  ASSERT_TRUE(image->sprite);
  // The native size of 40 by 80 at scale 0.5. The foot offset is scaled as well, 12 * 0.5 = 6, and
  // replaces the old x of 100, while y keeps its 30.
  EXPECT_EQ(rect->sizeDelta, engine::Vector2(20, 40));
  EXPECT_EQ(rect->anchoredPosition, engine::Vector2(6, 30));

  DialogUtils::LoadCharacterImage(*image, 6);  // no entry: unchanged
  EXPECT_EQ(rect->sizeDelta, engine::Vector2(20, 40));
  EXPECT_FALSE(assets.logged.empty());
  // The service outlives this test, so the bundle is released before its folder goes away.
  EventAssetService::Instance().UnloadAll();
}

}  // namespace
