#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/core/config/BonusType.h"
#include "game/core/config/UpgradeCost.h"
#include "game/core/config/UpgradePerk.h"
#include "engine/math/Vector3.h"
#include "game/player/AffordUpgradeInfo.h"
#include "game/services/RewardItem.h"

namespace engine {
class Image;
}

namespace game {

// The rich texts the upgrade and purchase dialogs share, the placing of a character's picture
// and the new-goal dialog's rule.
class DialogUtils {
 public:
  using History = std::vector<UpgradePerk>;

  // Perk icon, then the combined bonus before and after the perk; with a colour, the after part in it.
  static std::string GetUpgradeStr(const History& history, const UpgradePerk& perk, const std::string& color = "");
  static std::string GetBuyUpgradeBusinessStr(const History& history, const UpgradePerk& perk);
  // A perk the upgrade does not change: its amount on both sides.
  static std::string GetUpgradePerkStr(const UpgradePerk& perk);
  static std::string GetBonusPerkStr(const History& history, BonusType type);
  static std::string GetUpgradeStrWithoutType(const History& history, const UpgradePerk& perk, const std::string& color = "");
  static std::string GetUpgradeStrOfType(const History& history, BonusType type);
  static std::string GetLevelStr(int level);
  // What is missing for the next level.
  static std::string GetUpgradeCostStr(const AffordUpgradeInfo& info);
  static std::string GetCostEqualCoinStr(const AffordUpgradeInfo& info);
  // Owned against required cards and cola, the short part in red.
  static std::string GetUpgradeCostStr(const UpgradeCost& cost, int ownedCard, int ownedCola);

  static std::string PerkIcon(BonusType type);

  // The character's picture on the image at its native size times the scale, moved across to the
  // character's foot offset times the scale; a character without a picture leaves the image as it was.
  static void LoadCharacterImage(engine::Image& img, int characterId, float overrideScale = 1);

  // A breakpoint's card or cola reward as its large view, flying from the world position into the
  // HUD; moveFinished runs when it has landed (at once for any other reward). The views fly on
  // the HUD's loot layer.
  static void ShowBreakPointReward(const RewardItem& item, const engine::Vector3& worldPos, std::function<void()> moveFinished);

  // While the main town's season still shows new-goal dialogs and this one has not been shown.
  static bool CanShowNewGoalDialog(int goalId);
};

}  // namespace game
