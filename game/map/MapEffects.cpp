/*
 * Plays the map's build, upgrade and unlock effects as coroutines. An upgrade or build effect
 * stops the sites' animations, dims the screen, scrolls to its target, shows a star and awaits the
 * animations of the site or stage, then takes the dimming and the site's special state away again.
 * Sites are found through the current map screen and held as references that are tested again
 * after waits, as a site can go while an effect is suspended. The unlock effect runs dialogs and
 * character effects strictly one after another.
 */
#include "game/map/MapEffects.h"

#include <memory>

#include "engine/routine/Waits.h"
#include "engine/scene/Ref.h"
#include "game/economy/BusinessService.h"
#include "game/economy/Character.h"
#include "game/economy/GalleryBusiness.h"
#include "game/map/BusinessItem.h"
#include "game/map/MapHudHooks.h"
#include "game/map/MapScreen.h"
#include "game/map/MapScreenBusinessPanel.h"
#include "game/map/MapStagePanel.h"
#include "game/ui/DialogBase.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/UIConfigService.h"
#include "game/ui/rewards/EffectUtil.h"
#include "game/ui/settings/PrefabSetting.h"

namespace game {
namespace {

using ObjectRef = engine::Ref<engine::SceneObject>;
using State = BusinessItem::BusinessItemState;

MapScreenBusinessPanel* Panel() {
  MapScreen* screen = MapScreen::Current();
  return screen ? screen->MapScreenBusinessPanel().Get() : nullptr;
}

engine::Ref<BusinessItem> SiteOf(int businessId) {
  MapScreenBusinessPanel* panel = Panel();
  return panel ? panel->GetBusinessItem(businessId) : nullptr;
}

ObjectRef ObjectOf(const engine::Ref<BusinessItem>& site) { return site ? ObjectRef(&site->sceneObject()) : nullptr; }

// A business without a card in the gallery counts as level 0.
int CardLevelOf(int businessId) {
  GalleryBusiness* card = BusinessService::Instance().FindBusinessInGalleryById(businessId);
  return card ? card->GetCurrentLevel() : 0;
}

void SetState(const engine::Ref<BusinessItem>& site, State state) {
  if (site) {
    site->SetBusinessItemState(state);
  }
}

// The sites in the order of the map's list.
std::vector<engine::Ref<BusinessItem>> Sites() {
  MapScreenBusinessPanel* panel = Panel();
  return panel ? panel->GetBusinessItemsInMap() : std::vector<engine::Ref<BusinessItem>>{};
}

}  // namespace

// The event is created on the first call, so subscribers and the build effect share one instance
// whichever comes first.
engine::Event<int>& MapEffects::OnBusinessBuildEffectPlayFinished() {
  static engine::Event<int> finished;
  return finished;
}

// [Effect mode]

void MapEffects::InterruptBusinessAnimation() {
  for (const engine::Ref<BusinessItem>& site : Sites()) {
    if (site) {
      site->InterruptAnimation();
    }
  }
}

// The flag has to match the one given to LeaveEffectMode: the overlay is removed in either case,
// but full screen is undone only when the flag is set.
void MapEffects::EnterEffectMode(bool fullScreen) {
  InterruptBusinessAnimation();
  ScreenManager::Instance().ShowOverlay(engine::Color::black(), OverlayAlpha);
  if (fullScreen) {
    ScreenManager::Instance().SetFullScreen(true);
    if (MapScreen* screen = MapScreen::Current()) {
      screen->SetFullScreen(true);
    }
  }
}

void MapEffects::LeaveEffectMode(bool fullScreen) {
  ScreenManager::Instance().HideOverlay();
  if (fullScreen) {
    ScreenManager::Instance().SetFullScreen(false);
    if (MapScreen* screen = MapScreen::Current()) {
      screen->SetFullScreen(false);
    }
  }
}

// The target is taken by value so that the coroutine keeps its own reference across the wait.
// Without a scroll view or a target it ends at once and the calling effect goes on.
engine::Routine MapEffects::ScrollTo(ObjectRef target) {
  MapScreen* screen = MapScreen::Current();
  ScrollViewAutoScroll* scroll = screen ? screen->MapScrollViewAutoScroll().Get() : nullptr;
  if (!scroll || !target) {
    co_return;
  }
  // Shared between the scroll callback and the wait, so the callback can still write to it if this
  // routine has already ended.
  auto scrolled = std::make_shared<bool>(false);
  scroll->ScrollToFrame(*target, [scrolled] { *scrolled = true; });
  // A target destroyed during the scroll ends the wait too; the effect can then go on to remove
  // its dimming.
  auto done = [scrolled, target] { return *scrolled || !target; };
  co_await engine::Until{done};
}

// Starts the star without waiting for it. Callers that want it to play out pause themselves:
// AfterStageStarSeconds is 1.1, the same as the star's life.
void MapEffects::ShowStar(const ObjectRef& target) {
  const auto prefabs = UIConfigService::Instance().Prefabsetting();
  if (prefabs && target) {
    EffectUtil::SpawnEffect(prefabs->BusinessStarEffectResourcesReferencePrefab().asset(), target, StarLifeSeconds, nullptr,
                            nullptr, ScreenManager::DialogLayerName);
  }
}

engine::Routine MapEffects::ScrollToTransAndShowStar(ObjectRef target) {
  co_await ScrollTo(target);
  ShowStar(target);
}

// [Build]

engine::Routine MapEffects::PlayBusinessBuildEffect(BusinessItem& site) {
  engine::Ref<BusinessItem> self(&site);
  // The id is read before the first wait, so the finish event can be raised with it even if the
  // site has gone by then. After that wait only the checked reference is used, not the site
  // parameter.
  const int businessId = site.GetBusinessItemId();
  EnterEffectMode(false);
  site.SetBusinessItemState(State::ShowingPermanentBonusInMap);
  co_await ScrollToTransAndShowStar(ObjectOf(self));
  co_await engine::Seconds{AfterScrollSeconds};
  if (self) {
    // A built site counts up from 0 to its card's level, where an upgrade plays just the last
    // step.
    co_await self->PlayBusinessProductIconLevelUpAnim(0, CardLevelOf(businessId));
  }
  LeaveEffectMode(false);
  SetState(self, State::StandardInMap);
  OnBusinessBuildEffectPlayFinished().Invoke(businessId);
}

// [Upgrades]

engine::Routine MapEffects::PlayBusinessUpgradeEffect(UpgradeBonusInfo upgradeBonusInfo) {
  EnterEffectMode(true);
  const engine::Ref<BusinessItem> site = SiteOf(upgradeBonusInfo.InfluenceBusinessId);
  // The card's current level is taken as the new one, so at level 5 the icon plays from 4 to 5.
  // The upgrade must therefore be applied before this effect starts.
  const int level = CardLevelOf(upgradeBonusInfo.InfluenceBusinessId);
  SetState(site, State::ShowingPermanentBonusInMap);
  co_await ScrollTo(ObjectOf(site));
  if (site) {
    co_await site->PlayBusinessProductIconLevelUpAnim(level - 1, level);
  }
  // Tested again because the site may have gone during the icon animation.
  if (site) {
    ShowStar(ObjectOf(site));
    co_await site->PlayBusinessBonusValueChangeAnimation(upgradeBonusInfo, true);
  }
  LeaveEffectMode(true);
  SetState(site, State::StandardInMap);
  if (site) {
    site->RefreshBusinessLevelWidget();
  }
}

engine::Routine MapEffects::PlayCharacterUpgradeEffect(Character* character, UpgradeBonusInfo upgradeBonusInfo) {
  InterruptBusinessAnimation();
  // The id is copied before the first wait and the character is not read again, so the rest of the
  // effect does not depend on the pointer. A null character gives id 0.
  const int characterId = character ? character->CharacterConfig().Id() : 0;
  MapScreen* screen = MapScreen::Current();
  const engine::Ref<MapStagePanel> stage = screen ? screen->MapStagePanel() : nullptr;
  // Looks the character's place up at the time of the call and gives null without a stage or a
  // place, in which case the scroll and the star are skipped.
  const auto onStage = [&stage, characterId]() -> ObjectRef {
    const engine::Ref<engine::Transform> place = stage ? stage->GetCharacterTransformInStage(characterId) : nullptr;
    return place ? ObjectRef(&place->sceneObject()) : nullptr;
  };
  EnterEffectMode(true);
  switch (upgradeBonusInfo.InfluenceType) {
    case InfluenceType::Fight:
      co_await ScrollToTransAndShowStar(onStage());
      co_await engine::Seconds{BeforeFightUpgradeSeconds};
      if (stage) {
        co_await stage->ShowFightUpgrade(upgradeBonusInfo);
      }
      break;
    case InfluenceType::AllBusiness: {
      // A list of its own, so a change to the panel's sites during the waits does not disturb the
      // loops. All sites change state before the first scroll and go back only after the last one
      // has played, so they stay highlighted together.
      const std::vector<engine::Ref<BusinessItem>> sites = Sites();
      for (const engine::Ref<BusinessItem>& site : sites) {
        SetState(site, State::ShowingPermanentBonusInMap);
      }
      co_await ScrollToTransAndShowStar(onStage());
      co_await engine::Seconds{AfterStageStarSeconds};
      for (const engine::Ref<BusinessItem>& site : sites) {
        co_await ScrollToTransAndShowStar(ObjectOf(site));
        if (site) {
          co_await site->PlayBusinessBonusValueChangeAnimation(upgradeBonusInfo, true);
        }
      }
      for (const engine::Ref<BusinessItem>& site : sites) {
        SetState(site, State::StandardInMap);
      }
      break;
    }
    case InfluenceType::OneBusiness: {
      const engine::Ref<BusinessItem> site = SiteOf(upgradeBonusInfo.InfluenceBusinessId);
      if (!site) {
        // Leaves only the switch, so LeaveEffectMode below still runs; returning here would leave
        // the overlay and full screen on.
        break;
      }
      SetState(site, State::ShowingPermanentBonusInMap);
      co_await ScrollTo(ObjectOf(site));
      // If the character has no place at the site, its star and pause are skipped and the site's
      // own star follows directly.
      if (const engine::Ref<engine::Transform> manager = site ? site->GetStandardCharacterTransById(characterId) : nullptr) {
        ShowStar(ObjectRef(&manager->sceneObject()));
        co_await engine::Seconds{AfterStageStarSeconds};
      }
      if (site) {
        ShowStar(ObjectOf(site));
        co_await site->PlayBusinessBonusValueChangeAnimation(upgradeBonusInfo, true);
      }
      SetState(site, State::StandardInMap);
      break;
    }
  }
  LeaveEffectMode(true);
}

// [New characters]

engine::Routine MapEffects::ShowDialogAndWait(DialogID dialogId, Character* character, UpgradeBonusInfo info) {
  // Outlives both the set-up callback and the dialog, since the close handler and the wait each
  // hold a share.
  auto closed = std::make_shared<bool>(false);
  DialogBase* dialog = ScreenManager::Instance().ShowDialogSync<DialogBase>(
      dialogId, false, false, [closed, dialogId, character, info](DialogBase& opened) {
        // The close handler is added before the hook fills the dialog, so a close during set-up is
        // noticed as well. An empty hook leaves the dialog without set-up, but the wait is the
        // same. The hooks take the character by reference, so it must not be null here.
        opened.onClosed.Add([closed](DialogBase&) { *closed = true; });
        const MapHudHooks& hooks = MapHudHooks::Current();
        if (dialogId == DialogID_NewCharacterDialog && hooks.SetUpNewCharacterDialog) {
          hooks.SetUpNewCharacterDialog(opened, *character);
        } else if (dialogId == DialogID_NotInMapUpgradeResultDialog && hooks.SetUpNotInMapUpgradeResultDialog) {
          hooks.SetUpNotInMapUpgradeResultDialog(opened, info, *character);
        }
      });
  if (!dialog) {
    co_return;
  }
  // A dialog destroyed without its close counts as closed too.
  const engine::Ref<DialogBase> shown(dialog);
  auto done = [closed, shown] { return *closed || !shown; };
  co_await engine::Until{done};
}

// The list is copied into the coroutine, but the characters are not: they must live until the last
// effect ends. Null entries are skipped without a dialog or a pause.
engine::Routine MapEffects::PlayNewCharacterUnlockEffect(std::vector<Character*> unlockedCharacters) {
  ScreenManager::Instance().ShowScreen(ScreenID::Map, true);
  for (Character* character : unlockedCharacters) {
    if (!character) {
      continue;
    }
    co_await ShowDialogAndWait(DialogID_NewCharacterDialog, character, {});
    UpgradeBonusInfo info;
    // Only the first bonus is shown; a character without bonuses leaves the type and amount at
    // their defaults.
    if (!character->CurrentBonuses().empty()) {
      info.BonusType = character->CurrentBonuses().front().UpgradeBonusType();
      info.NextLevelProfit = character->CurrentBonuses().front().UpgradeBonusAmount();
    }
    info.OldBonusAmount = 1;
    info.InfluenceType = character->CharacterConfig().InfluenceType();
    info.InfluenceBusinessId = character->CharacterConfig().InfluenceBusinessId();
    // Only an influence on one business depends on the map. Fight and all-business characters go
    // straight to the map effect, while a one-business character whose site is absent gets the
    // result dialog.
    if (info.InfluenceType != InfluenceType::OneBusiness ||
        BusinessService::Instance().IsBusinessInMap(info.InfluenceBusinessId)) {
      co_await PlayCharacterUpgradeEffect(character, info);
    } else {
      co_await ShowDialogAndWait(DialogID_NotInMapUpgradeResultDialog, character, info);
    }
    co_await engine::Seconds{BetweenNewCharactersSeconds};
  }
}

}  // namespace game
