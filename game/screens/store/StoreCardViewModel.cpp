/*
 * Turns one store item, a time skip, a cola pack or a coin pack, into what a card shows and into
 * its purchase. The item is a variant whose active alternative fixes the card type once, in the
 * constructor; looks are then picked by type from the store settings, and texts and amounts from
 * the item. Claim buys skips and colas with an immediate result, but coin packs through an answer
 * that comes back by callback. Rewards are animated through one handler shared by all cards, and
 * without a handler the purchase still works.
 */
#include "game/screens/store/StoreCardViewModel.h"

#include <array>

#include "engine/core/StringFormat.h"
#include "game/core/FormatUtils.h"
#include "game/economy/BusinessService.h"
#include "game/services/ServiceContext.h"
#include "game/services/shop/ShopService.h"
#include "game/ui/UIConfigService.h"
#include "game/ui/settings/StoreSetting.h"

namespace game {
namespace {

constexpr int HoursPerDay = 24;
constexpr float ColaLootDelaySeconds = 0.2f;

// One slot for all cards, created empty on first use. Each caller tests it before calling, because
// invoking an empty function would throw.
StoreCardViewModel::LootAnimation& LootSlot() {
  static StoreCardViewModel::LootAnimation slot;
  return slot;
}

StoreCardType TypeOf(const StoreCardViewModel::StoreItem& item) {
  // Relies on the variant listing its alternatives in the enum's order: time skip 0, cola 1, coin
  // 2. Reordering either one alone would give cards the wrong type.
  return static_cast<StoreCardType>(item.index());
}

// Tier names of the packs; any other tier has none.
std::string PackName(StoreCardType type, int tier) {
  static constexpr std::array<const char*, 6> CoinNames{"Tiny", "Small", "Medium", "Dencent", "Large", "Super"};
  static constexpr std::array<const char*, 3> ColaNames{"Small", "Decent", "Large"};
  const auto pick = [tier](const auto& names) -> std::string {
    // Tiers count from 1, so tier 3 reads index 2: "Medium" for coins, "Large" for colas. Tier 0,
    // or tier 4 for colas, gives an empty name.
    return tier >= 1 && tier <= static_cast<int>(names.size()) ? names[tier - 1] : "";
  };
  return type == StoreCardType::Coin ? pick(CoinNames) : pick(ColaNames);
}

// A skip of less than a day counts in hours, a longer one in whole days.
struct SkipDuration {
  int count;
  const char* unit;
};
SkipDuration DurationOf(int skipHours) {
  // 12 gives 12 "Hour", 24 gives 1 "Day" and 48 gives 2 "Day". The integer division drops leftover
  // hours, so 36 also reads as 1 "Day". The unit stays singular; callers add the "s".
  if (skipHours < HoursPerDay) {
    return {skipHours, "Hour"};
  }
  return {skipHours / HoursPerDay, "Day"};
}

// The value of the card's kind among the three.
template <class T>
T ByKind(StoreCardType type, T timeSkip, T cola, T coin) {
  switch (type) {
    case StoreCardType::TimeSkip: return timeSkip;
    case StoreCardType::Cola: return cola;
    case StoreCardType::Coin: return coin;
  }
  // Reached only by a value outside the enum, and gives the function a result on that path too.
  return coin;
}

std::shared_ptr<const StoreSetting> Store() { return UIConfigService::Instance().StoreSetting(); }

}  // namespace

// The type is read from storeItem because the parameter has already been moved from. Members are
// initialised in declaration order, so storeItem has to be declared before _cardType.
StoreCardViewModel::StoreCardViewModel(StoreItem item, engine::Ref<engine::Transform> lootTransform)
    : storeItem(std::move(item)), _cardType(TypeOf(storeItem)), _lootTransform(std::move(lootTransform)) {}

// Replaces the handler for every card, including those already built; an empty function turns the
// animations off.
void StoreCardViewModel::SetLootAnimation(LootAnimation animation) { LootSlot() = std::move(animation); }

const BaseStoreItem& StoreCardViewModel::Base() const {
  // The explicit return type makes the lambda return a reference to the base part of the stored
  // item rather than a sliced copy. The reference is valid as long as this model keeps its item.
  return std::visit([](const auto& item) -> const BaseStoreItem& { return item; }, storeItem);
}

StoreCardViewModel::Sprite StoreCardViewModel::cardBackground() const {
  const auto store = Store();
  return store ? ByKind(_cardType, store->TimeskipBackground(), store->ColaBackground(), store->CoinBackground()) : nullptr;
}

StoreCardViewModel::Sprite StoreCardViewModel::Icon() const {
  const auto store = Store();
  const int tier = Base().type;
  // All three getters run before ByKind chooses, so each is also called with tiers that belong to
  // the other kinds.
  return store ? ByKind(_cardType, store->GetTimeSkipIconByType(tier), store->GetEventColaIconByType(tier),
                        store->GetCoinIconByType(tier))
               : nullptr;
}

engine::Color StoreCardViewModel::TitleColor() const {
  const auto store = Store();
  return store ? ByKind(_cardType, store->TimeSkipTitleColor(), store->ColaTitleColor(), store->CoinTitleColor())
               : engine::Color::white();
}

engine::Color StoreCardViewModel::InnerLightColor() const {
  const auto store = Store();
  return store ? ByKind(_cardType, store->TimeSkipInnerLightColor(), store->ColaInnerLightColor(),
                        store->CoinInnerLightColor())
               : engine::Color::white();
}

engine::Color StoreCardViewModel::DetailColor() const {
  const auto store = Store();
  return store ? ByKind(_cardType, store->TimeSkipDetailColor(), store->ColaDetailColor(), store->CoinDetailColor())
               : engine::Color::white();
}

std::string StoreCardViewModel::ExtraDetail() const {
  // Only colas and coins are counted: 250 colas read "x250". A time skip gives "x0", which keeps
  // its cash sum, possibly larger than an int can hold, away from the cast.
  const int amount = _cardType == StoreCardType::TimeSkip ? 0 : static_cast<int>(Amount());
  return engine::Format("x{0}", amount);
}

std::string StoreCardViewModel::Title() const {
  if (const auto* skip = std::get_if<TimeSkipConsumable>(&storeItem)) {
    const SkipDuration duration = DurationOf(skip->skip_hours);
    // 4 hours read "Skip 4 Hours!" and 24 hours "Skip 1 Day".
    return engine::Format("Skip {0} {1}", duration.count, duration.unit) + (duration.count >= 2 ? "s!" : "");
  }
  return PackName(_cardType, Base().type) + " Pack";
}

std::string StoreCardViewModel::TimeDesc() const {
  const auto* skip = std::get_if<TimeSkipConsumable>(&storeItem);
  if (!skip) {
    return {};
  }
  const SkipDuration duration = DurationOf(skip->skip_hours);
  // 48 hours read "2 Days Later...".
  return engine::Format("{0} {1}{2} Later...", duration.count, duration.unit, duration.count < 2 ? "" : "s");
}

std::string StoreCardViewModel::Cost() const {
  // Only a coin pack is priced in real money; the other two cost coins.
  if (const auto* coins = std::get_if<CoinIAP>(&storeItem)) {
    return engine::Format("US ${0:0.##}", coins->price);
  }
  return engine::Format("<sprite=2> {0}", Base().need_coins);
}

double StoreCardViewModel::Amount() const {
  if (const auto* skip = std::get_if<TimeSkipConsumable>(&storeItem)) {
    // Income per second times the seconds skipped: at 50 per second, 2 hours give 50 * 2 * 3600 =
    // 360000. The income is read on each call, so the amount shown on a card can change between
    // refreshes.
    return BusinessService::Instance().BusinessesPerSecondRevenue() * skip->skip_hours * 3600.0;
  }
  if (const auto* cola = std::get_if<ColaConsumable>(&storeItem)) {
    return cola->reward_colas;
  }
  // Only the coin pack is left here; std::get would throw for any other alternative.
  return std::get<CoinIAP>(storeItem).reward_coins;
}

std::string StoreCardViewModel::PurchaseTip() const {
  switch (_cardType) {
    case StoreCardType::TimeSkip:
      return engine::Format("<size=80%><sprite=11></size>{0}", FormatUtils::MoneyToString(Amount(), 2));
    case StoreCardType::Cola:
      return engine::Format("<sprite=4></size><color=#292929>{0}</color>", std::get<ColaConsumable>(storeItem).reward_colas);
    case StoreCardType::Coin: return {};
  }
  return {};
}

bool StoreCardViewModel::CanAfford() const {
  // Real money is not a balance the game can check, so a coin pack always counts as affordable.
  if (_cardType == StoreCardType::Coin) {
    return true;
  }
  UserData* user = ServiceContext::Player();
  return user && user->CanAfford(UserData::Currency::Coins, Base().need_coins);
}

// With no income a time skip is worth 0 and cannot be bought; colas and coins have no such
// condition.
bool StoreCardViewModel::CanBuy() const { return _cardType != StoreCardType::TimeSkip || Amount() > 0; }

// True means bought for skips and colas, but only that the purchase has started for coins. The
// pending flag blocks a second claim until the store has answered.
bool StoreCardViewModel::Claim() {
  if (*_purchasePending || !CanBuy()) {
    return false;
  }
  ShopService& shop = ShopService::Instance();
  if (const auto* skip = std::get_if<TimeSkipConsumable>(&storeItem)) {
    if (!shop.BuyTimeSkipProp(*skip)) {
      return false;
    }
    OnClaimSuccess();
    return true;
  }
  if (const auto* cola = std::get_if<ColaConsumable>(&storeItem)) {
    if (!shop.BuyColas(*cola)) {
      return false;
    }
    OnClaimSuccess();
    return true;
  }
  *_purchasePending = true;
  // The answer may outlive the card; it then only ends the pending state.
  shop.PurchaseCoins(std::get<CoinIAP>(storeItem),
                     [pending = _purchasePending, amount = Amount(), from = LootPosition()](bool success) {
                       *pending = false;
                       // The lambda holds the shared flag and copies of the amount and position
                       // instead of this model, so it can run after the model is destroyed. The
                       // flag is reset first, whether or not the purchase succeeded.
                       if (success && amount > 0 && LootSlot()) {
                         LootSlot()(UserData::Currency::Coins, amount, from, 0.0f);
                       }
                     });
  return true;
}

engine::Vector3 StoreCardViewModel::LootPosition() const {
  // The transform may be unset or already gone; the loot then starts at the zero vector.
  return _lootTransform ? _lootTransform->position() : engine::Vector3{};
}

void StoreCardViewModel::OnClaimSuccess() const {
  const double amount = Amount();
  // The purchase is already complete here, so returning early skips only the animation.
  if (amount <= 0 || !LootSlot()) {
    return;
  }
  if (_cardType == StoreCardType::TimeSkip) {
    // Cash from a skip starts at the zero vector without delay, while colas leave from the card
    // after ColaLootDelaySeconds.
    LootSlot()(UserData::Currency::Cash, amount, engine::Vector3{}, 0.0f);
  } else {
    LootSlot()(UserData::Currency::Cola, amount, LootPosition(), ColaLootDelaySeconds);
  }
}

}  // namespace game
