/*
 * Checks the business gallery from its list down to the dialogs its cards open. A card's upgrade
 * button leads to the upgrade dialog when the materials are there and to the coin purchase when
 * they are short. A paid upgrade ends on the map for a business that is on it, and in a result
 * dialog for one that is not. The tests prepare the user's cards, cola and levels first, then open
 * the screen and press its buttons through their click events.
 */
#include "game/screens/business/BusinessScreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/economy/BusinessService.h"
#include "game/economy/GalleryBusiness.h"
#include "game/screens/business/BusinessDivider.h"
#include "game/screens/business/BusinessRelatedCharacterDialog.h"
#include "game/screens/business/BusinessUpgradeDialog.h"
#include "game/screens/business/BuyUpgradeBusinessDialog.h"
#include "game/screens/business/RelatedCharacterItemView.h"
#include "game/screens/character/NotInMapUpgradeResultDialog.h"
#include "game/screens/character/GalleryBlocks.h"
#include "tests/game/screens/GalleryFixture.h"

namespace game {
namespace {

class BusinessScreenTest : public testing::GalleryFixture {
 protected:
  BusinessScreen& Open() {
    manager->ShowScreen(ScreenID::Business, true);
    // The manager hands out its screen under a more general type, so the cast also proves that the
    // right kind was built.
    auto* screen = dynamic_cast<BusinessScreen*>(manager->BusinessScreen().Get());
    EXPECT_NE(screen, nullptr);
    return *screen;
  }
  static GalleryBusiness& CardOf(int id) { return *BusinessService::Instance().FindBusinessInGalleryById(id); }
  // Unlocked, with the cards and cola of its next level.
  void Affordable(int id) {
    // Unlocking comes before the cost is read, because the cost depends on the business's current
    // level.
    if (!CardOf(id).IsUnlocked()) user->UnlockUpgradeable(UpgradeableType::Business, id);
    const UpgradeCost cost = *CardOf(id).GetUpgradeCosts();
    // Only the missing cards are added, so the user owns exactly the cost and one upgrade leaves
    // 0. With a cost of 10 and 4 owned, 6 are added.
    user->AddCard(UpgradeableType::Business, id, cost.Card() - CardOf(id).GetNumberOfOwnedCards());
    user->AddCola(cost.Cola());
  }
  static void Press(BusinessScreen& screen, int id) { screen.GetBusinessCardItem(id)->_upgradeBtn->onClick.Invoke(); }
};

TEST_F(BusinessScreenTest, TheCurrentChapterThenTheOthersEachUnderItsHeaderWithTheCurrentUnlockedCount) {
  BusinessScreen& screen = Open();
  BusinessService& businesses = BusinessService::Instance();
  const std::vector<GalleryBusiness*> current = businesses.CurrentSeasonGalleryBusinesses();
  const std::vector<GalleryBusiness*> future = businesses.FutureSeasonGalleryBusinesses();
  ASSERT_FALSE(current.empty());
  ASSERT_FALSE(future.empty());
  std::vector<std::string> read;
  // The children are read in display order and turned into words such as "12 in", so one
  // comparison checks headers, order and season marks together. Children that are neither header
  // nor card are passed over.
  for (std::size_t i = 0; i < screen._listParent->childCount(); ++i) {
    const engine::Ref<engine::SceneObject> child = screen._listParent->GetChild(i);
    if (const auto divider = child->GetComponent<BusinessDivider>()) {
      read.push_back(divider->_titleText->text);
    } else if (const auto card = child->GetComponent<BusinessCardItem>()) {
      read.push_back(std::to_string(card->BusinessId()) + (card->IsInSeason() ? " in" : " out"));
    }
  }
  std::vector<std::string> expected{"CURRENT CHAPTER"};
  for (GalleryBusiness* b : current) expected.push_back(std::to_string(b->BusinessConfig().Id()) + " in");
  expected.push_back("FUTURE CHAPTER");
  for (GalleryBusiness* b : future) expected.push_back(std::to_string(b->BusinessConfig().Id()) + " out");
  EXPECT_EQ(read, expected);

  int unlocked = 0;
  for (GalleryBusiness* b : current) unlocked += b->IsUnlocked() ? 1 : 0;
  // The two numbers cover different sets: the first counts unlocked businesses of the current
  // chapter only, the second counts the businesses of both lists. With 2 unlocked out of 10
  // current and 10 future ones, the text is "2/20".
  EXPECT_EQ(screen._titleCountText->text, std::to_string(unlocked) + "/" + std::to_string(current.size() + future.size()));
}

TEST_F(BusinessScreenTest, ALockedCardShowsNoEarningsAndAnUnlockedOneItsLevelEarningsAndCost) {
  user->UnlockUpgradeable(UpgradeableType::Business, 1);
  user->UnlockUpgradeable(UpgradeableType::Business, 11);
  BusinessScreen& screen = Open();
  // Business 12 stays locked, while 1 and 11 are unlocked before the screen opens, so the three
  // cards cover locked, earning here, and unlocked in another chapter.
  const BusinessCardItem& locked = *screen.GetBusinessCardItem(12);
  EXPECT_TRUE(locked.IsLocked());
  EXPECT_TRUE(locked._lockedBtn->activeSelf());
  EXPECT_FALSE(locked._upgradeBtn->sceneObject().activeSelf());
  for (const engine::Text* label : {locked._cashPerSec.Get(), locked._cashPerRound.Get(), locked._timePerRound.Get()}) {
    EXPECT_EQ(label->text, "N/A");
  }
  const BusinessCardItem& onMap = *screen.GetBusinessCardItem(1);
  EXPECT_FALSE(onMap.IsLocked());
  EXPECT_EQ(onMap._cardLevel->text, "Lvl 1");
  // A result of 0 from rfind with start position 0 means that the text begins with this prefix.
  EXPECT_EQ(onMap._cashPerSec->text.rfind("<sprite=10> ", 0), 0u);
  EXPECT_EQ(onMap._timePerRound->text.back(), 's');
  EXPECT_NE(onMap._upgradeCost->text.find("Renovate!"), std::string::npos);
  EXPECT_TRUE(onMap._upgradeBtn->interactable());
  // Another chapter's business earns nothing per second here.
  EXPECT_EQ(screen.GetBusinessCardItem(11)->_cashPerSec->text, "N/A");
}

TEST_F(BusinessScreenTest, AnUpgradePaidWithMaterialsSpendsThemOnceAndGoesToTheMapOrTheResult) {
  struct Case {
    int id;
    bool toMap;
  };
  // Business 1 is on the current map and 11 is not, which decides where the upgrade ends.
  for (const Case c : {Case{1, true}, Case{11, false}}) {
    SCOPED_TRACE(c.id);
    Affordable(c.id);
    BusinessScreen& screen = Open();
    const int level = CardOf(c.id).GetCurrentLevel();
    Press(screen, c.id);
    auto* dialog = manager->GetDialog<BusinessUpgradeDialog>(DialogID_BusinessUpgradeDialog);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(manager->GetDialog(DialogID_BuyUpgradeBusinessDialog), nullptr);
    dialog->ConfirmBtn->onClick.Invoke();
    // The second click must do nothing. If it paid again, the level would rise by 2 instead of 1.
    dialog->ConfirmBtn->onClick.Invoke();
    Settle();
    EXPECT_EQ(CardOf(c.id).GetCurrentLevel(), level + 1);
    EXPECT_EQ(CardOf(c.id).GetNumberOfOwnedCards(), 0);
    EXPECT_EQ(manager->currentScreenID == ScreenID::Map, c.toMap);
    auto* result = manager->GetDialog<NotInMapUpgradeResultDialog>(DialogID_NotInMapUpgradeResultDialog);
    ASSERT_EQ(result != nullptr, !c.toMap);
    if (result != nullptr) {
      // The result dialog also serves character upgrades, so for a business its character part has
      // to be hidden.
      EXPECT_FALSE(result->_characterRoot->activeSelf());
      EXPECT_EQ(result->_businessNameText->text, CardOf(c.id).BusinessConfig().DisplayName());
      result->Close();
      Settle();
    }
  }
}

TEST_F(BusinessScreenTest, ShortMaterialsAreBoughtWithCoinsOnceOrTheShortageShowsAndNothingIsSpent) {
  // Unlocking alone leaves the user short of materials, so the button skips the upgrade dialog and
  // goes straight to the coin purchase.
  user->UnlockUpgradeable(UpgradeableType::Business, 1);
  BusinessScreen& screen = Open();
  Press(screen, 1);
  EXPECT_EQ(manager->GetDialog(DialogID_BusinessUpgradeDialog), nullptr);
  auto* buy = manager->GetDialog<BuyUpgradeBusinessDialog>(DialogID_BuyUpgradeBusinessDialog);
  ASSERT_NE(buy, nullptr);
  // The level is passed as a function so that the helper can read it afresh around the payment.
  ExpectPaidOnceWithCoins(*buy, [] { return CardOf(1).GetCurrentLevel(); });
  // Every card refreshed: the upgraded one shows its new level.
  EXPECT_EQ(screen.GetBusinessCardItem(1)->_cardLevel->text, "Lvl 2");
}

TEST_F(BusinessScreenTest, AtTheTopLevelTheButtonIsOffAndSaysSo) {
  user->UnlockUpgradeable(UpgradeableType::Business, 1);
  GalleryBusiness& card = CardOf(1);
  while (card.HasNextLevel()) {
    // The level is written straight into the data, so no materials are needed to reach the top.
    // This happens before the screen opens, so the card is built from the final level.
    card.GalleryBusinessData()->SetBusinessLevel(card.GetCurrentLevel() + 1);
  }
  BusinessScreen& screen = Open();
  const BusinessCardItem& item = *screen.GetBusinessCardItem(1);
  EXPECT_FALSE(item._upgradeBtn->interactable());
  EXPECT_EQ(item._upgradeCost->text, "This Business IS FULL UPGRADED");
  Press(screen, 1);
  EXPECT_FALSE(manager->IsAnyDialogOpen());
}

TEST_F(BusinessScreenTest, ViewAllListsEachPerkOfTheUnlockedManagersWithTheCardsEarnings) {
  user->UnlockUpgradeable(UpgradeableType::Business, 1);
  // Character 101 influences business 1, so the card's first manager slot fills while the second
  // stays hidden.
  user->UnlockUpgradeable(UpgradeableType::Character, 101);
  BusinessScreen& screen = Open();
  BusinessCardItem& item = *screen.GetBusinessCardItem(1);
  EXPECT_TRUE(item._character1->sceneObject().activeSelf());
  EXPECT_FALSE(item._character1Empty->activeSelf());
  EXPECT_FALSE(item._character2->sceneObject().activeSelf());
  item._viewAllBtn->onClick.Invoke();
  auto* dialog = manager->GetDialog<BusinessRelatedCharacterDialog>(DialogID_BusinessRelatedCharacterDialog);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->_titleText->text, "LEMONADE STAND");
  EXPECT_EQ(dialog->_cashPerSecText->text, item._cashPerSec->text);
  EXPECT_EQ(dialog->_timePerRoundText->text, item._timePerRound->text);
  std::size_t perks = 0;
  // Inside this loop "manager" is a character and hides the fixture's dialog manager of the same
  // name.
  for (Character* manager : CharacterService::Instance().FindCharactersInfluenceTheBusiness(1)) {
    perks += manager->CurrentBonuses().size();
  }
  // Without this check an empty list would match a sum of zero and the test would prove nothing.
  ASSERT_GT(perks, 0u);
  // There is one row per bonus, not per manager: two managers with 1 and 2 bonuses would give 3
  // rows.
  EXPECT_EQ(dialog->_rowParent->childCount(), perks);
}

TEST_F(BusinessScreenTest, ScreenshotsOfTheGalleryAndItsDialogs) {
  Affordable(1);
  // Business 2 is unlocked but given no materials, so its button opens the coin purchase, while
  // business 1 opens the plain upgrade.
  user->UnlockUpgradeable(UpgradeableType::Business, 2);
  user->UnlockUpgradeable(UpgradeableType::Character, 101);
  BusinessScreen& screen = Open();
  const engine::PixelImage gallery = Shot("tycoon_business_gallery.png");
  // The first card, below the chapter's header, is drawn over the screen's background.
  EXPECT_GT(DrawnAround(gallery, {540, 460}, GalleryBlocks::ScreenColor), 300);

  Press(screen, 1);
  ASSERT_NE(manager->GetDialog(DialogID_BusinessUpgradeDialog), nullptr);
  Settle();
  EXPECT_GT(DrawnAround(Shot("tycoon_business_upgrade.png"), {540, 960}, GalleryBlocks::ScreenColor), 300);
  manager->CloseAllDialogs();
  Settle();

  Press(screen, 2);
  ASSERT_NE(manager->GetDialog(DialogID_BuyUpgradeBusinessDialog), nullptr);
  Settle();
  Shot("tycoon_business_buy_upgrade.png");
  manager->CloseAllDialogs();
  Settle();

  screen.GetBusinessCardItem(1)->_viewAllBtn->onClick.Invoke();
  ASSERT_NE(manager->GetDialog(DialogID_BusinessRelatedCharacterDialog), nullptr);
  Settle();
  Shot("tycoon_business_managers.png");
}

}  // namespace
}  // namespace game
