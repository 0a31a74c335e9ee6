#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "engine/core/Event.h"
#include "game/core/Singleton.h"
#include "game/player/UserData.h"
#include "game/ui/hud/CurrencyOffset.h"

namespace game {

// The display offsets of the rewards in flight, in numbered groups. The HUD bars, the business
// sites and the wallet's affordability test read them, so that an amount still in the air can be
// neither seen nor spent. The caller keeps a group's id and clears the group when its flight ends.
class CurrencyOffsetService : public Singleton<CurrencyOffsetService> {
 public:
  // Start-up, the last service step: answers the wallet's offset question and resets on a season move.
  void Initialize(UserData& userData);

  // existingGroupId NO_GROUP_ID opens a new group. Answers the group's id, or NO_GROUP_ID when
  // every id is in use.
  int AddCurrencyOffset(UserData::Currency currency, double amount, int existingGroupId);
  // Nothing, and no event, when no group has that id.
  void ClearCurrencyOffset(int groupId);
  // Removes the listed open groups, then raises the event once with the currency.
  void ClearCurrencyOffset(UserData::Currency currency, std::span<const int> groupIds);
  void ClearCurrencyOffset(UserData::Currency currency, std::initializer_list<int> groupIds) {
    ClearCurrencyOffset(currency, std::span<const int>(groupIds.begin(), groupIds.size()));
  }
  void ClearAllCurrencyOffset();
  double GetCurrencyOffset(UserData::Currency currency) const;

  // A season move: ids restart at 0, every group goes without an event.
  void HandleAscensionStarted();

  engine::Event<UserData::Currency> onCurrencyOffsetChanged;

 private:
  CurrencyOffset* FindGroup(int groupId);
  const CurrencyOffset* FindGroup(int groupId) const;
  CurrencyOffset& TakePooledRecord();
  bool IsIdInUse(int groupId) const;
  int NextFreeGroupId();
  void RetireOpenIds();
  void ForgetRetiredId(int groupId);

  int _currencyOffsetsGroupId = CurrencyOffset::MIN_GROUP_ID;
  // Open groups and, with no group id, the cleared records kept for reuse: steady collecting
  // allocates nothing.
  std::vector<CurrencyOffset> _currencyOffsets;
  // Ids of groups dropped by a reset while their flights may still hold them: never handed out
  // again until their late clear arrives, so that clear cannot remove another group.
  std::vector<int> _retiredGroupIds;
  UserData* _userData = nullptr;
  engine::Event<>::Token _ascensionToken = 0;
};

}  // namespace game
