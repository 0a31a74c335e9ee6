/*
 * Checks which characters stand on the map's stage and how an upgrade of the fight is shown there.
 * The slots below FirstFightSlot belong to the special characters and the rest to fighters, whose
 * slot depends on their place in the configured list. Expected slots are worked out from the same
 * lists the game loads, so the tests do not name particular characters. A fighter's slot, shadow
 * and transform appear together once the character is unlocked.
 */
#include "game/map/MapStagePanel.h"

#include <gtest/gtest.h>

#include "game/core/DataManager.h"
#include "game/economy/Character.h"
#include "game/economy/CharacterService.h"
#include "game/map/MapBusinessIndicator.h"
#include "game/services/trade/TradeService.h"
#include "tests/game/map/ShippedMapFixture.h"

namespace game {
namespace {

using testing::ShippedMapFixture;

class MapStagePanelTest : public ShippedMapFixture {
 protected:
  MapStagePanel& stage() { return *map->MapStagePanel(); }
  // The slot of a fight character: main characters take none, every other entry one, from 3.
  static std::size_t FightSlotOf(int characterId) {
    // For a list of main, A, B the main character is passed over, A gets slot 3 and B slot 4. An
    // id without a character still uses up a slot, because only a known main character is skipped.
    std::size_t slot = MapStagePanel::FirstFightSlot;
    for (const int id : DataManager::Instance().GetFightCharacterIdList()) {
      const Character* listed = CharacterService::Instance().FindCharacterById(id);
      if (listed && listed->CharacterConfig().IsMainCharacter()) {
        continue;
      }
      if (id == characterId) {
        return slot;
      }
      ++slot;
    }
    // Not listed, or a main character. No fight slot is 0, so the result cannot be mistaken for
    // one.
    return 0;
  }
  bool Shown(std::size_t slot) { return stage().Containers()[slot]->sceneObject().activeSelf(); }
};

TEST_F(MapStagePanelTest, SpecialCharactersTakeTheFirstSlotsAndLockedFightersLeaveTheirsHidden) {
  BuildMap();
  const std::vector<int>& specials = DataManager::Instance().GetSpecialCharacterIdList();
  ASSERT_FALSE(specials.empty());
  // At least one fight slot must exist beside the special ones.
  ASSERT_GE(stage().Containers().size(), 4u);
  for (std::size_t k = 0; k < specials.size() && k < MapStagePanel::FirstFightSlot; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(stage().Containers()[k]->CharacterId(), specials[k]);
    EXPECT_TRUE(Shown(k));
  }
  for (std::size_t s = MapStagePanel::FirstFightSlot; s < stage().Containers().size(); ++s) {
    const int id = stage().Containers()[s]->CharacterId();
    // An id of 0 marks a slot without a character, which must be hidden just like that of a locked
    // fighter.
    Character* character = id ? CharacterService::Instance().FindCharacterById(id) : nullptr;
    EXPECT_EQ(Shown(s), character && character->IsUnlocked()) << s;
    EXPECT_EQ(stage().Shadows()[s]->activeSelf(), Shown(s)) << s;
  }
  EXPECT_EQ(stage().GetCharacterTransformInStage(-5), nullptr);
}

TEST_F(MapStagePanelTest, AFighterUnlockedLaterShowsInTheSlotItsPlaceInTheListGives) {
  BuildMap();
  // Registered by hand so that the later unlock reaches the stage; the matching call at the end
  // undoes it.
  map->RegisterCallback();
  Character* fighter = nullptr;
  for (const int id : DataManager::Instance().GetFightCharacterIdList()) {
    Character* character = CharacterService::Instance().FindCharacterById(id);
    // Takes the first fighter that is still locked and whose slot exists, since the list may be
    // longer than the stage has containers.
    if (character && !character->IsUnlocked() && !character->CharacterConfig().IsMainCharacter() &&
        FightSlotOf(id) < stage().Containers().size()) {
      fighter = character;
      break;
    }
  }
  ASSERT_NE(fighter, nullptr);
  const std::size_t slot = FightSlotOf(fighter->CharacterConfig().Id());
  EXPECT_FALSE(Shown(slot));
  EXPECT_EQ(stage().GetCharacterTransformInStage(fighter->CharacterConfig().Id()), nullptr) << "locked";
  user->UnlockUpgradeable(UpgradeableType::Character, fighter->CharacterConfig().Id());
  // No frame is stepped after the unlock: the stage must react within the call.
  EXPECT_TRUE(Shown(slot));
  EXPECT_TRUE(stage().Shadows()[slot]->activeSelf());
  EXPECT_EQ(stage().Containers()[slot]->CharacterId(), fighter->CharacterConfig().Id());
  EXPECT_NE(stage().GetCharacterTransformInStage(fighter->CharacterConfig().Id()), nullptr);
  map->UnRegisterCallback();
}

TEST_F(MapStagePanelTest, AFightUpgradeShowsTheFightIndicatorInPlaceOfTheTradeOne) {
  BuildMap();
  engine::Ref<MapBusinessIndicator> fight = stage()._fightIndicator;
  ASSERT_TRUE(fight);
  EXPECT_FALSE(fight->sceneObject().activeSelf());
  UpgradeBonusInfo info;
  info.BonusType = BonusType::TapPowerProfit;
  info.OldBonusAmount = 1;
  info.NextLevelProfit = 2;
  info.InfluenceType = InfluenceType::Fight;
  // The indicators are checked without stepping a frame, so the routine must swap them in its
  // first stretch.
  stage().StartRoutine(stage().ShowFightUpgrade(info));
  EXPECT_TRUE(fight->sceneObject().activeSelf());
  EXPECT_EQ(fight->Placement(), MapBusinessIndicator::IndicatorPlacement::Fight);
  EXPECT_FALSE(stage()._cardTradeColaIndicator->activeSelf());
  Run(TimeSpan::FromSeconds(2));
  // The old amount 1 times the factor 2, read 2 s into the effect; after 4 s the indicator must be
  // gone.
  EXPECT_EQ(fight->_permanentBonusText->text, "x2");
  Run(TimeSpan::FromSeconds(2));
  EXPECT_FALSE(fight->sceneObject().activeSelf());
  // The trade indicator comes back only while there is a trade to show, so the expected value is
  // asked from the service.
  EXPECT_EQ(stage()._cardTradeColaIndicator->activeSelf(),
            TradeService::Instance().TradeAvailable() && TradeService::Instance().TradeInfo() != nullptr);
}

}  // namespace
}  // namespace game
