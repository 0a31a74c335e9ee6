#include "game/screens/store/StoreScreen.h"

#include "game/core/TimerService.h"
#include "game/screens/lumobox/LumoBoxDialog.h"
#include "game/screens/store/NotEnoughCoinDialog.h"
#include "game/services/AudioService.h"
#include "game/services/ServiceContext.h"
#include "game/services/shop/ShopService.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/ToastDialog.h"
#include "game/ui/UIConfigService.h"
#include "game/ui/settings/AudioSetting.h"
#include "game/ui/settings/StoreSetting.h"

namespace game {

void StoreScreen::SetAnchor(const std::string& key, engine::Ref<engine::SceneObject> anchor) {
  _storeItems[key] = std::move(anchor);
}

void StoreScreen::CheckBox() {
  ShopService& shop = ShopService::Instance();
  UserData* user = ServiceContext::Player();
  const auto features = user ? user->FeatureSwitcher() : nullptr;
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
  if (row && box && !row->Box()) {
    row->Setup(*box, [this](CommonStoreBox& bought) { OnPurchaseStoreBox(bought); });
  }
}

engine::Ref<engine::SceneObject> StoreScreen::ShownAnchor(const std::string& key) const {
  const auto found = _storeItems.find(key);
  if (found == _storeItems.end() || !found->second || !found->second->activeInHierarchy()) {
    return {};
  }
  return found->second;
}

void StoreScreen::ScrollToKey(const std::string& key, Callback callback) {
  const engine::Ref<engine::SceneObject> anchor = ShownAnchor(key);
  if (!anchor || !_autoScroll) {
    if (callback) {
      callback();
    }
    return;
  }
  _autoScroll->ScrollToFrame(*anchor, std::move(callback));
}

void StoreScreen::ScrollToCoin() {
  if (ShownAnchor(key_coin)) {
    ScrollToKey(key_coin, {});
  }
}

void StoreScreen::ScrollToPayBox(Callback callback) {
  std::vector<engine::Ref<engine::Transform>> targets;
  for (const char* key : {key_goldbox, key_legendarybox}) {
    if (const engine::Ref<engine::SceneObject> anchor = ShownAnchor(key)) {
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
  if (!model.CanBuy()) {
    return;
  }
  if (model.CanAfford()) {
    model.Claim();
    return;
  }
  NotEnoughCoinDialog::ShowLackCoin();
}

void StoreScreen::OnPurchaseStoreBox(CommonStoreBox& box) {
  if (box.GetBoxType() != LumoBoxType::StoreFree) {
    ClaimStoreBox(box);
    return;
  }
  engine::Ref<StoreScreen> self = engine::Ref<StoreScreen>(this);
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
  ShopService::Instance().TryClaimLumoBox(
      box, [this](const std::shared_ptr<RewardInfo>& reward, std::function<void()> claim) {
        OnLumoBoxRewardConfirmed(reward, std::move(claim));
      });
}

void StoreScreen::OnLumoBoxRewardConfirmed(const std::shared_ptr<RewardInfo>& reward, std::function<void()> claim) {
  ScreenManager& screens = ScreenManager::Instance();
  if (screens.GetDialog<LumoBoxDialog>(DialogID_LumoBoxDialog)) {
    return;
  }
  screens.ShowDialogSync<LumoBoxDialog>(DialogID_LumoBoxDialog, true, false, [&](LumoBoxDialog& dialog) {
    dialog.Setup(reward, std::move(claim));
  });
}

}  // namespace game
