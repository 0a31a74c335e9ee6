/*
 * Builds the business gallery from two lists, the current chapter's and the later ones', and
 * reacts when a business is upgraded. Initialize fetches the lists, PopulateItems turns them into
 * headed sections of cards, and the progress text counts over the same lists, so Initialize has to
 * come first. The cards are kept for lookup by business id, which scrolling uses. After an upgrade
 * the cards are refreshed first, then the bonus is shown on the map or in a dialog.
 */
#include "game/screens/business/BusinessScreen.h"

#include <algorithm>
#include <string>

#include "engine/templates/Templates.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "game/core/TaskManager.h"
#include "game/economy/BusinessService.h"
#include "game/economy/GalleryBusiness.h"
#include "game/map/MapEffects.h"
#include "game/screens/business/BusinessDivider.h"
#include "game/screens/character/GalleryBlocks.h"
#include "game/screens/character/NotInMapUpgradeResultDialog.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/UIConfigService.h"

namespace game {

// The lists are read here once and hold plain pointers to businesses the screen does not own. A
// change of chapter does not reach them until this runs again.
void BusinessScreen::Initialize() {
  ScreenBase::Initialize();
  GalleryBlocks::OnClick(_closeBtn.Get(), [] { ScreenManager::Instance().ShowScreen(ScreenID::Map, true); });
  BusinessService& businesses = BusinessService::Instance();
  _CurrentSeasonBusinesses = businesses.CurrentSeasonGalleryBusinesses();
  _FutureBusinesses = businesses.FutureSeasonGalleryBusinesses();
}

void BusinessScreen::PopulateItems() {
  if (!_listParent) {
    return;
  }
  AddSection(_CurrentSeasonBusinesses, true);
  AddSection(_FutureBusinesses, false);
  // Lays the new cards out right away, so their positions are settled before something scrolls to
  // them.
  if (engine::Ref<engine::RectTransform> rect = engine::RectTransform::Of(*_listParent)) {
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
  }
}

// Order matters: the header goes in before its cards, as the layout follows the order of creation.
// An empty list adds no header either.
void BusinessScreen::AddSection(const std::vector<GalleryBusiness*>& businesses, bool isInSeason) {
  if (businesses.empty()) {
    return;
  }
  if (engine::Ref<engine::SceneObject> header = engine::Templates::Instantiate(BusinessDivider::TemplatePath, _listParent)) {
    if (engine::Ref<BusinessDivider> divider = header->GetComponent<BusinessDivider>()) {
      isInSeason ? divider->SetupCurrentSeasonTitle() : divider->SetupFutureSeasonTitle();
    }
  }
  for (GalleryBusiness* business : businesses) {
    engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(BusinessCardItem::TemplatePath, _listParent);
    engine::Ref<BusinessCardItem> card = object ? object->GetComponent<BusinessCardItem>() : nullptr;
    if (!card) {
      continue;
    }
    // Set up before it joins the lists, so a card found there already has its business and id.
    card->Setup(*business, isInSeason);
    // The typed list serves the lookup by id; _items is the one inherited from the gallery base.
    mCardItems.push_back(card);
    _items.push_back(card.Get());
    object->SetName("BusinessCardItem_" + std::to_string(business->BusinessConfig().Id()));
  }
}

// The unlocked cards of the current chapter over every card of both sections.
void BusinessScreen::UpdateBusinessUnlockProgress() {
  if (!_titleCountText) {
    return;
  }
  const auto unlocked = std::count_if(_CurrentSeasonBusinesses.begin(), _CurrentSeasonBusinesses.end(),
                                      [](GalleryBusiness* business) { return business->IsUnlocked(); });
  _titleCountText->text = std::to_string(unlocked) + "/" + std::to_string(_CurrentSeasonBusinesses.size() + _FutureBusinesses.size());
}

// A caller may be waiting for scrollFinished, so it also runs when there is nothing to scroll to.
// On the normal path it is handed on to the scroll view.
void BusinessScreen::ScrollToBusiness(int businessId, std::function<void()> scrollFinished) {
  BusinessCardItem* card = GetBusinessCardItem(businessId);
  if (card == nullptr || !_scrollView) {
    if (scrollFinished) scrollFinished();
    return;
  }
  _scrollView->ScrollToFrame(card->sceneObject(), std::move(scrollFinished));
}

BusinessCardItem* BusinessScreen::GetBusinessCardItem(int businessId) const {
  for (const engine::Ref<BusinessCardItem>& card : mCardItems) {
    // Tests the reference first, as the list may hold cards that no longer exist.
    if (card && card->BusinessId() == businessId) {
      return card.Get();
    }
  }
  return nullptr;
}

// Takes notice of gallery businesses alone. The type is checked before the cast, and an item that
// claims the type but is another class is ignored as well.
void BusinessScreen::OnUpgradeableUpgraded(IUpgradeable& item) {
  auto* business = item.GetUpgradeableType() == UpgradeableType::Business ? dynamic_cast<GalleryBusiness*>(&item) : nullptr;
  if (business == nullptr) {
    return;
  }
  // Comes before the bonus checks, because an upgrade without a bonus to show still changes level
  // and cost on the cards.
  RefreshItems();
  if (!business->GetUpgradingBonusInfo()) {
    return;
  }
  const UpgradeBonusInfo info = *business->GetUpgradingBonusInfo();
  // A bonus with another kind of influence ends here, with the cards refreshed and nothing further
  // shown.
  if (info.InfluenceType != InfluenceType::AllBusiness && info.InfluenceType != InfluenceType::OneBusiness) {
    return;
  }
  ScreenManager& screens = ScreenManager::Instance();
  if (BusinessService::Instance().IsBusinessInMap(info.InfluenceBusinessId)) {
    // The map is brought up before the effect starts, so that the effect plays where the player is
    // looking.
    screens.ShowScreen(ScreenID::Map, true);
    TaskManager::CreateTask(MapEffects::PlayBusinessUpgradeEffect(info), TaskManager::UI_GROUP_ID)->Start();
    return;
  }
  // The set-up may run after this call returns: it keeps its own copy of the bonus.
  screens.ShowDialogAsync<NotInMapUpgradeResultDialog>(DialogID_NotInMapUpgradeResultDialog, false, false,
                                                       [info](NotInMapUpgradeResultDialog& dialog) {
                                                         dialog.Setup(info, UpgradeableType::Business);
                                                       });
}

}  // namespace game
