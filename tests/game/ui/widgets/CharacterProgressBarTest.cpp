/*
 * Wires a card progress bar by hand from texts, an upgrade mark and a nested fill bar, then feeds
 * it a fake upgradeable with different numbers of owned and needed cards. Each case checks the
 * level text, the count text, the bar's fraction and whether the mark is active.
 */
#include "game/ui/widgets/CharacterProgressBar.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/game/ui/UiTestFixture.h"

namespace game {
namespace {

// A fake upgradeable whose state the test sets directly. An empty cost means there is no next
// level, so HasNextLevel and GetUpgradeCosts cannot disagree. The calls that would change it do
// nothing and return false.
class Card : public IUpgradeable {
 public:
  std::optional<UpgradeCost> GetUpgradeCosts() override { return cost; }
  bool HasNextLevel() override { return cost.has_value(); }
  std::int32_t GetCurrentLevel() override { return level; }
  UpgradeableType GetUpgradeableType() override { return UpgradeableType::Character; }
  std::int32_t GetNumberOfOwnedCards() override { return owned; }
  bool ChangeNumberOfOwnedCards(std::int32_t) override { return false; }
  bool Upgrade() override { return false; }
  bool IsUnlocked() override { return true; }
  bool Unlock() override { return false; }
  ItemRarity GetItemRarity() override { return ItemRarity::Common; }
  std::int32_t GetUpgradeableId() override { return 1; }

  int level = 3;
  int owned = 0;
  std::optional<UpgradeCost> cost;
};

using CharacterProgressBarTest = testing::UiTestFixture;

TEST_F(CharacterProgressBarTest, ShowsTheLevelAndTheCardsTowardTheNextOne) {
  engine::Ref<engine::SceneObject> root = engine::SceneObject::Create("Card");
  engine::Ref<CharacterProgressBar> view = root->AddComponent<CharacterProgressBar>();
  view->_levelText = engine::SceneObject::Create("Level", root)->AddComponent<engine::Text>();
  view->_numProgressText = engine::SceneObject::Create("Count", root)->AddComponent<engine::Text>();
  view->_upgradeIndicator = engine::SceneObject::Create("Upgrade", root);
  engine::Ref<engine::SceneObject> barObject = engine::SceneObject::Create("Bar", root);
  // The bar object stays inactive until its fill image is assigned, so the component is complete
  // when it is activated.
  barObject->SetActive(false);
  view->_cardProgress = barObject->AddComponent<ProgressBar>();
  view->_cardProgress->progressBar = engine::SceneObject::Create("Fill", barObject)->AddComponent<engine::Image>();
  view->_cardProgress->progressBar->type = engine::Image::Type::Filled;
  barObject->SetActive(true);

  struct Case {
    std::optional<int> cardsNeeded;  // none: the top level
    int owned;
    std::string count;
    float progress;
    bool upgradeMark;
  };
  // With 12 of 10 cards the text keeps the raw count while the fraction stops at 1. With 3 of 10
  // the fraction is 0.3 and the mark stays hidden. At the top level the bar is full but there is
  // nothing to upgrade to, so the mark is hidden there too.
  const Case cases[] = {
      {10, 12, "12/10", 1, true},
      {10, 3, "3/10", 0.3f, false},
      {std::nullopt, 5, "MAX", 1, false},
      {0, 0, "0/0", 1, true},  // a next level that needs no cards is fully collected, never a division by zero
  };
  for (const Case& c : cases) {
    Card card;
    card.owned = c.owned;
    if (c.cardsNeeded) {
      card.cost = UpgradeCost{*c.cardsNeeded, 0, 0};
    }
    // 0.77 is not an expected value in any case, so a Setup that left the bar alone would fail.
    // Without it, the last case could pass on the 1 left by the case before.
    view->_cardProgress->SetProgress(0.77f, false);
    view->Setup(card);
    EXPECT_EQ(view->_levelText->text, "Lvl 3");
    EXPECT_EQ(view->_numProgressText->text, c.count);
    EXPECT_FLOAT_EQ(view->_cardProgress->progress(), c.progress) << c.count;
    EXPECT_EQ(view->_upgradeIndicator->activeSelf(), c.upgradeMark) << c.count;
  }
}

}  // namespace
}  // namespace game
