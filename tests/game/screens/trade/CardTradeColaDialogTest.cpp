/*
 * Drives the map trade dialog through its buttons and checks what becomes of the offer held by
 * TradeService. The fixture prepares a player with a built business and map trade unlocked, then
 * keeps the offer pointer, so later checks compare identity and not contents. After a click, a
 * null offer means it was traded or declined, while the same pointer means it still stands.
 */
#include "game/screens/trade/CardTradeColaDialog.h"

#include <gtest/gtest.h>

#include "game/core/RandomSource.h"
#include "game/services/EventBus.h"
#include "game/services/trade/TradeService.h"
#include "tests/game/screens/store/StoreFixture.h"

namespace game {
namespace {

class CardTradeColaDialogTest : public testing::StoreFixture {
 protected:
  void SetUp() override {
    StoreFixture::SetUp();
    // The seed makes draws from the shared random source repeat, so it has to be set before the
    // offer is created and read below.
    RandomSource::Shared().Seed(23);
    SetCash(1e15);
    StartTimedServices();
    ASSERT_TRUE(MapBusiness(1).Build());
    user->UnlockUpgradeable(UpgradeableType::Character, 101);
    user->FeatureSwitcher()->SetIsMapTradeUnlocked(true);
    EventBus::Instance().HandleNewEventUnlocked(EventType::MAP_TRADE_UNLOCKED);
    offer = TradeService::Instance().TradeInfo();
    ASSERT_NE(offer, nullptr);
  }
  CardTradeColaDialog* Open() {
    manager->ShowDialogSync<CardTradeColaDialog>(DialogId_CardTradeColaDialog, true, false);
    return Dialog<CardTradeColaDialog>(DialogId_CardTradeColaDialog);
  }
  // Credits exactly the amount the offer asks for, in the kind it asks for. Any kind other than
  // currency and business card is credited as a character card.
  void Afford() {
    PropInfo& with = *offer->TradeWithProp;
    if (with.PropType() == PropType::Currency) {
      user->AddCurrency(static_cast<UserData::Currency>(with.PropId()), with.PropAmount());
    } else {
      user->AddCard(with.PropType() == PropType::BusinessCard ? UpgradeableType::Business : UpgradeableType::Character,
                    with.PropId(), static_cast<int>(with.PropAmount()));
    }
  }

  std::shared_ptr<TradeInfo> offer;
};

TEST_F(CardTradeColaDialogTest, AmountsReadWithoutTrailingZeros) {
  EXPECT_EQ(TradeItem::AmountText(2.5), "x2.5");
  EXPECT_EQ(TradeItem::AmountText(3), "x3");
  // Zeros before the decimal point must stay: stripping them here would give x12.
  EXPECT_EQ(TradeItem::AmountText(120), "x120");
}

TEST_F(CardTradeColaDialogTest, AnUnaffordableDealClosesWithoutATradeAndTheCloseKeepsTheOffer) {
  CardTradeColaDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->Offer(), offer);
  ASSERT_FALSE(dialog->CanAfford()) << "a new player has nothing to give yet";
  Shot("tycoon_map_trade_dialog.png");
  dialog->_closeBtn->onClick.Invoke();
  EXPECT_TRUE(dialog->IsClosed());
  EXPECT_EQ(TradeService::Instance().TradeInfo(), offer) << "the close leaves the offer standing";
  // The first dialog is closed by now, so the deal button is tried on a newly opened one.
  dialog = Open();
  dialog->_dealBtn->onClick.Invoke();
  EXPECT_TRUE(dialog->IsClosed());
  EXPECT_EQ(TradeService::Instance().TradeInfo(), offer) << "nothing traded";
}

TEST_F(CardTradeColaDialogTest, AnAffordableDealTradesOnce) {
  Afford();
  CardTradeColaDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(dialog->CanAfford());
  Shot("tycoon_map_trade_dialog_affordable.png");
  dialog->_dealBtn->onClick.Invoke();
  // The second click reaches a dialog that has already dealt and must not trade again.
  dialog->_dealBtn->onClick.Invoke();
  EXPECT_TRUE(dialog->IsClosed());
  EXPECT_EQ(TradeService::Instance().TradeInfo(), nullptr) << "traded; the trader waits";
}

TEST_F(CardTradeColaDialogTest, TheCancelDeclinesTheOffer) {
  CardTradeColaDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  dialog->_cancelBtn->onClick.Invoke();
  EXPECT_TRUE(dialog->IsClosed());
  EXPECT_EQ(TradeService::Instance().TradeInfo(), nullptr);
}

}  // namespace
}  // namespace game
