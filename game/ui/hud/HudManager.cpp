/*
 * Plays rewards as loot flying to the HUD and keeps the shown balances in step with the flights.
 * Single flights and unordered rewards start at once and open their own offset group, which the
 * landing callback clears. An ordered reward runs as a routine that plays one item after another
 * and clears the caller's groups item by item. The manager is found in the scenes on demand and
 * remembered until the content changes.
 */
#include "game/ui/hud/HudManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/SceneQueries.h"
#include "game/ui/DialogUtils.h"
#include "game/ui/hud/CoinBar.h"
#include "game/ui/hud/ColaBar.h"
#include "game/ui/hud/CurrencyOffsetService.h"
#include "game/ui/hud/HudBottomView.h"
#include "game/ui/hud/MoneyBar.h"
#include "game/ui/loot/LootExplosion.h"
#include "game/ui/loot/LootType.h"

namespace game {
namespace {

// One remembered reference shared by Instance, which fills it, and OnContentChange, which empties
// it.
engine::Ref<HudManager>& Remembered() {
  static engine::Ref<HudManager> remembered;
  return remembered;
}

// A reward that names a box type does not count, even when it lists items. The ordered sequence
// does not apply this test.
bool CarriesItems(const RewardInfo* rewardInfo) {
  return rewardInfo != nullptr && !rewardInfo->RewardItems.empty() && rewardInfo->LumoBoxType == LumoBoxType::None;
}

// Clears the offset groups of a reward sequence that have not been cleared yet, when the
// sequence ends in any way: its routine frame going away runs this.
class OpenGroups {
 public:
  explicit OpenGroups(std::vector<int> groups) : _groups(std::move(groups)) {}
  // A copy would hold the same ids and clear them a second time.
  OpenGroups(const OpenGroups&) = delete;
  OpenGroups& operator=(const OpenGroups&) = delete;
  ~OpenGroups() {
    for (std::size_t i = 0; i < _groups.size(); ++i) {
      Clear(i);
    }
  }

  // An index past the end answers NO_GROUP_ID, as the list may be shorter than the items.
  int At(std::size_t index) const { return index < _groups.size() ? _groups[index] : CurrencyOffset::NO_GROUP_ID; }
  void Clear(std::size_t index) {
    if (index < _groups.size() && _groups[index] != CurrencyOffset::NO_GROUP_ID) {
      // The slot is emptied before the service is called, so a later Clear or the destructor skips
      // it. This matters because a cleared id can be handed out again to another reward.
      CurrencyOffsetService::Instance().ClearCurrencyOffset(std::exchange(_groups[index], CurrencyOffset::NO_GROUP_ID));
    }
  }

 private:
  std::vector<int> _groups;
};

}  // namespace

engine::Ref<HudManager> HudManager::Instance() {
  engine::Ref<HudManager>& remembered = Remembered();
  // The reference also tests false once the manager is destroyed, which leads to a new search. The
  // result can still be empty when no scene holds a manager.
  if (!remembered) {
    remembered = engine::FindInScenes<HudManager>();
  }
  return remembered;
}

// Offsets of the old content are cleared with events, and the next Instance call searches the
// scenes again.
void HudManager::OnContentChange() {
  CurrencyOffsetService::Instance().ClearAllCurrencyOffset();
  Remembered() = {};
}

void HudManager::CancelSelectBottomMenu() {
  if (_hudBottomView) {
    _hudBottomView->CancelSelectMenuButton();
  }
}

// Empty for a currency without a bar and for a bar that is not set, so callers test the result.
engine::Ref<HUDCurrencyBar> HudManager::BarOf(UserData::Currency currency) const {
  switch (currency) {
    case UserData::Currency::Cash: return engine::Ref<HUDCurrencyBar>(_moneyBar.Get());
    case UserData::Currency::Coins: return engine::Ref<HUDCurrencyBar>(_coinBar.Get());
    case UserData::Currency::Cola: return engine::Ref<HUDCurrencyBar>(_colaBar.Get());
    default: return {};
  }
}

// [Flights]

void HudManager::PlayLootCurrencyAnimation(UserData::Currency currency, double amount, const engine::Vector3& position,
                                           Finished finished, bool addCurrencyOffset, float delayTime) {
  const LootType* kind = LootType::GetCurrencyLootType(currency);
  int group = CurrencyOffset::NO_GROUP_ID;
  if (addCurrencyOffset) {
    // The amount is negated to hide a reward already in the balance: with 150 coins after a reward
    // of 50, the bar shows 100 during the flight and 150 once the group is cleared.
    group = CurrencyOffsetService::Instance().AddCurrencyOffset(currency, -amount, CurrencyOffset::NO_GROUP_ID);
  }
  // The group is cleared before the caller's callback, so a balance read there no longer carries
  // this offset. The id may be NO_GROUP_ID when none was free, and then there is nothing to clear.
  auto collected = [group, addCurrencyOffset, finished = std::move(finished)] {
    if (addCurrencyOffset && group != CurrencyOffset::NO_GROUP_ID) {
      CurrencyOffsetService::Instance().ClearCurrencyOffset(group);
    }
    if (finished) {
      finished();
    }
  };
  // The callback runs here by hand; otherwise the offset just added would stay and a caller
  // waiting for the end would wait for good.
  if (kind == nullptr) {
    engine::Log::Error("[HudManager] no loot kind for this currency; the reward shows at once");
    collected();
    return;
  }
  LootExplosion::Explode(*kind, amount, {position, ""}, nullptr, nullptr, std::move(collected), delayTime);
}

void HudManager::PlayLootBusinessCardAnimation(int businessId, int amount, const engine::Vector3& position, Finished finished) {
  if (const LootType* kind = LootType::BusinessCard()) {
    LootExplosion::Explode(*kind, BusinessCardAmountOrData{amount, businessId}, {position, ""}, nullptr, nullptr,
                           std::move(finished));
  } else if (finished) {
    // With no loot kind there is no flight, but the caller still learns that it is over.
    finished();
  }
}

void HudManager::PlayLootCharacterCardAnimation(int character, int amount, const engine::Vector3& position, Finished finished) {
  if (const LootType* kind = LootType::CharacterCard()) {
    LootExplosion::Explode(*kind, CharacterAmountOrData{amount, character}, {position, ""}, nullptr, nullptr,
                           std::move(finished));
  } else if (finished) {
    finished();
  }
}

void HudManager::PlayRewardAnim(PropType propType, int propId, const RewardItem::Amount& propAmount,
                                const engine::Vector3& position) {
  RewardItem item;
  item.PropType = propType;
  item.RewardId = propId;
  item.RewardAmount = propAmount;
  switch (propType) {
    case PropType::Character:
    // A whole character flies as a card. The cast in the currency case below relies on the id of a
    // currency reward being the currency's number.
    case PropType::CharacterCard: PlayLootCharacterCardAnimation(propId, item.AmountAsInt(), position, nullptr); break;
    case PropType::BusinessCard: PlayLootBusinessCardAnimation(propId, item.AmountAsInt(), position, nullptr); break;
    case PropType::Currency:
      // Opens its own offset group, since this path is given none by its caller.
      PlayLootCurrencyAnimation(static_cast<UserData::Currency>(propId), item.AmountAsDouble(), position, nullptr, true, 0);
      break;
    default: break;
  }
}

void HudManager::PlayRewardAnim(const RewardInfo* rewardInfo, const engine::Vector3& position) {
  if (!CarriesItems(rewardInfo)) {
    return;
  }
  // All items start at the same moment, without waiting for one another.
  for (const RewardItem& item : rewardInfo->RewardItems) {
    PlayRewardAnim(item.PropType, item.RewardId, item.RewardAmount, position);
  }
}

void HudManager::PlayRewardAnim(const RewardInfo* rewardInfo, const engine::Ref<engine::Transform>& animBeginTrans) {
  if (!CarriesItems(rewardInfo) || !animBeginTrans) {
    return;
  }
  for (const RewardItem& item : rewardInfo->RewardItems) {
    // A character itself (not its card) shows nothing when played from a transform.
    if (item.PropType != PropType::Character) {
      // The position is read for each item as its flight starts.
      PlayRewardAnim(item.PropType, item.RewardId, item.RewardAmount, animBeginTrans->position());
    }
  }
}

// [Ordered sequence]

void HudManager::PlayRewardAnimOrder(const RewardInfo* rewardInfo, std::vector<int> currencyOffsetIds,
                                     const engine::Vector3& position) {
  StartRewardSequence(rewardInfo, std::move(currencyOffsetIds), position, {});
}

void HudManager::PlayRewardAnimOrder(const RewardInfo* rewardInfo, std::vector<int> currencyOffsetIds,
                                     const engine::Ref<engine::Transform>& animBeginTrans) {
  // An empty transform is accepted; the flights then start from the default position passed beside
  // it.
  StartRewardSequence(rewardInfo, std::move(currencyOffsetIds), {}, animBeginTrans ? animBeginTrans : engine::Ref<engine::Transform>());
}

void HudManager::StartRewardSequence(const RewardInfo* rewardInfo, std::vector<int> groups, const engine::Vector3& position,
                                     const engine::Ref<engine::Transform>& beginTrans) {
  // An inactive manager starts no routine, so the groups are cleared here and the true balance
  // shows at once.
  if (rewardInfo == nullptr || rewardInfo->RewardItems.empty() || !isActive()) {
    OpenGroups dropped(std::move(groups));  // a sequence that never runs holds no offset
    return;
  }
  // Handles of finished sequences are dropped here, so the list does not grow with each reward.
  std::erase_if(_sequences, [](const engine::RoutineHandle& handle) { return !handle.isRunning(); });
  // The items are copied, so the caller's reward may go away while the sequence runs.
  _sequences.push_back(StartRoutine(RewardSequence(engine::Ref<HudManager>(this), rewardInfo->RewardItems, std::move(groups), position, beginTrans)));
}

// Parameters are taken by value because they live in the routine's frame across the waits;
// references could outlast what they point to.
engine::Routine HudManager::RewardSequence(engine::Ref<HudManager> self, std::vector<RewardItem> items, std::vector<int> groups,
                                           engine::Vector3 position, engine::Ref<engine::Transform> beginTrans) {
  // Owns the groups from the first step, so those not yet reached are also cleared if the routine
  // is stopped early.
  OpenGroups open(std::move(groups));
  // The manager is tested before each item, as it may have been destroyed while the last one
  // played.
  for (std::size_t i = 0; i < items.size() && self; ++i) {
    const RewardItem& item = items[i];
    // Read anew for each item, so a moving transform is followed. If it is destroyed on the way,
    // the fixed position takes over.
    const engine::Vector3 start = beginTrans ? beginTrans->position() : position;
    // The flag is shared with the callback, which may still fire after this routine and its locals
    // are gone.
    auto done = std::make_shared<bool>(false);
    self->PlayOrderedItem(item, start, [done] { *done = true; });
    // An item that finishes at once has set the flag already, so the next one starts in the same
    // frame.
    while (!*done) {
      co_await engine::NextFrame{};
    }
    // Group i belongs to item i, so the caller's list must follow the order of the items. For a
    // card and then coins with groups {-1, 5}, the card clears nothing and group 5 goes when the
    // coins have landed.
    open.Clear(i);
  }
}

void HudManager::PlayOrderedItem(const RewardItem& item, const engine::Vector3& position, Finished done) {
  // Cola is tested before the general currency case, because it is shown in a dialog here instead
  // of flying like the others.
  if (item.PropType == PropType::CharacterCard || item.PropType == PropType::BusinessCard || item.IsColaReward()) {
    DialogUtils::ShowBreakPointReward(item, position, std::move(done));
  } else if (item.PropType == PropType::Currency) {
    // No offset is added, because the caller's group for this item already hides the amount; a
    // second one would subtract it twice.
    PlayLootCurrencyAnimation(static_cast<UserData::Currency>(item.RewardId), item.AmountAsDouble(), position, std::move(done),
                              false, 0);
  } else {
    // Kinds with nothing to show must still report the end, or the sequence would wait on them
    // forever.
    done();
  }
}

// Stopping a sequence also ends its hold on the groups, so amounts not yet shown appear in the
// balance. Flights already started are not touched here.
void HudManager::StopRewardAnim() {
  if (!isActive()) {
    return;
  }
  for (const engine::RoutineHandle& handle : _sequences) {
    StopRoutine(handle);
  }
  _sequences.clear();
}

// Does nothing for a currency that has no bar.
void HudManager::PlayHudBarCollectAnimOnce(UserData::Currency currency) {
  if (engine::Ref<HUDCurrencyBar> bar = BarOf(currency)) {
    bar->PlayCollectAnimOnce();
  }
}

}  // namespace game
