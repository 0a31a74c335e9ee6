#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/core/ResourcesReferencePrefab.h"
#include "game/screens/store/StoreBoxItemView.h"
#include "game/screens/store/StoreCardViewModel.h"
#include "game/screens/store/StoreTradeCardItem.h"
#include "game/services/shop/StoreExchangeGallery.h"
#include "game/services/RewardInfo.h"
#include "game/ui/MiniLayoutGroup.h"
#include "game/ui/ScreenBase.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/ScrollViewAutoScroll.h"
#include "game/ui/UIButtonPro.h"

namespace game {

class StoreTitle;

// The store tab: its sections in a vertical list, built once and refreshed on every entry, with
// the scroll shortcuts that bring one section into view. It never credits anything itself: the
// shop and the claim actions it hands on do.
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
  // Gold-coin cards per row.
  static constexpr int CoinCardsPerRow = 3;
  static constexpr int TradeCardCount = 3;

  // Set by the view template.
  engine::Ref<engine::SceneObject> _root;
  ResourcesReferencePrefab _specialOfferPrefab;
  ResourcesReferencePrefab _subTitlePrefab;
  ResourcesReferencePrefab _cardTitlePrefab;
  ResourcesReferencePrefab _payStoreBoxPrefab;
  ResourcesReferencePrefab _freeStoreBoxPrefab;
  ResourcesReferencePrefab _storeItemRowPrefab;
  ResourcesReferencePrefab _lockedItemRowPrefab;
  ResourcesReferencePrefab _storeCardResourcesReferencePrefab;
  ResourcesReferencePrefab _characterCardResourcesReferencePrefab;
  engine::Ref<UIButtonPro> _closeBtn;
  engine::Ref<ScrollViewAutoScroll> _autoScroll;
  engine::Ref<MiniVerticalLayoutGroup> _miniVerticalLayoutGroup;

  engine::Ref<StoreBoxItemView> legendaryStoreItem;
  engine::Ref<StoreBoxItemView> goldStoreItem;
  engine::Ref<StoreBoxItemView> freeStoreItem;
  // The "Buy Boxes" subtitle.
  engine::Ref<engine::SceneObject> StoreBoxTitle;
  engine::Ref<engine::SceneObject> colaGroupRoot;
  engine::Ref<engine::SceneObject> colaTitle;
  engine::Ref<engine::SceneObject> timeSkipGroupRoot;
  engine::Ref<engine::SceneObject> timeSkipLockedRoot;
  engine::Ref<engine::SceneObject> timeSkipTitle;
  engine::Ref<engine::SceneObject> cardTradeTitle;
  engine::Ref<engine::SceneObject> cardTradeGroupRoot;
  std::vector<engine::Ref<StoreTradeCardItem>> tradeCardItems;
  // Raised after the trade cards were rebound; the open trade dialog follows it.
  engine::Event<StoreExchangeGallery&> OnExchangeCardInfoChanged;

  void Initialize() override;
  // The screen manager's store shortcut of the section's value brings that section into view.
  void OnStoreOpenedAt(std::string_view section);
  void OnScreenEnter() override;
  void OnScreenExit() override;
  void RegisterCallback() override;
  void UnRegisterCallback() override;

  // Binds the boxes, refreshes every section in creation order, and shows the time skips once a
  // business on the map collects by itself.
  void Refresh();
  void CloseStoreScreen();
  bool HasLoadStoreItems() const { return _hasLoadStoreItems; }

  // Section anchors by key.
  void SetAnchor(const std::string& key, engine::Ref<engine::SceneObject> anchor);
  engine::Ref<engine::SceneObject> Anchor(const std::string& key) const;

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
  // Trades the card for cola: done refreshes the trade cards; short of cola shows the shortage and
  // keeps the dialog; a card no longer offered shows so and closes the dialog.
  void OnExchangeCard(StoreGalleryCardInfo& card, DialogBase& dialog);
  // Shows the reward unless a box dialog is open, which keeps the box claimable.
  void OnLumoBoxRewardConfirmed(const std::shared_ptr<RewardInfo>& reward, std::function<void()> claim);

 protected:
  void OnDestroy() override;

 private:
  // [Build]
  void LoadStoreItems();
  engine::Ref<engine::SceneObject> Instantiate(const ResourcesReferencePrefab& prefab, const engine::Ref<engine::SceneObject>& parent);
  engine::Ref<StoreTitle> AddSubTitle(const std::string& subtitle, bool isTopItem);
  engine::Ref<StoreBoxItemView> AddBoxRow(const ResourcesReferencePrefab& prefab, const char* name, const char* key);
  engine::Ref<engine::SceneObject> AddCardRow();
  void AddStoreCard(const engine::Ref<engine::SceneObject>& row, StoreCardViewModel::StoreItem item, const std::string& name,
                    const char* key, bool first);
  void AddRefreshable(engine::Component& view);

  void RefreshTimeSkipLock();
  void CheckCardExchange();
  void RefreshStoreGalleryView();
  void OnStoreBoxOpened(CommonStoreBox& box);
  void BindRow(const engine::Ref<StoreBoxItemView>& row, CommonStoreBox* box);
  void ScrollToKey(const std::string& key, Callback callback);
  engine::Ref<engine::SceneObject> ShownAnchor(const std::string& key) const;
  void ClaimStoreBox(CommonStoreBox& box);
  static void OfferFreeBoxReminder();

  std::map<std::string, engine::Ref<engine::SceneObject>> _storeItems;
  // Every view refreshed on entry, in creation order.
  std::vector<engine::Ref<engine::Component>> _refreshables;
  bool _hasLoadStoreItems = false;
  StoreExchangeGallery* gallery = nullptr;
  bool _exchangeGalleryInited = false;
  engine::Event<CommonStoreBox&>::Token _boxOpenedToken = 0;
  engine::Ref<ScreenManager> _screens;
  engine::Event<const char*>::Token _storeOpenedToken = 0;
};

}  // namespace game
