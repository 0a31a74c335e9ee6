/*
 * Turns an item's level and card counts into text, a bar and an upgrade marker.
 */
#include "game/ui/widgets/CharacterProgressBar.h"

#include <string>

namespace game {

void CharacterProgressBar::LoadProgressDisplay(IUpgradeable& item) {
  if (_levelText) {
    _levelText->text = "Lvl " + std::to_string(item.GetCurrentLevel());
    _levelText->color = engine::Color::white();
  }
  const std::optional<UpgradeCost> cost = item.HasNextLevel() ? item.GetUpgradeCosts() : std::nullopt;
  // These defaults serve an item without a cost: full bar, "MAX" and no marker.
  float progress = 1;
  bool canUpgrade = false;
  std::string count = MaxInfo;
  if (cost) {
    const int needed = cost->Card();
    const int owned = item.GetNumberOfOwnedCards();
    // Owning 3 of 10 gives 0.3, and 5 of 4 gives 1.25, which is passed on unclamped. The zero test
    // avoids a division by zero.
    progress = needed > 0 ? static_cast<float>(owned) / static_cast<float>(needed) : 1.0f;
    canUpgrade = progress >= 1;
    count = std::to_string(owned) + "/" + std::to_string(needed);
  }
  if (_numProgressText) {
    _numProgressText->text = count;
  }
  if (_cardProgress) {
    _cardProgress->SetProgress(progress, false);
  }
  if (_upgradeIndicator) {
    _upgradeIndicator->SetActive(canUpgrade);
  }
}

}  // namespace game
