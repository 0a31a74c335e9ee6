#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/screens/store/StoreBoxItemView.h"
#include "game/screens/store/StoreCardViewModel.h"
#include "game/services/RewardInfo.h"
#include "game/ui/ScreenBase.h"
#include "game/ui/ScrollViewAutoScroll.h"

namespace game {

// The store tab: its sections in a vertical list, refreshed on every entry, with the scroll
// shortcuts that bring one section into view. It never credits anything itself: the shop and
// the claim actions it hands on do.
class StoreScreen : public ScreenBase {
 public:
  using Callback = std::function<void()>;

  static constexpr const char* key_specialoffer = "specialoffer";
  static constexpr const char* key_legendarybox = "legendarybox";
  static constexpr const char* key_goldbox = "goldbox";
  static constexpr const char* key_freebox = "freebox";
  static constexpr const char* key_timeskip = "timeskip";
  static constexpr const char* key_cola = "cola";
  static constexpr const char* key_coin = "coin";

  engine::Ref<ScrollViewAutoScroll> _autoScroll;
  engine::Ref<StoreBoxItemView> legendaryStoreItem;
  engine::Ref<StoreBoxItemView> goldStoreItem;
  engine::Ref<StoreBoxItemView> freeStoreItem;
  // The "Buy Boxes" subtitle.
  engine::Ref<engine::SceneObject> StoreBoxTitle;

  // Section anchors by key.
  void SetAnchor(const std::string& key, engine::Ref<engine::SceneObject> anchor);

  // Binds each unlocked box to its row; a row is shown exactly when bound, the subtitle when
  // any row is.
  void CheckBox();

  void ScrollToFreeBox(Callback callback = {}) { ScrollToKey(key_freebox, std::move(callback)); }
  void ScrollToGoldBox(Callback callback = {}) { ScrollToKey(key_goldbox, std::move(callback)); }
  void ScrollToTimeSkip(Callback callback = {}) { ScrollToKey(key_timeskip, std::move(callback)); }
  void ScrollToCola(Callback callback = {}) { ScrollToKey(key_cola, std::move(callback)); }
  void ScrollToCoin();
  // The middle of the gold and legendary rows that are shown; the callback at once without any.
  void ScrollToPayBox(Callback callback = {});

  // Buys the card when the coins cover it, else shows the shortage; a card that cannot be bought
  // at all (a time skip worth nothing) does nothing.
  void OnPurchaseStoreCard(StoreCardViewModel& model);
  void OnPurchaseStoreBox(CommonStoreBox& box);
  // Shows the reward unless a box dialog is open, which keeps the box claimable.
  void OnLumoBoxRewardConfirmed(const std::shared_ptr<RewardInfo>& reward, std::function<void()> claim);

 private:
  void BindRow(const engine::Ref<StoreBoxItemView>& row, CommonStoreBox* box);
  void ScrollToKey(const std::string& key, Callback callback);
  engine::Ref<engine::SceneObject> ShownAnchor(const std::string& key) const;
  void ClaimStoreBox(CommonStoreBox& box);

  std::map<std::string, engine::Ref<engine::SceneObject>> _storeItems;
};

}  // namespace game
