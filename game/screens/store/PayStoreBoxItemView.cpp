/*
 * Runs the store row of a box paid with coins, from the preview to the opening. Setup adds a head
 * for each known character the box may give. A click opens the preview dialog, whose confirm calls
 * OnBuyStoreBox; that opens a box already claimable, buys and opens an affordable one, or shows
 * the shortage message.
 */
#include "game/screens/store/PayStoreBoxItemView.h"

#include "engine/core/Log.h"
#include "engine/templates/Templates.h"
#include "game/economy/CharacterService.h"
#include "game/screens/lumobox/LumoBoxDialog.h"
#include "game/screens/store/LumoBoxPreviewDialog.h"
#include "game/screens/store/NotEnoughCoinDialog.h"
#include "game/screens/store/StoreTemplates.h"
#include "game/services/ServiceContext.h"
#include "game/services/shop/ShopService.h"
#include "game/ui/MiniLayoutGroup.h"
#include "game/ui/ScreenManager.h"

namespace game {

void PayStoreBoxItemView::Setup(CommonStoreBox& box, PurchaseCallback onPurchase) {
  StoreBoxItemView::Setup(box, std::move(onPurchase));
  for (const int id : ExistingCharacterIds()) {
    engine::Ref<engine::SceneObject> object =
        _characterPreviewRoot ? engine::Templates::Instantiate(StoreTemplates::SmallCharacterHeadPath, _characterPreviewRoot) : nullptr;
    if (engine::Ref<SmallCharacterHead> head = object ? object->GetComponent<SmallCharacterHead>() : nullptr) {
      head->StepUp(id, HeadSize, HeadSize, HeadIconScale, false);
      _smallCharacters.push_back(head);
    }
  }
  if (auto layout = _characterPreviewRoot ? _characterPreviewRoot->GetComponent<MiniHorizontalLayoutGroup>() : nullptr) {
    layout->ReComposition(true);
  }
  if (_contentPreviewBtn) {
    _contentPreviewBtn->onClick.Add([this] { OnContentPreviewBtnClick(); });
  }
}

void PayStoreBoxItemView::RefreshActionButtonState() {
  if (_box && _priceTMP) {
    _priceTMP->text = LumoBoxPreviewDialog::PriceText(*_box);
  }
}

std::vector<int> PayStoreBoxItemView::ExistingCharacterIds() const {
  std::vector<int> ids;
  const std::optional<ChanceOfGettingInfo> info = _box ? _box->ChanceOfGettingInfo() : std::nullopt;
  // With no box or no info the loop runs over an empty set. A std::set yields its ids in ascending
  // order without duplicates, so the same contents give the same order in Setup and Refresh.
  for (const int id : info ? info->ChanceOfGettingCharacterIds : std::set<int>{}) {
    if (CharacterService::Instance().FindCharacterById(id)) {
      ids.push_back(id);
    }
  }
  return ids;
}

void PayStoreBoxItemView::Refresh() {
  StoreBoxItemView::Refresh();
  const std::vector<int> ids = ExistingCharacterIds();
  // Heads and ids are paired by position and the loop stops at the shorter list: with 3 heads and
  // 4 ids, the fourth id gets no head.
  for (std::size_t k = 0; k < _smallCharacters.size() && k < ids.size(); ++k) {
    if (_smallCharacters[k]) {
      _smallCharacters[k]->StepUp(ids[k], HeadSize, HeadSize, HeadIconScale, false);
    }
  }
}

void PayStoreBoxItemView::OnContentPreviewBtnClick() {
  ScreenManager& screens = ScreenManager::Instance();
  if (!_box || screens.GetDialog<LumoBoxDialog>(DialogID_LumoBoxDialog)) {
    return;
  }
  if (screens.ShowDialogSync<LumoBoxPreviewDialog>(DialogID_LumoBoxPreviewDialog, true, false,
                                                   [this](LumoBoxPreviewDialog& preview) {
                                                     // Both lambdas use this row, so it has to stay alive
                                                     // until the preview's confirm has run.
                                                     preview.Setup(*_box, [this] { OnBuyStoreBox(); });
                                                   })) {
    engine::Log::Debug("[StoreScreen] the box preview is open");
  }
}

void PayStoreBoxItemView::OnBuyStoreBox() {
  if (!_box) {
    return;
  }
  if (_box->CanClaim()) {
    OpenBox();
    return;
  }
  UserData* user = ServiceContext::Player();
  if (user && user->CanAfford(UserData::Currency::Coins, _box->GetCoinsCost())) {
    // The box opens only if the purchase went through. A failed purchase ends here without the
    // shortage message, because the coins were enough.
    if (ShopService::Instance().PurchaseStoreBox(*_box)) {
      OpenBox();
    }
    return;
  }
  // Reached with too few coins, and also when there is no user data.
  NotEnoughCoinDialog::ShowLackCoin();
}

}  // namespace game
