#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Transform.h"
#include "game/player/UserData.h"
#include "game/services/RewardInfo.h"
#include "game/services/RewardItem.h"

namespace game {

class CoinBar;
class ColaBar;
class MoneyBar;
class HUDCurrencyBar;
class HudBottomView;

// The root of the HUD over the map and the one entry through which the game plays reward fly
// animations: icons fly into the matching bar while a display offset keeps the bar at the old
// balance until the last icon lands.
class HudManager : public engine::Component {
 public:
  using Finished = std::function<void()>;

  // The HUD in the loaded scenes, remembered; never created here.
  static engine::Ref<HudManager> Instance();
  // The town switch, after the UI tasks were stopped: no flight under way reaches its end, so
  // every display offset goes, and the HUD is forgotten.
  static void OnContentChange();

  engine::Ref<HudBottomView> GetHudBottomView() const { return _hudBottomView; }
  // Deselects the bottom menu's button, when there is a menu.
  void CancelSelectBottomMenu();

  void PlayLootCurrencyAnimation(UserData::Currency currency, double amount, const engine::Vector3& position,
                                 Finished finished, bool addCurrencyOffset, float delayTime);
  void PlayLootBusinessCardAnimation(int businessId, int amount, const engine::Vector3& position, Finished finished);
  void PlayLootCharacterCardAnimation(int character, int amount, const engine::Vector3& position, Finished finished);

  void PlayRewardAnim(PropType propType, int propId, const RewardItem::Amount& propAmount, const engine::Vector3& position);
  void PlayRewardAnim(const RewardInfo* rewardInfo, const engine::Vector3& position);
  void PlayRewardAnim(const RewardInfo* rewardInfo, const engine::Ref<engine::Transform>& animBeginTrans);

  // The items one after another, each with its offset group (-1 for none). Every group the
  // sequence was handed is cleared when the sequence ends, however it ends: not run, stopped,
  // or the HUD hidden or destroyed.
  void PlayRewardAnimOrder(const RewardInfo* rewardInfo, std::vector<int> currencyOffsetIds, const engine::Vector3& position);
  void PlayRewardAnimOrder(const RewardInfo* rewardInfo, std::vector<int> currencyOffsetIds,
                           const engine::Ref<engine::Transform>& animBeginTrans);
  void StopRewardAnim();

  void PlayHudBarCollectAnimOnce(UserData::Currency currency);
  engine::Ref<HUDCurrencyBar> BarOf(UserData::Currency currency) const;

  engine::Ref<MoneyBar> _moneyBar;
  engine::Ref<CoinBar> _coinBar;
  engine::Ref<ColaBar> _colaBar;
  engine::Ref<HudBottomView> _hudBottomView;

 private:
  static engine::Routine RewardSequence(engine::Ref<HudManager> self, std::vector<RewardItem> items, std::vector<int> groups,
                                        engine::Vector3 position, engine::Ref<engine::Transform> beginTrans);
  void StartRewardSequence(const RewardInfo* rewardInfo, std::vector<int> groups, const engine::Vector3& position,
                           const engine::Ref<engine::Transform>& beginTrans);
  // One item of a sequence; done runs when its move has ended.
  void PlayOrderedItem(const RewardItem& item, const engine::Vector3& position, Finished done);

  std::vector<engine::RoutineHandle> _sequences;
};

}  // namespace game
