/*
 * Builds store cards by hand and checks their labels and the route their buy button takes. A coin
 * pack goes straight to the purchase callback, while a cola pack opens the confirmation dialog,
 * which calls the same callback once confirmed. The callback only counts, so no currency changes
 * hands.
 */
#include "game/screens/store/StoreCardItemView.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/ObjectLifetime.h"

#include "game/screens/store/ConfirmPurchaseDialog.h"
#include "game/ui/ScreenBase.h"
#include "tests/game/screens/FlowTestFixture.h"

namespace game {
namespace {

class StoreCardItemViewTest : public testing::FlowTest<ScreenBase> {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    Register<ConfirmPurchaseDialog>(DialogID_ConfirmPurchaseDialog);
    BuildScreens();
  }
  // Makes a card with its three labels and binds it to the item. The labels come first because
  // Setup fills them, and the object is kept in cards so that TearDown can destroy it.
  engine::Ref<StoreCardItemView> Card(StoreCardViewModel::StoreItem item) {
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("_card");
    cards.push_back(object);
    engine::Ref<StoreCardItemView> card = object->AddComponent<StoreCardItemView>();
    card->_titleTMP = engine::SceneObject::Create("title", object)->AddComponent<engine::Text>();
    card->_detailTMP = engine::SceneObject::Create("detail", object)->AddComponent<engine::Text>();
    card->_costTMP = engine::SceneObject::Create("cost", object)->AddComponent<engine::Text>();
    card->Setup(std::make_shared<StoreCardViewModel>(std::move(item), nullptr),
                [this](StoreCardViewModel&) { ++purchases; });
    return card;
  }

  void TearDown() override {
    // The cards are created without a parent, so nothing above them in the scene would take them
    // down; they go before the base fixture closes the interface.
    for (const engine::Ref<engine::SceneObject>& card : cards) {
      engine::DestroyNow(card);
    }
    FlowTest::TearDown();
  }

  std::vector<engine::Ref<engine::SceneObject>> cards;
  int purchases = 0;
};

TEST_F(StoreCardItemViewTest, ACoinPackGoesToThePurchaseAtOnceAndAColaPackThroughTheConfirmation) {
  CoinIAP coins;
  coins.type = 2;
  coins.price = 4;
  coins.reward_coins = 100;
  engine::Ref<StoreCardItemView> coin = Card(coins);
  EXPECT_EQ(coin->_titleTMP->text, "Small Pack");
  // The whole price prints without decimals: 4 becomes "US $4".
  EXPECT_EQ(coin->_costTMP->text, "US $4");
  EXPECT_EQ(coin->_detailTMP->text, "x100");
  coin->OnClickPurchase();
  EXPECT_EQ(purchases, 1);
  EXPECT_EQ(manager->GetDialog(DialogID_ConfirmPurchaseDialog), nullptr);

  ColaConsumable colas;
  colas.reward_colas = 10;
  engine::Ref<StoreCardItemView> cola = Card(colas);
  cola->OnClickPurchase();
  // The count is still the 1 from the coin pack, so the cola card has not bought anything yet. The
  // confirm below brings it to 2.
  EXPECT_EQ(purchases, 1);
  auto* confirm = manager->GetDialog<ConfirmPurchaseDialog>(DialogID_ConfirmPurchaseDialog);
  ASSERT_NE(confirm, nullptr);
  confirm->OnClickPurchase();
  EXPECT_EQ(purchases, 2);
}

TEST_F(StoreCardItemViewTest, ATimeSkipCardHidesItsDetail) {
  TimeSkipConsumable skip;
  skip.skip_hours = 72;
  engine::Ref<StoreCardItemView> card = Card(skip);
  // 72 hours are 72 / 24 = 3 days, and more than one day takes the plural with an exclamation
  // mark.
  EXPECT_EQ(card->_titleTMP->text, "Skip 3 Days!");
  // A skip has no extra amount to show, so Setup switches the label's object off instead of
  // leaving a text in it.
  EXPECT_FALSE(card->_detailTMP->sceneObject().activeSelf());
}

}  // namespace
}  // namespace game
