/*
 * Plays the map's upgrade and unlock effects as real tasks on a built map and checks the overlay,
 * the full screen mode, the site states and the dialogs at chosen frames. SetUp builds both sites
 * and lets their build effects run out, so a test starts from an idle map. A test hands an effect
 * to Play, steps the frames itself and reads the outcome from ScreenManager and the sites. The HUD
 * hooks are global state that tests replace, so TearDown puts default ones back.
 */
#include "game/map/MapEffects.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/templates/Templates.h"
#include "game/core/TaskManager.h"
#include "game/economy/Character.h"
#include "game/economy/CharacterService.h"
#include "game/map/MapHudHooks.h"
#include "game/ui/UIResourceDefine.h"
#include "tests/game/map/MapFixture.h"

namespace game {
namespace {

using testing::MapFixture;
using State = BusinessItem::BusinessItemState;

class QuietDialog : public DialogBase {};

// Two built sites on a map under the interface root; character 100 boosts business 2 and
// character 101 a business that is not on the map.
class MapEffectsTest : public MapFixture {
 protected:
  void SetUp() override {
    MapFixture::SetUp();
    // The steps of BuildMap are taken apart here so that the characters are in the configuration
    // before Start runs.
    UseBusinesses(2);
    config.characters.push_back(testing::Manager(100, InfluenceType::OneBusiness, 2, {testing::Perk(BonusType::RevenueProfit, 3)}));
    config.characters.push_back(testing::Manager(101, InfluenceType::OneBusiness, 99, {testing::Perk(BonusType::SpeedProfit, 2)}));
    for (const DialogID id : {DialogID_NewCharacterDialog, DialogID_NotInMapUpgradeResultDialog, DialogID_NewBusinssDialog}) {
      // Each dialog is a bare root with a QuietDialog, enough to be opened, found by id and
      // closed. The id is captured by value because the builder runs after the loop has ended.
      // With both animation flags off, a test need not wait for an opening or closing animation.
      engine::Templates::Register(std::string(UIResourceDefine::GetDialogPath(id)), [id](engine::SceneObject& root) {
        auto dialog = root.AddComponent<QuietDialog>();
        dialog->_dialogId = id;
        dialog->_playOpenAnim = dialog->_playCloseAnim = false;
      });
    }
    engine::Templates::Instantiate(UITemplates::UIRootPath);
    Start();
    BuildMapOfCurrentBusinesses();
    for (int id = 1; id <= 2; ++id) {
      SetCash(MapBusiness(id).BuildCost());
      ASSERT_TRUE(MapBusiness(id).Build());
      // Building opens the new business's dialog and the build effect waits for it to close.
      // Without this call the effect would still be pending when the test body begins.
      ScreenManager::Instance().CloseAllDialogs();
      engine::Application::RunFrames(BuildEffectFrames);
    }
  }
  void TearDown() override {
    // The hooks hold lambdas that refer to locals of the finished test body, so they are replaced
    // before the rest is torn down.
    MapHudHooks::Current() = MapHudHooks{};
    MapFixture::TearDown();
  }
  static void Play(engine::Routine effect) { TaskManager::CreateTask(std::move(effect), TaskManager::UI_GROUP_ID)->Start(); }
  static bool Dimmed() { return ScreenManager::Instance()._overlay->sceneObject().activeSelf(); }
  // NextLevelProfit is a factor on the old amount here, not the new total: 2 x 1.5 is shown as x3.
  static UpgradeBonusInfo Info(InfluenceType influence, int businessId) {
    UpgradeBonusInfo info;
    info.BonusType = BonusType::RevenueProfit;
    info.OldBonusAmount = 2;
    info.NextLevelProfit = 1.5;
    info.InfluenceType = influence;
    info.InfluenceBusinessId = businessId;
    return info;
  }
};

TEST_F(MapEffectsTest, ABusinessUpgradeHighlightsItsSiteOverTheDimmedMapAndGrowsTheMultiplier) {
  // Sites count from 0 at the bottom and business ids from 1, so Site(1) is business 2.
  BusinessItem& site = Site(1);
  Play(MapEffects::PlayBusinessUpgradeEffect(Info(InfluenceType::OneBusiness, 2)));
  engine::Application::RunFrames(40);  // the scroll, the picture's flash and the zoom's start
  EXPECT_TRUE(Dimmed());
  EXPECT_TRUE(ScreenManager::Instance().FullScreen());
  EXPECT_EQ(site.State(), State::ShowingPermanentBonusInMap);
  EXPECT_EQ(site._businessCanvas->sortingLayerName, ScreenManager::MapHightlightLayerName);
  EXPECT_FALSE(Site(0).State() == State::ShowingPermanentBonusInMap) << "only the influenced site";
  // The checks fall at 40, 80 and 120 frames: highlighted, multiplier grown, everything restored.
  engine::Application::RunFrames(40);
  EXPECT_EQ(site._mapBusinessIndicator->_permanentBonusText->text, "x3") << "2 x 1.5";
  engine::Application::RunFrames(40);
  EXPECT_FALSE(Dimmed());
  EXPECT_FALSE(ScreenManager::Instance().FullScreen());
  EXPECT_EQ(site.State(), State::StandardInMap);
  EXPECT_TRUE(site._mapBusinessIndicator->_incomeTrans->activeSelf()) << "the income shows again";
}

// Business 99 has no site to scroll to or highlight, so one frame must be enough to leave the
// screen undimmed and out of full screen mode.
TEST_F(MapEffectsTest, ACharacterOfABusinessNotOnTheMapEndsItsEffectAtOnce) {
  Play(MapEffects::PlayCharacterUpgradeEffect(CharacterService::Instance().FindCharacterById(101),
                                              Info(InfluenceType::OneBusiness, 99)));
  engine::Application::StepFrame();
  EXPECT_FALSE(Dimmed());
  EXPECT_FALSE(ScreenManager::Instance().FullScreen());
}

// The characters are passed as 101, 100 and must be handled in that order, each one finished
// before the next one's dialog opens.
TEST_F(MapEffectsTest, NewCharactersShowTheirDialogsInTurnThenTheirEffectOrTheNotInMapResult) {
  std::vector<std::string> shown;
  MapHudHooks::Current().SetUpNewCharacterDialog = [&](DialogBase&, Character& character) {
    shown.push_back("new " + std::to_string(character.CharacterConfig().Id()));
  };
  MapHudHooks::Current().SetUpNotInMapUpgradeResultDialog = [&](DialogBase&, const UpgradeBonusInfo& info, Character& character) {
    shown.push_back("result " + std::to_string(character.CharacterConfig().Id()) + " from " +
                    std::to_string(info.OldBonusAmount) + " to " + std::to_string(info.NextLevelProfit));
  };
  user->UnlockUpgradeable(UpgradeableType::Character, 100);
  user->UnlockUpgradeable(UpgradeableType::Character, 101);
  // Leaves no dialog open from the unlocks, so the dialogs met below come from the effect.
  ScreenManager::Instance().CloseAllDialogs();
  CharacterService& characters = CharacterService::Instance();
  Play(MapEffects::PlayNewCharacterUnlockEffect({characters.FindCharacterById(101), characters.FindCharacterById(100)}));
  // Waits at most 200 frames, so a dialog that never opens fails the test instead of hanging it.
  // The failed ASSERT leaves only this lambda; the test body goes on. The frame after Close lets
  // the effect move on before the next wait.
  const auto closeWhenOpen = [](DialogID id) {
    for (int frame = 0; frame < 200 && !ScreenManager::Instance().GetDialog(id); ++frame) {
      engine::Application::StepFrame();
    }
    ASSERT_NE(ScreenManager::Instance().GetDialog(id), nullptr) << id;
    ScreenManager::Instance().GetDialog(id)->Close();
    engine::Application::StepFrame();
  };
  closeWhenOpen(DialogID_NewCharacterDialog);
  closeWhenOpen(DialogID_NotInMapUpgradeResultDialog);
  closeWhenOpen(DialogID_NewCharacterDialog);
  engine::Application::RunFrames(10);
  EXPECT_TRUE(Dimmed()) << "character 100's business is on the map: its effect plays";
  // std::to_string writes six decimals. Character 101's perk of 2 gives the step from 1 to 2;
  // character 100 adds no result entry because its business has a site.
  EXPECT_EQ(shown, (std::vector<std::string>{"new 101", "result 101 from 1.000000 to 2.000000", "new 100"}));
  engine::Application::RunFrames(80);
  EXPECT_FALSE(Dimmed());
}

}  // namespace
}  // namespace game
