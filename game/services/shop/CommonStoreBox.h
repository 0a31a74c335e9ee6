#pragma once

#include <memory>
#include <optional>

#include "game/core/config/BoxConfig.h"
#include "game/player/StoreData.h"
#include "game/services/ChanceOfGettingInfo.h"
#include "game/services/RewardInfo.h"
#include "game/services/shop/IProp.h"
#include "game/services/shop/IResetable.h"

namespace game {

// A store box over its definition and the current town's store record: its price, whether it
// can be opened now, the reward an opening gives (a new draw each read) and its preview.
class CommonStoreBox : public IProp, public IResetable {
 public:
  explicit CommonStoreBox(const game::BoxConfig& boxConfig) : _boxConfig(boxConfig) {}

  const game::BoxConfig& BoxConfig() const { return _boxConfig; }
  LumoBoxType GetBoxType() const { return _boxConfig.BoxType(); }
  int GetPropId() const override { return _boxConfig.Id(); }

  virtual std::shared_ptr<game::RewardInfo> RewardInfo() { return nullptr; }
  virtual int GetCoinsCost() = 0;
  virtual bool CanClaim() = 0;
  virtual bool IsSpecialReward() = 0;
  virtual std::optional<game::ChanceOfGettingInfo> ChanceOfGettingInfo() { return std::nullopt; }
  virtual void Claim() {}
  void Reset() override {}

 protected:
  // The town in play's record; a default one before the boot.
  static std::shared_ptr<game::StoreData> StoreData();

  game::BoxConfig _boxConfig;
};

}  // namespace game
