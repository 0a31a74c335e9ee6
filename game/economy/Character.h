#pragma once

#include <memory>

#include "game/core/config/CharacterConfig.h"
#include "game/economy/CommonUpgradeable.h"
#include "game/player/CharacterData.h"

namespace game {

// A character card: its perks boost all businesses, one business, or the boss fight's tap power.
class Character : public CommonUpgradeable {
 public:
  Character(std::shared_ptr<game::CharacterData> data, const game::CharacterConfig& config);

  UpgradeableType GetUpgradeableType() override { return UpgradeableType::Character; }
  const std::shared_ptr<game::CharacterData>& CharacterData() const { return _data; }
  const game::CharacterConfig& CharacterConfig() const { return _config; }

 protected:
  void ConsumeBonus(const std::vector<UpgradePerk>& perks) override;
  UpgradeBonusInfo CacheUpgradeBonusInfo() override;

 private:
  std::shared_ptr<game::CharacterData> _data;
  const game::CharacterConfig& _config;
};

}  // namespace game
