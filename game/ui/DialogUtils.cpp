/*
 * Builds the rich texts of the upgrade dialogs and handles a few shared view tasks, all without
 * state of its own. Most texts follow one path: the history's combined bonus is read for a perk
 * type, multiplied by the perk's amount, formatted as money and passed through Themed, which swaps
 * generic sprite tags for the current town's. The other methods place a character picture, decide
 * whether a new-goal dialog may open and fly a breakpoint reward from the pool; they get their
 * settings from UIConfigService.
 */
#include "game/ui/DialogUtils.h"

#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/FormatUtils.h"
#include "game/core/RectTransformExtensions.h"
#include "game/core/config/CharacterIconSetting.h"
#include "game/economy/UpgradeUtils.h"
#include "game/player/UserData.h"
#include "game/ui/GraphicMixedUtil.h"
#include "game/ui/UIConfigService.h"
#include "game/core/ObjectPoolExtensions.h"
#include "game/ui/hud/HudManager.h"
#include "game/ui/loot/LootHudManager.h"
#include "game/ui/rewards/BreakpointRewardBase.h"
#include "game/ui/settings/PrefabSetting.h"
#include "game/ui/settings/NewGoalViewSetting.h"

namespace game {
namespace {

std::string Money(double amount) { return FormatUtils::MoneyToString(amount, 2); }

std::string Themed(std::string text) { return GraphicMixedUtil::GraphicMixedFormat(std::move(text), GraphicMixedType::All); }

// What the history already gives for this perk's type. Callers multiply it by the perk's amount: 3
// before with an amount of 2 gives 6 after.
double Before(const DialogUtils::History& history, const UpgradePerk& perk) {
  return UpgradeUtils::UpgradePerkSum(&history, perk.UpgradeBonusType());
}

// Owning exactly the required number counts as enough: 3 of 5 puts the 3 in red, 5 of 5 stays
// plain. The two trailing spaces separate this part from the next.
std::string CostPart(const char* sprite, int owned, int required) {
  const char* part = owned < required ? "<color=#ec2727>{0:0}</color>/{1}" : "{0:0}/{1}";
  return std::string(sprite) + engine::Format(part, owned, required) + "  ";
}

}  // namespace

// Returns generic tags, of which GraphicMixedFormat rewrites sprite 1, so callers wrap the result
// in Themed. Other bonus types get no icon and the text starts with its amount.
std::string DialogUtils::PerkIcon(BonusType type) {
  switch (type) {
    case BonusType::RevenueProfit:
      return "<size=120%><sprite=1></size>";
    case BonusType::SpeedProfit:
      return "<sprite=3>";
    case BonusType::TapPowerProfit:
      return "<sprite=9>";
    default:
      return "";
  }
}

std::string DialogUtils::GetUpgradeStr(const History& history, const UpgradePerk& perk, const std::string& color) {
  const double before = Before(history, perk);
  const double after = before * perk.UpgradeBonusAmount();
  // An empty colour picks the format without a colour tag, instead of writing a tag with no value.
  const std::string tail = color.empty() ? engine::Format(" x{0} <sprite=0> x{1}", Money(before), Money(after))
                                         : engine::Format(" x{0} <sprite=0> <color={2}>x{1}</color>", Money(before), Money(after), color);
  return Themed(PerkIcon(perk.UpgradeBonusType()) + tail);
}

// The same sum as GetUpgradeStr, but with fixed colours and one icon whatever the perk's type.
std::string DialogUtils::GetBuyUpgradeBusinessStr(const History& history, const UpgradePerk& perk) {
  const double before = Before(history, perk);
  return Themed(engine::Format("<sprite=11> <color=#2d2d2d>x{0}</color> <sprite=0> <color=#3a8f10>x{1}</color>", Money(before),
                               Money(before * perk.UpgradeBonusAmount())));
}

std::string DialogUtils::GetUpgradePerkStr(const UpgradePerk& perk) {
  // Both places use argument 0, with at most two decimals: 1.5 reads x1.5 on each side and 2 reads
  // x2.
  return Themed(PerkIcon(perk.UpgradeBonusType()) + engine::Format(" x{0:0.##}  <sprite=0> x{0:0.##}", perk.UpgradeBonusAmount()));
}

std::string DialogUtils::GetBonusPerkStr(const History& history, BonusType type) {
  return Themed(PerkIcon(type) + engine::Format(" x{0}", Money(UpgradeUtils::UpgradePerkSum(&history, type))));
}

// Needs no Themed call, as sprite 0 is not among the tags it rewrites.
std::string DialogUtils::GetUpgradeStrWithoutType(const History& history, const UpgradePerk& perk, const std::string& color) {
  const double before = Before(history, perk);
  const double after = before * perk.UpgradeBonusAmount();
  return color.empty() ? engine::Format(" x{0}<sprite=0>x{1}", Money(before), Money(after))
                       : engine::Format(" x{0}<sprite=0><color={2}>x{1}</color>", Money(before), Money(after), color);
}

std::string DialogUtils::GetUpgradeStrOfType(const History& history, BonusType type) {
  return engine::Format(" x{0}", Money(UpgradeUtils::UpgradePerkSum(&history, type)));
}

// Adds one without checking for a highest level, so the caller must know that a next level exists.
std::string DialogUtils::GetLevelStr(int level) {
  return engine::Format("Lvl {0}  <sprite=0> <color=#93da50>Lvl {1}</color>", level, level + 1);
}

std::string DialogUtils::GetUpgradeCostStr(const AffordUpgradeInfo& info) {
  // Cards are tested first, so when neither is missing the text still shows the cola part, with
  // its count of 0.
  if (info.MissingCard < 1) {
    return Themed(engine::Format("<sprite=4> x{0}", info.MissingCola));
  }
  if (info.MissingCola < 1) {
    return Themed(engine::Format("<sprite=5> x{0}", info.MissingCard));
  }
  return Themed(engine::Format("<sprite=5> x{0}  <sprite=4> x{1}", info.MissingCard, info.MissingCola));
}

std::string DialogUtils::GetCostEqualCoinStr(const AffordUpgradeInfo& info) {
  return engine::Format("<sprite=2> {0}", info.MissingEqualsCoinsAmount);
}

// A resource that costs nothing is left out, so a cost without cards or cola gives an empty
// string.
std::string DialogUtils::GetUpgradeCostStr(const UpgradeCost& cost, int ownedCard, int ownedCola) {
  std::string text;
  if (cost.Card() > 0) {
    text += CostPart("<sprite=5>", ownedCard, cost.Card());
  }
  if (cost.Cola() > 0) {
    text += CostPart("<sprite=4>", ownedCola, cost.Cola());
  }
  return text;
}

void DialogUtils::LoadCharacterImage(engine::Image& img, int characterId, float overrideScale) {
  const auto setting = UIConfigService::Instance().CharacterIconSetting();
  const CharacterIconConfig* entry = setting ? setting->GetCharacterIconConfigByCharacterId(characterId) : nullptr;
  if (entry == nullptr) {
    engine::Log::Error(engine::Format("[DialogUtils] character {0} has no picture", characterId));
    return;
  }
  img.sprite = entry->CharacterIcon();
  // The native size must be set before ScaleSize, which works from the size the rectangle has by
  // then; the other order would lose the scale.
  img.SetNativeSize();
  engine::Ref<engine::RectTransform> rect = engine::RectTransform::Of(img.sceneObject());
  // Only x is written, so the image keeps its height on the screen: an offset of 20 at scale 0.5
  // gives x = 10.
  rect->anchoredPosition.x = entry->FootXOffset() * overrideScale;
  RectTransformExtensions::ScaleSize(*rect, overrideScale);
}

bool DialogUtils::CanShowNewGoalDialog(int goalId) {
  UserData* userData = UIConfigService::CurrentUserData();
  const auto setting = UIConfigService::Instance().NewGoalViewSetting();
  if (userData == nullptr || !setting || !setting->CanShowNewGoalDialog(*userData)) {
    return false;
  }
  const auto permanent = userData->PermanentUserData();
  // Asked with both the goal and the active season, after the checks above have made sure that
  // user data and settings exist.
  return !permanent->UiDisplayer()->NewGoalDisplayerData()->HasShowedNewGoalDialog(goalId, permanent->ActiveSeasonIndex());
}

// Picks a prefab by reward, spawns it on the loot layer and hands the flight to the view's Setup.
// If any step yields nothing, moveFinished runs at once, so a caller waiting for it is not left
// hanging.
void DialogUtils::ShowBreakPointReward(const RewardItem& item, const engine::Vector3& worldPos,
                                       std::function<void()> moveFinished) {
  // Kept as a value because the callback below runs later, when the item reference may no longer
  // be valid.
  const bool cola = item.IsColaReward();
  auto settings = UIConfigService::Instance().Prefabsetting();
  // Stays null without settings or for other rewards, which leads to the early return.
  const ResourcesReferencePrefab* prefab = nullptr;
  if (settings && item.PropType == PropType::CharacterCard) {
    prefab = &settings->BreakpointCharacterCardRewardResourcesReferencePrefab();
  } else if (settings && item.PropType == PropType::BusinessCard) {
    prefab = &settings->BreakpointBusinessCardRewardResourcesReferencePrefab();
  } else if (settings && cola) {
    prefab = &settings->BreakpointColaRewardResourcesReferencePrefab();
  }
  engine::Ref<LootHudManager> layer = LootHudManager::Instance();
  engine::Ref<engine::SceneObject> copy = prefab != nullptr && layer
                                              ? ObjectPoolExtensions::Spawn(prefab->asset(), engine::Ref<engine::SceneObject>(&layer->sceneObject()), false)
                                              : engine::Ref<engine::SceneObject>();
  engine::Ref<BreakpointRewardBase> view = copy ? copy->GetComponent<BreakpointRewardBase>() : engine::Ref<BreakpointRewardBase>();
  if (!view) {
    // A spawned copy that lacks the view component still has to go back to the pool.
    if (copy) {
      ObjectPoolExtensions::Recycle(copy);
    }
    if (moveFinished) {
      moveFinished();
    }
    return;
  }
  engine::Transform& transform = *engine::Transform::Of(*copy);
  // Position and scale are set on each use, since the pool can hand back a copy that has flown
  // before.
  transform.SetPosition(worldPos);
  transform.SetLocalScale({1, 1, 1});
  // On landing the HUD reacts first, then the copy is recycled, and the caller is told last, when
  // this view is already back in the pool.
  view->Setup(item, [copy, cola, moveFinished = std::move(moveFinished)] {
    if (cola) {
      if (engine::Ref<HudManager> hud = HudManager::Instance()) {
        hud->PlayHudBarCollectAnimOnce(UserData::Currency::Cola);
      }
    }
    if (copy) {
      ObjectPoolExtensions::Recycle(copy);
    }
    if (moveFinished) {
      moveFinished();
    }
  });
}

}  // namespace game
