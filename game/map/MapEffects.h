#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Transform.h"
#include "game/economy/UpgradeBonusInfo.h"
#include "game/ui/DialogID.h"

namespace game {

class BusinessItem;
class Character;

// The effects the map plays after a change the player should see: the screen dims, the map
// scrolls to the site or the boss stage, a star bursts there and the site shows its new state
// above the dimming. Callers run them as tasks of the UI group, the build effect inside the
// site's own build.
class MapEffects {
 public:
  static constexpr float OverlayAlpha = 0.6f;
  static constexpr float AfterScrollSeconds = 0.2f;
  static constexpr float StarLifeSeconds = 1.1f;
  static constexpr float BeforeFightUpgradeSeconds = 0.6f;
  static constexpr float AfterStageStarSeconds = 1.1f;
  static constexpr float BetweenNewCharactersSeconds = 0.2f;

  // Dims, scrolls to the site and lets it show itself built; the site is back in its standard
  // state when OnBusinessBuildEffectPlayFinished is raised.
  static engine::Routine PlayBusinessBuildEffect(BusinessItem& site);
  // The site of the influenced business shows its new level and its bonus growing.
  static engine::Routine PlayBusinessUpgradeEffect(UpgradeBonusInfo upgradeBonusInfo);
  // By the character's influence: its place on the boss stage, every site in turn, or its one
  // business's site.
  static engine::Routine PlayCharacterUpgradeEffect(Character* character, UpgradeBonusInfo upgradeBonusInfo);
  // Each new character's dialog, then its effect on the map or, for a business not on the map,
  // the result dialog; one after another.
  static engine::Routine PlayNewCharacterUnlockEffect(std::vector<Character*> unlockedCharacters);

  static engine::Event<int>& OnBusinessBuildEffectPlayFinished();

 private:
  static void EnterEffectMode(bool fullScreen);
  static void LeaveEffectMode(bool fullScreen);
  static void InterruptBusinessAnimation();
  static engine::Routine ScrollTo(engine::Ref<engine::SceneObject> target);
  static engine::Routine ScrollToTransAndShowStar(engine::Ref<engine::SceneObject> target);
  static void ShowStar(const engine::Ref<engine::SceneObject>& target);
  static engine::Routine ShowDialogAndWait(DialogID dialogId, Character* character, UpgradeBonusInfo info);
};

}  // namespace game
