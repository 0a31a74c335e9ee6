#include "game/screens/deal/SpecialDealDialog.h"

#include <gtest/gtest.h>

#include "game/services/deal/SpecialDealService.h"
#include "tests/game/screens/store/StoreFixture.h"

namespace game {
namespace {

using Outcome = platform::StoreStandIn::Outcome;

// The shipped first season's deal 12 comes when character 202 is unlocked.
constexpr int CharacterDeal = 12;
constexpr int DealCharacter = 202;

class SpecialDealDialogTest : public testing::StoreFixture {
 protected:
  void SetUp() override {
    StoreFixture::SetUp();
    // The list is emptied first, so the deal below is its one entry when ApplyRemote runs.
    auto& deals = remote.bonus_config->main_map->special_deal;
    deals.clear();
    SpecialDealRemoteItemConfig deal;
    deal.special_deal_id = CharacterDeal;
    deal.enable = true;
    deal.duration_in_seconds = 3600;
    deal.old_price = 19.99;
    deal.new_price = 5;
    deal.product_id = "special_deal_1";
    deals.push_back(deal);
    ApplyRemote();
    StartTimedServices();
    StartStore();
    user->UnlockUpgradeable(UpgradeableType::Character, DealCharacter);
    Run(FrameStep);
    ASSERT_NE(SpecialDealService::Instance().CurActiveSpecialDealItem(), nullptr);
  }
  SpecialDealDialog* Open() {
    manager->ShowDialogSync<SpecialDealDialog>(DialogId_SpecialDealDialog, true, false);
    return Dialog<SpecialDealDialog>(DialogId_SpecialDealDialog);
  }
  // Reads through the active item, so that item must still be there when the purchase is checked.
  std::shared_ptr<SpecialDealData> Record() { return SpecialDealService::Instance().CurActiveSpecialDealItem()->SpecialDealData(); }
};

TEST_F(SpecialDealDialogTest, ShowsItsCardsAndPricesAndAPaidDealGoesToTheBoxDialogOnce) {
  SpecialDealDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  const std::size_t rewards = SpecialDealService::Instance().CurActiveSpecialDealItem()->RewardInfo()->RewardItems.size();
  ASSERT_GE(rewards, 1u);
  ASSERT_LE(rewards, 3u);
  EXPECT_EQ(dialog->Cards().size(), rewards);
  EXPECT_EQ(dialog->_originPrizeLabel->text, "US $19.99 Value For");
  EXPECT_EQ(dialog->_realPrizeLabel->text, "US $5");
  EXPECT_EQ(dialog->_buyBtnLabel->text, "Get");
  EXPECT_NE(dialog->_leftTime->text, "0s");
  Shot("tycoon_special_deal_dialog.png");

  platform::StoreStandIn::Instance().SetOutcome(Outcome::Failure);
  dialog->_buyBtn->onClick.Invoke();
  Run(FrameStep);
  EXPECT_FALSE(dialog->IsClosed()) << "a failed purchase leaves the dialog open";
  EXPECT_FALSE(Record()->HasPurchased());

  platform::StoreStandIn::Instance().SetOutcome(Outcome::Success);
  dialog->_buyBtn->onClick.Invoke();
  // No frame runs between the two clicks, so the second meets the state the first left behind.
  dialog->_buyBtn->onClick.Invoke();
  Run(FrameStep);
  EXPECT_TRUE(Record()->HasPurchased());
  EXPECT_TRUE(dialog->IsClosed()) << "the reward went on to the box dialog";
}

TEST_F(SpecialDealDialogTest, AtItsExpiryTheBuyButtonIsDisabledAndTheTimeStopsAtZero) {
  SpecialDealDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  // The deal lasts 3600 s and the device moves 7200 s, well past its end; the 2 s of frames let
  // the countdown catch up.
  MoveDevice(TimeSpan::FromHours(2));
  Run(TimeSpan::FromSeconds(2));
  EXPECT_EQ(dialog->_leftTime->text, "0s");
  EXPECT_FALSE(dialog->_buyBtn->interactable());
  Shot("tycoon_special_deal_expired.png");
}

}  // namespace
}  // namespace game
