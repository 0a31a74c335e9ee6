/*
 * Meets goals for collecting cash, cards and cola by granting them outright, and the goal for
 * spending cola by granting it and then spending it. Each action counts its progress in added or
 * spent, and grants go through CheatWallet, apart from cards, which SimulatedBusiness adds.
 */
#include "game/debug/simulator/CurrencyActions.h"

#include "engine/core/StringFormat.h"
#include "game/core/FormatUtils.h"
#include "game/debug/simulator/CheatWallet.h"
#include "game/debug/simulator/SimulatedBusiness.h"
#include "game/debug/simulator/SimulationRecord.h"
#include "game/economy/BusinessService.h"
#include "game/economy/EconomyContext.h"
#include "game/player/UserData.h"

namespace game::Simulate {

CollectMoneyCheatAction::CollectMoneyCheatAction(double amount) : amount(amount) {
  SimulationRecord::Log(engine::Format("需要收集现金: {0}", FormatUtils::MoneyToString(amount, 2)));
}

void CollectMoneyCheatAction::Perform() {
  // Only the part not yet added is granted. A second run would pass 0, which GrantCash ignores.
  CheatWallet::GrantCash(amount - added);
  added = amount;
  SimulationRecord::Log(engine::Format("金钱已收集 {0}", FormatUtils::MoneyToString(added, 2)));
}

CollectCardCheatAction::CollectCardCheatAction(int count) : CollectCountCheatAction(count) {
  SimulationRecord::Log(engine::Format("需要收集卡片: {0}", count));
}

void CollectCardCheatAction::Perform() {
  const std::vector<GalleryBusiness*> cards = BusinessService::Instance().UnlockedGalleryBusinesses();
  if (!cards.empty()) {
    // All the cards go to the first unlocked gallery business. With none unlocked, nothing is
    // added and the count stays put.
    SimulatedBusiness::AddCards(*cards.front(), count);
    added += count;
  }
  SimulationRecord::Log(engine::Format("卡片已收集 {0}", added));
}

CollectColaCheatAction::CollectColaCheatAction(int count) : CollectCountCheatAction(count) {
  SimulationRecord::Log(engine::Format("需要收集可乐: {0}", count));
}

void CollectColaCheatAction::Perform() {
  CheatWallet::GrantCola(count);
  added += count;
  SimulationRecord::Log(engine::Format("可乐已收集 {0}", added));
}

SpendColaCheatAction::SpendColaCheatAction(int count) : count(count) {
  SimulationRecord::Log(engine::Format("需要消耗可乐 {0} ", count));
}

bool SpendColaCheatAction::Cheat() {
  UserData* user = EconomyContext::Current().userData;
  if (!user || spent >= count) {
    return false;
  }
  // Tops the cola up to count: with 10 to spend and 4 held, 6 are granted. A player with enough
  // gives zero or less, which GrantCola ignores.
  CheatWallet::GrantCola(count - user->Cola());
  return true;
}

void SpendColaCheatAction::Perform() {
  if (UserData* user = EconomyContext::Current().userData) {
    user->SpendCurrency(UserData::Currency::Cola, count);
    // The full count is spent in one go, so the next Cheat finds spent >= count and the step is
    // over.
    spent += count;
  }
  SimulationRecord::Log(engine::Format("可乐已消耗 {0}", spent));
}

}  // namespace game::Simulate
