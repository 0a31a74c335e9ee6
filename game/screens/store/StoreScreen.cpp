/*
 * Builds the store's list of sections from prefabs and the remote config, then keeps it in step
 * with the shop. Initialize builds the list through LoadStoreItems, which also records what the
 * rest relies on: the views that Refresh walks and the anchors that the scroll shortcuts look up.
 * Refresh runs on entry and after a box dialog closes; it binds boxes and trade cards before it
 * refreshes the views, and lays out the list last. Purchases come in through the callbacks given
 * to cards and rows, and a box reward goes on to the box dialog together with its claim action.
 */
#include "game/screens/store/StoreScreen.h"

#include "engine/core/Log.h"
#include "engine/templates/Templates.h"
#include "engine/ui/RectTransform.h"
#include "game/core/TimerService.h"
#include "game/economy/BusinessService.h"
#include "game/online/backend/LumoConfigCache.h"
#include "game/player/PrefsHelper.h"
#include "game/screens/lumobox/LumoBoxDialog.h"
#include "game/screens/settings/NotificationConfirmDialog.h"
#include "game/screens/store/NotEnoughCoinDialog.h"
#include "game/screens/store/StoreBanner.h"
#include "game/screens/store/StoreCardItemView.h"
#include "game/screens/store/StoreTitle.h"
#include "game/services/AudioService.h"
#include "game/services/ServiceContext.h"
#include "game/services/shop/ShopService.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/ToastDialog.h"
#include "game/ui/UIConfigService.h"
#include "game/ui/settings/AudioSetting.h"
#include "game/ui/hud/HudManager.h"
#include "game/ui/settings/StoreSetting.h"

namespace game {

// [Build]

void StoreScreen::Initialize() {
  RefreshScreenBgColor();
  // The flag is set at the end of LoadStoreItems, so a call that found no _root leaves it false
  // and a later Initialize tries again.
  if (!_hasLoadStoreItems) {
    LoadStoreItems();
  }
  if (_closeBtn) {
    // Cleared first, so that a second Initialize does not leave two close handlers on the button.
    _closeBtn->onClick.Clear();
    _closeBtn->onClick.Add([this] { CloseStoreScreen(); });
  }
  // A set _screens also means the handler is already added, which keeps a repeated Initialize from
  // subscribing twice.
  if (!_screens) {
    _screens = engine::Ref<ScreenManager>(&ScreenManager::Instance());
    // A string_view must not be built from a null pointer, so a null section becomes empty text.
    _storeOpenedToken = _screens->onStoreOpenedAt.Add([this](const char* section) { OnStoreOpenedAt(section ? section : ""); });
  }
  // The cards fly what they bought into the HUD's bars.
  StoreCardViewModel::SetLootAnimation([](UserData::Currency currency, double amount, engine::Vector3 from, float delay) {
    // The HUD is looked up at the time of each fly rather than captured, so the static callback
    // keeps no reference to a HUD or to this screen.
    if (engine::Ref<HudManager> hud = HudManager::Instance()) {
      hud->PlayLootCurrencyAnimation(currency, amount, from, {}, true, delay);
    }
  });
}

void StoreScreen::OnDestroy() {
  // The handler captures this screen as a plain pointer, so it has to be removed before the screen
  // is gone. The manager may have gone first, hence the test.
  if (_screens) {
    _screens->onStoreOpenedAt.Remove(_storeOpenedToken);
  }
  ScreenBase::OnDestroy();
}

void StoreScreen::OnStoreOpenedAt(std::string_view section) {
  using Screens = ScreenManager;
  // The name is copied into the callback because a scroll can finish after the text behind the
  // view is gone.
  const Callback inView = [name = std::string(section)] { engine::Log::Debug("[StoreScreen] " + name + " in view"); };
  if (section == Screens::StoreAtFreeBox) {
    ScrollToFreeBox(inView);
  } else if (section == Screens::StoreAtGoldBox) {
    ScrollToGoldBox(inView);
  } else if (section == Screens::StoreAtPayBox) {
    ScrollToPayBox(inView);
  } else if (section == Screens::StoreAtTimeSkip) {
    ScrollToTimeSkip(inView);
  } else if (section == Screens::StoreAtCola) {
    ScrollToCola(inView);
  } else if (section == Screens::StoreAtCoin) {
    ScrollToCoin();
  }
}

engine::Ref<engine::SceneObject> StoreScreen::Instantiate(const ResourcesReferencePrefab& prefab,
                                                          const engine::Ref<engine::SceneObject>& parent) {
  // A prefab without a path gives null, and the callers then leave that part of the list out
  // instead of failing.
  return prefab.IsAssetPathAssigned() ? engine::Templates::Instantiate(prefab.path(), parent) : nullptr;
}

void StoreScreen::AddRefreshable(engine::Component& view) { _refreshables.emplace_back(&view); }

engine::Ref<StoreTitle> StoreScreen::AddSubTitle(const std::string& subtitle, bool isTopItem) {
  engine::Ref<engine::SceneObject> object = Instantiate(_subTitlePrefab, _root);
  // The title may be null, either because the prefab is unassigned or because it carries no
  // StoreTitle; callers test it before they keep its object.
  engine::Ref<StoreTitle> title = object ? object->GetComponent<StoreTitle>() : nullptr;
  if (title) {
    title->Setup(subtitle, isTopItem);
  }
  return title;
}

engine::Ref<StoreBoxItemView> StoreScreen::AddBoxRow(const ResourcesReferencePrefab& prefab, const char* name, const char* key) {
  engine::Ref<engine::SceneObject> object = Instantiate(prefab, _root);
  if (!object) {
    return {};
  }
  object->SetName(name);
  // The anchor is set before the row is looked up, so the section can be scrolled to even when the
  // object has no StoreBoxItemView.
  SetAnchor(key, object);
  engine::Ref<StoreBoxItemView> row = object->GetComponent<StoreBoxItemView>();
  if (row) {
    AddRefreshable(*row);
  }
  return row;
}

engine::Ref<engine::SceneObject> StoreScreen::AddCardRow() { return Instantiate(_storeItemRowPrefab, _root); }

void StoreScreen::AddStoreCard(const engine::Ref<engine::SceneObject>& row, StoreCardViewModel::StoreItem item,
                               const std::string& name, const char* key, bool first) {
  // A missing row, prefab or card component ends in the same null card, and the item is then
  // dropped without an entry in the refresh list.
  engine::Ref<engine::SceneObject> object = row ? Instantiate(_storeCardResourcesReferencePrefab, row) : nullptr;
  engine::Ref<StoreCardItemView> card = object ? object->GetComponent<StoreCardItemView>() : nullptr;
  if (!card) {
    return;
  }
  object->SetName(name);
  // The model gets the card's own transform along with the item, which ties the loot's start to
  // this card on the screen.
  auto model = std::make_shared<StoreCardViewModel>(std::move(item), object->GetComponent<engine::Transform>());
  card->Setup(std::move(model), [this](StoreCardViewModel& bought) { OnPurchaseStoreCard(bought); });
  AddRefreshable(*card);
  // Only the first card of a section becomes its anchor, so a shortcut such as the one for colas
  // leads to the start of the section and not to its last card.
  if (first) {
    SetAnchor(key, object);
  }
}

void StoreScreen::LoadStoreItems() {
  if (!_root) {
    return;
  }
  const LumoRemoteConfig& remote = LumoConfigCache::Instance().RemoteConfig();
  // Without a remote bonus config a default one stands in, so the loops below need no test for a
  // missing config. It is a local copy, and the cards take copies of its items.
  const LumoBonusConfig bonus = remote.bonus_config.value_or(LumoBonusConfig{});

  // The cola offer.
  if (engine::Ref<engine::SceneObject> banner = Instantiate(_specialOfferPrefab, _root)) {
    SetAnchor(key_specialoffer, banner);
    if (engine::Ref<StoreBanner> view = banner->GetComponent<StoreBanner>()) {
      AddRefreshable(*view);
    }
  }

  // The card trade, shown once the gallery exists.
  cardTradeTitle = Instantiate(_cardTitlePrefab, _root);
  cardTradeGroupRoot = AddCardRow();
  // Without a row there is nothing to hold the cards, so the loop ends at once and tradeCardItems
  // stays empty, which the code that walks it accepts.
  for (int i = 0; i < TradeCardCount && cardTradeGroupRoot; ++i) {
    engine::Ref<engine::SceneObject> object = Instantiate(_characterCardResourcesReferencePrefab, cardTradeGroupRoot);
    if (engine::Ref<StoreTradeCardItem> card = object ? object->GetComponent<StoreTradeCardItem>() : nullptr) {
      AddRefreshable(*card);
      // The cards are kept in creation order because RefreshStoreGalleryView pairs them with the
      // offers by index.
      tradeCardItems.push_back(card);
    }
  }
  if (auto layout = cardTradeGroupRoot ? cardTradeGroupRoot->GetComponent<MiniHorizontalLayoutGroup>() : nullptr) {
    // A row is laid out after its last card is added, and the vertical list after all its rows, at
    // the end of this method.
    layout->ReComposition(true);
  }

  // The boxes, bound in Refresh.
  if (engine::Ref<StoreTitle> boxes = AddSubTitle("Buy Boxes", true)) {
    StoreBoxTitle = engine::Ref<engine::SceneObject>(&boxes->sceneObject());
  }
  // The three rows start without a box. CheckBox hides them until one is bound, so a locked box
  // leaves no empty row behind.
  legendaryStoreItem = AddBoxRow(_payStoreBoxPrefab, "legendaryStoreItem", key_legendarybox);
  goldStoreItem = AddBoxRow(_payStoreBoxPrefab, "goldStoreItem", key_goldbox);
  freeStoreItem = AddBoxRow(_freeStoreBoxPrefab, "freeStoreItem", key_freebox);

  // Time skips, behind their locked row until a business collects by itself.
  if (engine::Ref<StoreTitle> title = AddSubTitle("Time Skip", false)) {
    timeSkipTitle = engine::Ref<engine::SceneObject>(&title->sceneObject());
  }
  // The locked row and the card row are both created here, and RefreshTimeSkipLock later shows
  // exactly one of them.
  timeSkipLockedRoot = Instantiate(_lockedItemRowPrefab, _root);
  timeSkipGroupRoot = AddCardRow();
  for (std::size_t i = 0; i < bonus.time_skip.size(); ++i) {
    AddStoreCard(timeSkipGroupRoot, bonus.time_skip[i], "_timeSkip" + std::to_string(i), key_timeskip, i == 0);
  }
  if (auto layout = timeSkipGroupRoot ? timeSkipGroupRoot->GetComponent<MiniHorizontalLayoutGroup>() : nullptr) {
    layout->ReComposition(true);
  }

  // Cola packs of the town in play.
  if (engine::Ref<StoreTitle> title = AddSubTitle("Colas", false)) {
    colaTitle = engine::Ref<engine::SceneObject>(&title->sceneObject());
  }
  colaGroupRoot = AddCardRow();
  const std::vector<ColaConsumable>* colas = bonus.buy_colas(ServiceContext::InEventTown());
  // The list for the town may be null, so it is tested before its size is read; the section then
  // keeps its title and an empty row.
  for (std::size_t i = 0; colas && i < colas->size(); ++i) {
    AddStoreCard(colaGroupRoot, (*colas)[i], "_cola" + std::to_string((*colas)[i].reward_colas), key_cola, i == 0);
  }
  if (auto layout = colaGroupRoot ? colaGroupRoot->GetComponent<MiniHorizontalLayoutGroup>() : nullptr) {
    layout->ReComposition(true);
  }

  // Gold coins, three to a row.
  AddSubTitle("Gold Coins", false);
  engine::Ref<engine::SceneObject> coinRow;
  for (std::size_t i = 0; i < bonus.buy_coins.size(); ++i) {
    // A new row starts at every third card: with seven packs, rows start at i = 0, 3 and 6.
    if (i % CoinCardsPerRow == 0) {
      coinRow = AddCardRow();
    }
    AddStoreCard(coinRow, bonus.buy_coins[i], "_coin" + std::to_string(bonus.buy_coins[i].reward_coins), key_coin, i == 0);
    // The row is complete after its third card or after the last pack. With seven packs that is i
    // = 2, 5 and 6, so the last row is laid out although it holds one card.
    const bool rowFull = (i + 1) % CoinCardsPerRow == 0 || i + 1 == bonus.buy_coins.size();
    if (auto layout = rowFull && coinRow ? coinRow->GetComponent<MiniHorizontalLayoutGroup>() : nullptr) {
      layout->ReComposition(true);
    }
  }

  _hasLoadStoreItems = true;
  if (_miniVerticalLayoutGroup) {
    _miniVerticalLayoutGroup->ReComposition(true);
  }
}

// [Entry and refresh]

void StoreScreen::OnScreenEnter() {
  Refresh();
  // After the refresh, whose shown and hidden sections change the list's height.
  if (_autoScroll) {
    _autoScroll->ReScrollViewToTopImmediately();
  }
  engine::Log::Debug("[StoreScreen] entered");
}

void StoreScreen::OnScreenExit() {
  ScreenBase::OnScreenExit();
  engine::Log::Debug("[StoreScreen] left");
}

void StoreScreen::RegisterCallback() {
  // Token 0 stands for not subscribed, so registering twice in a row adds one handler.
  if (_boxOpenedToken == 0) {
    _boxOpenedToken = ShopService::Instance().OnStoreBoxOpened.Add([this](CommonStoreBox& box) { OnStoreBoxOpened(box); });
  }
}

void StoreScreen::UnRegisterCallback() {
  if (_boxOpenedToken != 0) {
    ShopService::Instance().OnStoreBoxOpened.Remove(_boxOpenedToken);
    // Back to 0, so that the next RegisterCallback subscribes again.
    _boxOpenedToken = 0;
  }
}

// The order matters: boxes and trade cards are bound first, so the views refresh with their
// current data. The lock follows, and the list is laid out last because the steps before it switch
// whole rows on and off.
void StoreScreen::Refresh() {
  CheckBox();
  CheckCardExchange();
  for (const engine::Ref<engine::Component>& view : _refreshables) {
    // The list holds plain components, so the interface is found by a cast at run time. A view
    // without IRefreshable, or a reference that yields null, gives a null result and is skipped.
    if (auto* refreshable = dynamic_cast<IRefreshable*>(view.Get())) {
      refreshable->Refresh();
    }
  }
  RefreshTimeSkipLock();
  if (_miniVerticalLayoutGroup) {
    _miniVerticalLayoutGroup->ReComposition(true);
  }
}

void StoreScreen::CheckCardExchange() {
  gallery = ShopService::Instance().CreateExchangeGalleryIfNotExist();
  if (!gallery) {
    // Without a gallery the title and the cards are hidden together, and the next Refresh asks the
    // shop again.
    for (const engine::Ref<engine::SceneObject>& part : {cardTradeTitle, cardTradeGroupRoot}) {
      if (part) {
        part->SetActive(false);
      }
    }
    return;
  }
  // The cards are bound on every call, before the early return below; showing the section and
  // subscribing happen only the first time.
  RefreshStoreGalleryView();
  if (_exchangeGalleryInited) {
    return;
  }
  _exchangeGalleryInited = true;
  for (const engine::Ref<engine::SceneObject>& part : {cardTradeTitle, cardTradeGroupRoot}) {
    if (part) {
      part->SetActive(true);
    }
  }
  // Once, by reference: the gallery outlives the screen.
  gallery->OnStoreGalleryRefreshed.Add([self = engine::Ref<StoreScreen>(this)] {
    if (self) {
      self->RefreshStoreGalleryView();
    }
  });
}

void StoreScreen::RefreshStoreGalleryView() {
  if (!gallery) {
    return;
  }
  const auto& offered = gallery->StoreGalleryCardInfos();
  // Stops at the shorter of the two lists: with three cards and two offers, the third card is not
  // set up.
  for (std::size_t i = 0; i < tradeCardItems.size() && i < offered.size(); ++i) {
    if (tradeCardItems[i]) {
      tradeCardItems[i]->Setup(offered[i], [this](StoreGalleryCardInfo& card, DialogBase& dialog) { OnExchangeCard(card, dialog); });
    }
  }
  OnExchangeCardInfoChanged.Invoke(*gallery);
}

void StoreScreen::OnExchangeCard(StoreGalleryCardInfo& card, DialogBase& dialog) {
  if (!gallery) {
    return;
  }
  const auto store = UIConfigService::Instance().StoreSetting();
  // Used when no store setting is loaded. Both store and defaults live until the method returns,
  // so the reference below stays valid whichever one it names.
  const StoreSetting defaults;
  const StoreSetting& messages = store ? *store : defaults;
  switch (gallery->ExchangeCard(card)) {
    case StoreExchangeGallery::ExchangeResult::NotOffered:
      NotEnoughCoinDialog::ShowDialog(messages.IapInvalidMsg());
      dialog.Close();
      return;
    case StoreExchangeGallery::ExchangeResult::NotEnoughCola: NotEnoughCoinDialog::ShowDialog(messages.LackColaMsg()); return;
    case StoreExchangeGallery::ExchangeResult::Done:
      engine::Log::Debug("[StoreScreen] a card was traded");
      // All trade cards are refreshed, not just the traded one, and they keep their current offers
      // because Setup is not called here.
      for (const engine::Ref<StoreTradeCardItem>& item : tradeCardItems) {
        if (item) {
          item->Refresh();
        }
      }
      return;
  }
}

void StoreScreen::RefreshTimeSkipLock() {
  // One business with auto collect is enough. With no active business, or only null entries, the
  // section stays locked.
  bool unlocked = false;
  for (Business* business : BusinessService::Instance().ActiveBusinessesInMap()) {
    unlocked = unlocked || (business && business->hasAutoCollect());
  }
  if (timeSkipGroupRoot) {
    timeSkipGroupRoot->SetActive(unlocked);
  }
  if (timeSkipLockedRoot) {
    timeSkipLockedRoot->SetActive(!unlocked);
  }
}

void StoreScreen::CloseStoreScreen() { ScreenManager::Instance().ShowScreen(ScreenID::Map, true); }

void StoreScreen::OnStoreBoxOpened(CommonStoreBox& box) {
  // Other boxes, the free one among them, have no effect here. Opening either paid box refreshes
  // both paid rows.
  if (box.GetBoxType() != LumoBoxType::StoreLegendary && box.GetBoxType() != LumoBoxType::StoreGold) {
    return;
  }
  for (const engine::Ref<StoreBoxItemView>& row : {goldStoreItem, legendaryStoreItem}) {
    if (row) {
      row->Refresh();
    }
  }
}

// [Sections]

void StoreScreen::SetAnchor(const std::string& key, engine::Ref<engine::SceneObject> anchor) {
  // A key that is already present gets the new anchor in place of the old one.
  _storeItems[key] = std::move(anchor);
}

engine::Ref<engine::SceneObject> StoreScreen::Anchor(const std::string& key) const {
  const auto found = _storeItems.find(key);
  // An unknown key gives null. A plain lookup is used because operator[] would add an empty entry
  // and cannot be called on a const map.
  return found == _storeItems.end() ? nullptr : found->second;
}

void StoreScreen::CheckBox() {
  ShopService& shop = ShopService::Instance();
  UserData* user = ServiceContext::Player();
  const auto features = user ? user->FeatureSwitcher() : nullptr;
  // The shop is asked to create a box only once its feature is unlocked. Without a player there
  // are no features, so nothing new is bound, but the loop below still sets which rows are shown.
  if (features && features->IsLegendaryBoxUnlocked()) {
    BindRow(legendaryStoreItem, shop.CreateLegendaryBoxIfNotExist());
  }
  if (features && features->IsGoldBoxUnlocked()) {
    BindRow(goldStoreItem, shop.CreateGoldBoxIfNotExist());
  }
  if (features && features->IsFreeBoxUnlocked()) {
    BindRow(freeStoreItem, shop.CreateFreeBoxIfNotExist());
  }
  bool anyShown = false;
  for (const engine::Ref<StoreBoxItemView>& row : {legendaryStoreItem, goldStoreItem, freeStoreItem}) {
    if (row) {
      // Shown or hidden by what the row holds and not by the switches above, so a row bound on an
      // earlier refresh stays visible.
      const bool bound = row->Box() != nullptr;
      row->sceneObject().SetActive(bound);
      anyShown = anyShown || bound;
    }
  }
  if (StoreBoxTitle) {
    StoreBoxTitle->SetActive(anyShown);
  }
}

void StoreScreen::BindRow(const engine::Ref<StoreBoxItemView>& row, CommonStoreBox* box) {
  // A row that already has a box is left alone. Refresh comes here on each entry, and without this
  // test it would set up the same row again every time.
  if (row && box && !row->Box()) {
    row->Setup(*box, [this](CommonStoreBox& bought) { OnPurchaseStoreBox(bought); });
  }
}

engine::Ref<engine::SceneObject> StoreScreen::ShownAnchor(const std::string& key) const {
  engine::Ref<engine::SceneObject> anchor = Anchor(key);
  // The whole chain of parents counts: while time skips are locked, the first card may be active
  // itself, but its row is hidden, so there is nothing to scroll to.
  return anchor && anchor->activeInHierarchy() ? anchor : nullptr;
}

void StoreScreen::ScrollToKey(const std::string& key, Callback callback) {
  const engine::Ref<engine::SceneObject> anchor = ShownAnchor(key);
  if (!anchor || !_autoScroll) {
    // The callback runs at once when there is nothing to scroll, so a caller that waits for it is
    // not left hanging.
    if (callback) {
      callback();
    }
    return;
  }
  _autoScroll->ScrollToFrame(*anchor, std::move(callback));
}

void StoreScreen::ScrollToCoin() {
  // Tested here as well, because ScrollToKey would run the callback and log the section as in view
  // even while it is hidden.
  if (ShownAnchor(key_coin)) {
    ScrollToKey(key_coin, [] { engine::Log::Debug(std::string("[StoreScreen] ") + ScreenManager::StoreAtCoin + " in view"); });
  }
}

void StoreScreen::ScrollToPayBox(Callback callback) {
  std::vector<engine::Ref<engine::Transform>> targets;
  for (const char* key : {key_goldbox, key_legendarybox}) {
    if (const engine::Ref<engine::SceneObject> anchor = ShownAnchor(key)) {
      // Holds one target or two. With only the gold row shown, the scroll goes to that row alone.
      targets.push_back(anchor->GetComponent<engine::Transform>());
    }
  }
  // Neither row is shown: nothing to centre.
  if (targets.empty() || !_autoScroll) {
    if (callback) {
      callback();
    }
    return;
  }
  _autoScroll->ScrollToEnterFrame(std::move(callback), targets);
}

void StoreScreen::OnPurchaseStoreCard(StoreCardViewModel& model) {
  if (const auto audio = UIConfigService::Instance().AudioSetting()) {
    AudioService::Instance().PlaySound(audio->ButtonClick(), 1.0f);
  }
  // Tested before the coins, so a card that is not for sale does not lead to a message about
  // missing coins.
  if (!model.CanBuy()) {
    return;
  }
  if (model.CanAfford()) {
    // Claim can still refuse, for instance while an earlier purchase of this card is pending, so
    // the log line depends on its result.
    if (model.Claim()) {
      engine::Log::Debug("[StoreScreen] the " + model.Title() + " went to the shop");
    }
    return;
  }
  NotEnoughCoinDialog::ShowLackCoin();
}

void StoreScreen::OnPurchaseStoreBox(CommonStoreBox& box) {
  // Only the free box waits for the check of the local time; the paid boxes go straight to the
  // claim.
  if (box.GetBoxType() != LumoBoxType::StoreFree) {
    ClaimStoreBox(box);
    return;
  }
  engine::Ref<StoreScreen> self = engine::Ref<StoreScreen>(this);
  // The answer may come after the screen is gone, so the screen is held by a reference that is
  // tested first. The box is captured by plain reference and has to stay alive until the answer.
  TimerService::Instance().IsVaildLocalTime([self, &box](bool valid) {
    if (!self) {
      return;
    }
    if (!valid) {
      ToastDialog::ShowToast("ERROR", "Error contacting the server. Please try again later.", "Ok");
      return;
    }
    self->ClaimStoreBox(box);
  });
}

void StoreScreen::ClaimStoreBox(CommonStoreBox& box) {
  // Nothing is shown here. The shop hands back the reward and a claim action, and both travel on
  // to the box dialog.
  ShopService::Instance().TryClaimLumoBox(
      box, [this](const std::shared_ptr<RewardInfo>& reward, std::function<void()> claim) {
        OnLumoBoxRewardConfirmed(reward, std::move(claim));
      });
}

void StoreScreen::OfferFreeBoxReminder() {
  UserData* user = ServiceContext::Player();
  // Without a player, or with notifications already on, there is nothing to remind of.
  if (!user || user->SettingSwicher()->NotificationOn()) {
    return;
  }
  ScreenManager::Instance().ShowDialogSync<NotificationConfirmDialog>(
      DialogId_NotificationConfirmDialog, true, false,
      [](NotificationConfirmDialog& reminder) { reminder.SetUp(NotificationConfirmDialog::NotificationRemindType::FreeBox); });
}

void StoreScreen::OnLumoBoxRewardConfirmed(const std::shared_ptr<RewardInfo>& reward, std::function<void()> claim) {
  ScreenManager& screens = ScreenManager::Instance();
  // Returning here drops the claim action without running it.
  if (screens.GetDialog<LumoBoxDialog>(DialogID_LumoBoxDialog)) {
    return;
  }
  engine::Log::Debug("[StoreScreen] a box reward goes to the box dialog");
  engine::Ref<StoreScreen> self(this);
  // The setup function takes reward and claim by reference, so it has to run before this method
  // returns. The handlers added inside it run later, and for that reason they capture the screen
  // by reference object or nothing at all.
  screens.ShowDialogSync<LumoBoxDialog>(DialogID_LumoBoxDialog, true, false, [&](LumoBoxDialog& dialog) {
    dialog.Setup(reward, std::move(claim));
    dialog.onClosed.Add([self](DialogBase&) {
      // The player may have left the store while the dialog was open. In that case the refresh is
      // skipped, as OnScreenEnter does one on the next visit.
      if (self && ScreenManager::Instance().currentScreenID == ScreenID::Store) {
        self->Refresh();
      }
    });
    // The first store box of the device offers the reminder while notifications are off.
    PrefsHelper& prefs = PrefsHelper::Instance();
    if (prefs.IsFirstFreeBoxNotify()) {
      // The reminder waits until the dialog has closed, so the two do not overlap. The flag is
      // cleared right away, so it is used up even if OfferFreeBoxReminder then finds notifications
      // on.
      dialog.onClosed.Add([](DialogBase&) { OfferFreeBoxReminder(); });
      prefs.SetIsFirstFreeBoxNotify(false);
    }
  });
}

}  // namespace game
