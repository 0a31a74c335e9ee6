/*
 * Drives a gold box row through buying, claiming and refreshing against the real shop service,
 * with the user's coins as the measure of what was paid. The row pays on the first action and then
 * calls the opened callback. Until the box's claim action has run, later actions call the callback
 * again without paying.
 */
#include "game/screens/store/PayStoreBoxItemView.h"

#include <gtest/gtest.h>

#include "engine/scene/ObjectLifetime.h"
#include "engine/scene/SceneObject.h"
#include "game/screens/store/LumoBoxPreviewDialog.h"
#include "tests/game/services/TimedServicesFixture.h"

namespace game {
namespace {

class PayStoreBoxItemViewTest : public testing::TimedServicesFixture {
 protected:
  void SetUp() override {
    TimedServicesFixture::SetUp();
    user->FeatureSwitcher()->SetIsGoldBoxUnlocked(true);
    StartTimedServices();
    user->SetCoins(100);
    gold = ShopService::Instance().CreateGoldBoxIfNotExist();
    ASSERT_NE(gold, nullptr);
    object = engine::SceneObject::Create("goldStoreItem");
    row = object->AddComponent<PayStoreBoxItemView>();
    // Setup already writes the price, so the label has to be in place before it; the first test
    // reads it without a refresh.
    row->_priceTMP = engine::SceneObject::Create("price", object)->AddComponent<engine::Text>();
    row->Setup(*gold, [this](CommonStoreBox& box) {
      EXPECT_EQ(&box, gold);
      ++opened;
    });
  }
  void TearDown() override {
    engine::DestroyNow(object);
    TimedServicesFixture::TearDown();
  }
  std::string Price() const { return row->_priceTMP->text; }
  // What the box-opening dialog does at its first tap.
  void RunClaim() {
    // The shop hands the claim action to a callback instead of running it. It is moved out here
    // and run after TryClaimLumoBox has returned, and it is this run that ends the bought state.
    std::function<void()> claim;
    ASSERT_TRUE(ShopService::Instance().TryClaimLumoBox(
        *gold, [&](const std::shared_ptr<RewardInfo>&, std::function<void()> action) { claim = std::move(action); }));
    claim();
  }

  GoldBox* gold = nullptr;
  engine::Ref<engine::SceneObject> object;
  engine::Ref<PayStoreBoxItemView> row;
  int opened = 0;
};

TEST_F(PayStoreBoxItemViewTest, ABoxBoughtButNotOpenedKeepsItsClaimLabelAndOpensWithoutPayingAgain) {
  const int cost = gold->GetCoinsCost();
  EXPECT_EQ(Price(), "<sprite=2>" + std::to_string(cost));
  row->OnBuyStoreBox();
  EXPECT_EQ(user->Coins(), 100 - cost);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(Price(), "Claim");
  // The box dialog did not open it: the next confirm opens it again for free.
  row->Refresh();
  EXPECT_EQ(Price(), "Claim");
  row->OnBuyStoreBox();
  EXPECT_EQ(user->Coins(), 100 - cost);
  EXPECT_EQ(opened, 2);
  RunClaim();
  row->Refresh();
  EXPECT_EQ(Price(), "<sprite=2>" + std::to_string(cost));
}

TEST_F(PayStoreBoxItemViewTest, NotEnoughCoinsBuysNothing) {
  // One coin short of the cost is the closest refusal: the balance must stay as it is, the box
  // must not open and must not become claimable.
  user->SetCoins(gold->GetCoinsCost() - 1);
  row->OnBuyStoreBox();
  EXPECT_EQ(user->Coins(), gold->GetCoinsCost() - 1);
  EXPECT_EQ(opened, 0);
  EXPECT_FALSE(gold->CanClaim());
}

TEST_F(PayStoreBoxItemViewTest, ADoubleTapOnThePreviewsConfirmBuysOnce) {
  engine::Ref<engine::SceneObject> previewObject = engine::SceneObject::Create("preview");
  engine::Ref<LumoBoxPreviewDialog> preview = previewObject->AddComponent<LumoBoxPreviewDialog>();
  // With both animations off, the two taps below reach the preview without a frame in between.
  preview->_playOpenAnim = preview->_playCloseAnim = false;
  // The preview is wired to the row's own purchase, so the coins and the opened count show how
  // many confirms got through. A second one would raise opened to 2 even though a bought box costs
  // nothing more.
  preview->Setup(*gold, [this] { row->OnBuyStoreBox(); });
  preview->OnActionButtonClicked();
  preview->OnActionButtonClicked();
  EXPECT_EQ(user->Coins(), 100 - gold->GetCoinsCost());
  EXPECT_EQ(opened, 1);
  engine::DestroyNow(previewObject);
}

}  // namespace
}  // namespace game
