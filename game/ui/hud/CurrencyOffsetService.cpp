/*
 * Keeps signed display amounts in numbered groups and sums the open ones per currency. Adding
 * opens a group or grows an existing one, and clearing turns its record back into a pooled one;
 * both raise the change event so that listeners can read the new sum. Ids come from a wrapping
 * counter that skips open and retired ids. A season move empties the list but remembers the open
 * ids until their holders report back.
 */
#include "game/ui/hud/CurrencyOffsetService.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

namespace game {

// Calling this again first detaches from the former player data, which must still be alive then.
// The wallet's hook looks the service up on each call and captures nothing.
void CurrencyOffsetService::Initialize(UserData& userData) {
  if (_userData) {
    _userData->OnAscensionStarted.Remove(_ascensionToken);
  }
  _userData = &userData;
  _ascensionToken = userData.OnAscensionStarted.Add([this] { HandleAscensionStarted(); });
  UserData::Services().currencyOffset = [](std::int32_t currency) {
    return CurrencyOffsetService::Instance().GetCurrencyOffset(static_cast<UserData::Currency>(currency));
  };
}

int CurrencyOffsetService::AddCurrencyOffset(UserData::Currency currency, double amount, int existingGroupId) {
  int groupId = existingGroupId;
  // Three cases follow: a new group, an open group that grows, and an id whose group is gone and
  // is opened again under the same number.
  if (existingGroupId == CurrencyOffset::NO_GROUP_ID) {
    groupId = NextFreeGroupId();
    if (groupId == CurrencyOffset::NO_GROUP_ID) {
      engine::Log::Error("[CurrencyOffsetService] every group id is in use; the offset is not shown");
      return CurrencyOffset::NO_GROUP_ID;
    }
    TakePooledRecord().Set(currency, amount, groupId);
  } else if (CurrencyOffset* group = FindGroup(existingGroupId)) {
    // The group keeps the currency it was opened with, so the caller has to pass that same
    // currency for the event to reach the right listeners.
    group->AddAmount(amount);
  } else {
    // The id belongs to an open group again. Left in the retired list, it would stay blocked after
    // that group is cleared, because clearing an open group does not touch the list.
    ForgetRetiredId(existingGroupId);
    TakePooledRecord().Set(currency, amount, existingGroupId);
  }
  onCurrencyOffsetChanged.Invoke(currency);
  return groupId;
}

void CurrencyOffsetService::ClearCurrencyOffset(int groupId) {
  if (const CurrencyOffset* group = FindGroup(groupId)) {
    // The currency is read before the record is cleared, since Clear resets it to None and the
    // event has to name the old one.
    ClearCurrencyOffset(group->CurrencyType(), {groupId});
  } else {
    ForgetRetiredId(groupId);
  }
}

void CurrencyOffsetService::ClearCurrencyOffset(UserData::Currency currency, std::span<const int> groupIds) {
  for (const int groupId : groupIds) {
    if (CurrencyOffset* group = FindGroup(groupId)) {
      group->Clear();
    } else {
      ForgetRetiredId(groupId);
    }
  }
  onCurrencyOffsetChanged.Invoke(currency);
}

// Records stay in the list as pooled ones, and the listeners of each currency listed below are
// told to redraw.
void CurrencyOffsetService::ClearAllCurrencyOffset() {
  for (CurrencyOffset& record : _currencyOffsets) {
    record.Clear();
  }
  for (const auto currency : {UserData::Currency::None, UserData::Currency::Cash, UserData::Currency::Coins,
                              UserData::Currency::Cola, UserData::Currency::USD}) {
    onCurrencyOffsetChanged.Invoke(currency);
  }
}

double CurrencyOffsetService::GetCurrencyOffset(UserData::Currency currency) const {
  double sum = 0;
  for (const CurrencyOffset& record : _currencyOffsets) {
    if (!record.IsPooled() && record.CurrencyType() == currency) {
      sum += record.Amount();
    }
  }
  return sum;
}

void CurrencyOffsetService::HandleAscensionStarted() {
  // The ids have to be collected before the list is emptied. With groups 0 and 1 open, the counter
  // returns to 0 but the next new group gets 2, until a late clear frees 0 or 1.
  RetireOpenIds();
  _currencyOffsetsGroupId = CurrencyOffset::MIN_GROUP_ID;
  _currencyOffsets.clear();
}

CurrencyOffset* CurrencyOffsetService::FindGroup(int groupId) {
  return const_cast<CurrencyOffset*>(std::as_const(*this).FindGroup(groupId));
}

const CurrencyOffset* CurrencyOffsetService::FindGroup(int groupId) const {
  // Pooled records carry NO_GROUP_ID too, so searching for it would return a cleared record as if
  // it were an open group.
  if (groupId == CurrencyOffset::NO_GROUP_ID) {
    return nullptr;
  }
  const auto found = std::find_if(_currencyOffsets.begin(), _currencyOffsets.end(),
                                  [groupId](const CurrencyOffset& record) { return record.GroupId() == groupId; });
  return found == _currencyOffsets.end() ? nullptr : &*found;
}

// The reference holds only until the list next grows, so callers fill the record at once.
CurrencyOffset& CurrencyOffsetService::TakePooledRecord() {
  const auto pooled = std::find_if(_currencyOffsets.begin(), _currencyOffsets.end(),
                                   [](const CurrencyOffset& record) { return record.IsPooled(); });
  return pooled != _currencyOffsets.end() ? *pooled : _currencyOffsets.emplace_back();
}

bool CurrencyOffsetService::IsIdInUse(int groupId) const {
  return FindGroup(groupId) != nullptr ||
         std::find(_retiredGroupIds.begin(), _retiredGroupIds.end(), groupId) != _retiredGroupIds.end();
}

int CurrencyOffsetService::NextFreeGroupId() {
  // One full round over the ids 0 to 65535. The counter moves on even past a taken id, and after
  // 65535 it wraps to 0, so a freed id is not reused straight away.
  for (int tries = 0; tries < CurrencyOffset::MAX_GROUP_ID; ++tries) {
    const int candidate = _currencyOffsetsGroupId;
    _currencyOffsetsGroupId = candidate + 1 == CurrencyOffset::MAX_GROUP_ID ? CurrencyOffset::MIN_GROUP_ID : candidate + 1;
    if (!IsIdInUse(candidate)) {
      return candidate;
    }
  }
  return CurrencyOffset::NO_GROUP_ID;
}

void CurrencyOffsetService::RetireOpenIds() {
  for (const CurrencyOffset& record : _currencyOffsets) {
    if (!record.IsPooled()) {
      _retiredGroupIds.push_back(record.GroupId());
    }
  }
}

void CurrencyOffsetService::ForgetRetiredId(int groupId) { std::erase(_retiredGroupIds, groupId); }

}  // namespace game
