/*
 * Checks the character gallery: its grid, its locked and unlocked cards, and the dialogs reached
 * from a tap. A tap opens the upgrade dialog, and its confirm button either spends the materials
 * or, when they are short, opens the coin purchase. A paid upgrade then ends on the map or in a
 * result dialog, depending on whether the character's business is on the current map. The tests
 * change the user's state first and then follow that path through click events, letting the
 * screens settle before they read the outcome.
 */
#include "game/screens/character/CharacterScreen.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/economy/CharacterService.h"
#include "game/screens/character/BuyCharacterUpgradeDialog.h"
#include "game/screens/character/CharacterOrder.h"
#include "game/screens/character/CharacterUpgradeDialog.h"
#include "game/screens/character/NewCharacterDialog.h"
#include "game/screens/character/NotInMapUpgradeResultDialog.h"
#include "game/screens/character/GalleryBlocks.h"
#include "tests/game/screens/GalleryFixture.h"

namespace game {
namespace {

class CharacterScreenTest : public testing::GalleryFixture {
 protected:
  CharacterScreen& Open() {
    manager->ShowScreen(ScreenID::Character, true);
    auto* screen = dynamic_cast<CharacterScreen*>(manager->CharacterScreen().Get());
    EXPECT_NE(screen, nullptr);
    return *screen;
  }
  static Character& CharacterOf(int id) { return *CharacterService::Instance().FindCharacterById(id); }
  // Unlocked, with the cards and cola of its next level.
  void Affordable(int id) {
    user->UnlockUpgradeable(UpgradeableType::Character, id);
    // The cost is read after the unlock because it belongs to the character's current level.
    const UpgradeCost cost = *CharacterOf(id).GetUpgradeCosts();
    // The full cost is added without subtracting owned cards, so the count returns to 0 after one
    // upgrade only if the character had none to begin with.
    user->AddCard(UpgradeableType::Character, id, cost.Card());
    user->AddCola(cost.Cola());
  }
  // The id must have a card, since the lookup gives null otherwise. The result is null when the
  // tap has opened no upgrade dialog, so callers check it.
  CharacterUpgradeDialog* Tap(CharacterScreen& screen, int id) {
    screen.GetCharacterCardItem(id)->_unlockClickArea->onClick.Invoke();
    return manager->GetDialog<CharacterUpgradeDialog>(DialogID_CharacterUpgradeDialog);
  }
};

TEST_F(CharacterScreenTest, EveryCharacterHasACardInTheGalleryOrderWithTheUnlockedCount) {
  CharacterScreen& screen = Open();
  const CharacterService& characters = CharacterService::Instance();
  ASSERT_EQ(screen.CardItems().size(), static_cast<std::size_t>(characters.AllCharacterCount()));
  EXPECT_EQ(screen._titleCountText->text,
            std::to_string(characters.ActiveCharacterCount()) + "/" + std::to_string(characters.AllCharacterCount()));

  std::vector<Character*> expected = characters.AllCharacters();
  // The expected order comes from the same sort as the gallery's, so this test covers the
  // placement in the grid and leaves the order's own rules to the sort's tests.
  CharacterOrder::Sort(expected);
  for (std::size_t index = 0; index < expected.size(); ++index) {
    const engine::Ref<engine::SceneObject> child = screen._cardParent->GetChild(index);
    const engine::Ref<CharacterCardItem> card = child->GetComponent<CharacterCardItem>();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->CharacterId(), expected[index]->CharacterConfig().Id()) << index;
    // Cells fill row by row. With 3 columns, for example, index 4 would land in row 1, column 1.
    EXPECT_EQ(card->Row(), static_cast<int>(index) / CharacterScreen::Columns);
    EXPECT_EQ(card->Column(), static_cast<int>(index) % CharacterScreen::Columns);
    // A cleared mark shows that the grid has already moved the card to its cell.
    EXPECT_FALSE(card->PosDirty());
  }
}

TEST_F(CharacterScreenTest, ALockedCardShowsTheLockOnceItsChapterIsReachedElseTheChapter) {
  CharacterScreen& screen = Open();
  struct Case {
    int id;
    bool lockShown;
    const char* season;
  };
  // Chapter 1 is reached; the Flower Shop's manager comes with chapter 2.
  for (const Case c : {Case{101, true, ""}, Case{111, false, "2"}}) {
    SCOPED_TRACE(c.id);
    CharacterCardItem& card = *screen.GetCharacterCardItem(c.id);
    EXPECT_TRUE(card.IsLocked());
    EXPECT_FALSE(card._unlockClickArea->interactable());
    EXPECT_EQ(card._lockRoot->activeSelf(), c.lockShown);
    EXPECT_EQ(card._seasonRoot->activeSelf(), !c.lockShown);
    if (!c.lockShown) {
      EXPECT_EQ(card._seasonText->text, c.season);
    }
  }
}

TEST_F(CharacterScreenTest, AnUnlockRefreshesTheCardAndTheCount) {
  CharacterScreen& screen = Open();
  const int before = CharacterService::Instance().ActiveCharacterCount();
  // The screen is already open here, so the card and the count have to follow the unlock by
  // themselves.
  user->UnlockUpgradeable(UpgradeableType::Character, 101);
  EXPECT_FALSE(screen.GetCharacterCardItem(101)->IsLocked());
  // Only the part before the slash is compared: "4/30" gives "4".
  EXPECT_EQ(screen._titleCountText->text.substr(0, screen._titleCountText->text.find('/')), std::to_string(before + 1));
}

TEST_F(CharacterScreenTest, AnUpgradePaidWithMaterialsSpendsThemOnceAndGoesToTheMapOrTheResult) {
  struct Case {
    int id;
    bool toMap;
  };
  // The Lemonade Stand is on the first chapter's map, the Flower Shop is not.
  for (const Case c : {Case{101, true}, Case{111, false}}) {
    SCOPED_TRACE(c.id);
    Affordable(c.id);
    CharacterScreen& screen = Open();
    // Cola and level are noted after the materials were added, so they are the state just before
    // the payment.
    const int cola = user->Cola();
    const int level = CharacterOf(c.id).GetCurrentLevel();
    CharacterUpgradeDialog* dialog = Tap(screen, c.id);
    ASSERT_NE(dialog, nullptr);
    dialog->_confirmBtn->onClick.Invoke();
    // A second confirm must neither raise the level again nor fall through to the coin purchase,
    // which the check for that dialog below rules out.
    dialog->_confirmBtn->onClick.Invoke();
    Settle();
    EXPECT_EQ(CharacterOf(c.id).GetCurrentLevel(), level + 1);
    EXPECT_EQ(CharacterOf(c.id).GetNumberOfOwnedCards(), 0);
    EXPECT_LT(user->Cola(), cola + 1);
    EXPECT_EQ(manager->GetDialog(DialogID_BuyCharacterUpgradeDialog), nullptr);
    auto* result = manager->GetDialog<NotInMapUpgradeResultDialog>(DialogID_NotInMapUpgradeResultDialog);
    EXPECT_EQ(manager->currentScreenID == ScreenID::Map, c.toMap);
    ASSERT_EQ(result != nullptr, !c.toMap);
    if (result != nullptr) {
      EXPECT_TRUE(result->_characterRoot->activeSelf());
      EXPECT_EQ(result->_businessNameText->text, "Flower Shop");
      Settle();
      // The text is compared only after settling, when it has to show the bonus reached by the
      // upgrade.
      EXPECT_EQ(result->_upgradeText->text, result->AfterBonus());
      result->Close();
      Settle();
    }
  }
}

TEST_F(CharacterScreenTest, ShortMaterialsAreBoughtWithCoinsOnceOrTheShortageShowsAndNothingIsSpent) {
  user->UnlockUpgradeable(UpgradeableType::Character, 101);
  CharacterScreen& screen = Open();
  CharacterUpgradeDialog* dialog = Tap(screen, 101);
  ASSERT_NE(dialog, nullptr);
  // Unlike a business card, a character's tap always opens the upgrade dialog here; the shortage
  // only shows on confirm, which leads on to the coin purchase.
  dialog->_confirmBtn->onClick.Invoke();
  Settle();
  auto* buy = manager->GetDialog<BuyCharacterUpgradeDialog>(DialogID_BuyCharacterUpgradeDialog);
  ASSERT_NE(buy, nullptr);
  ExpectPaidOnceWithCoins(*buy, [] { return CharacterOf(101).GetCurrentLevel(); });
}

TEST_F(CharacterScreenTest, TheUpgradeDialogAtTheTopLevelShowsMaxAndItsConfirmDoesNothing) {
  user->UnlockUpgradeable(UpgradeableType::Character, 101);
  Character& character = CharacterOf(101);
  CharacterScreen& screen = Open();
  CharacterUpgradeDialog* dialog = Tap(screen, 101);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->_levelText->text, "Lvl1");
  while (character.HasNextLevel()) {
    character.CharacterData()->SetCharacterLevel(character.GetCurrentLevel() + 1);
  }
  // The level was changed behind the open dialog's back, so it has to be set up again to show the
  // new state.
  dialog->Setup(character, {});
  EXPECT_EQ(dialog->_cardCountText->text, "MAX");
  EXPECT_FLOAT_EQ(dialog->_cardProgress->progress(), 1.0f);
  dialog->_confirmBtn->onClick.Invoke();
  // At the top level there is nothing to buy, so confirm leaves the dialog open instead of closing
  // it as a paid upgrade would.
  EXPECT_FALSE(dialog->IsClosed());
}

TEST_F(CharacterScreenTest, ScrollToACharacterWithoutACardFinishesAtOnce) {
  CharacterScreen& screen = Open();
  int finished = 0;
  // No character has the id -5. The callback still has to run, or a caller waiting for the scroll
  // to end would wait forever.
  screen.ScrollToCharacter(-5, [&] { ++finished; });
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(screen.GetCharacterCardItem(-5), nullptr);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(CharacterScreenTest, ScreenshotsOfTheGalleryAndItsDialogs) {
  // Only 101 gets materials. 201 is merely unlocked, so its confirm further down leads to the coin
  // purchase that is to be pictured.
  Affordable(101);
  user->UnlockUpgradeable(UpgradeableType::Character, 201);
  user->UnlockUpgradeable(UpgradeableType::Character, 111);
  CharacterScreen& screen = Open();
  const engine::PixelImage gallery = Shot("tycoon_character_gallery.png");
  // The first card, top left of the grid, is drawn over the screen's background.
  EXPECT_GT(DrawnAround(gallery, {210, 480}, GalleryBlocks::ScreenColor), 300);

  CharacterUpgradeDialog* upgrade = Tap(screen, 201);
  ASSERT_NE(upgrade, nullptr);
  Settle();
  const engine::PixelImage upgradeShot = Shot("tycoon_character_upgrade.png");
  EXPECT_GT(DrawnAround(upgradeShot, {540, 960 + 540}, engine::Color::black()), 300);
  upgrade->_confirmBtn->onClick.Invoke();
  Settle();
  ASSERT_NE(manager->GetDialog(DialogID_BuyCharacterUpgradeDialog), nullptr);
  Shot("tycoon_character_buy_upgrade.png");
  manager->CloseAllDialogs();
  Settle();

  // The result dialog is opened directly with a made-up bonus, which spares the test a whole
  // upgrade of a character whose business is off the map.
  manager->ShowDialogSync<NotInMapUpgradeResultDialog>(DialogID_NotInMapUpgradeResultDialog, false, false,
                                                       [&](NotInMapUpgradeResultDialog& dialog) {
                                                         dialog.Setup({BonusType::RevenueProfit, 2, 3, InfluenceType::OneBusiness, 11},
                                                                      UpgradeableType::Character);
                                                         dialog.SetCharacterInfo(&CharacterOf(111));
                                                       });
  Settle();
  Shot("tycoon_character_not_in_map_result.png");
}

TEST_F(CharacterScreenTest, TheNewCharacterDialogShowsTheManagerAndRunsItsCloseActionOnceClosed) {
  user->UnlockUpgradeable(UpgradeableType::Character, 201);
  int closed = 0;
  auto* dialog = manager->ShowDialogSync<NewCharacterDialog>(DialogID_NewCharacterDialog, false, false, [&](NewCharacterDialog& d) {
    // The close action counts its runs, and the counter outlives the dialog's closing because the
    // test settles before it returns.
    d.Setup(CharacterOf(201), [&] { ++closed; });
  });
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->_nameText->text, "LEMONADE STAND OWNER");
  EXPECT_EQ(dialog->_rarityText->text, "Rare");
  EXPECT_FALSE(dialog->_effectText->text.empty());
  Settle();
  EXPECT_GT(DrawnAround(Shot("tycoon_new_character.png"), {540, 960}, engine::Color::black()), 300);
  dialog->_confirmBtn->onClick.Invoke();
  EXPECT_EQ(closed, 0) << "not before the close has finished";
  Settle();
  EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace game
