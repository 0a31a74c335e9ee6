#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/player/IUpgradeable.h"
#include "game/screens/business/BusinessCardItem.h"
#include "game/screens/character/GalleryScreen.h"
#include "game/ui/UIButtonPro.h"

namespace game {

class GalleryBusiness;

// The business gallery tab: the businesses of the current chapter, then those of the others,
// each as a card with its level, earnings, managers and upgrade. An upgrade shows on the map,
// or in the result dialog when the business is not there.
class BusinessScreen : public GalleryScreen {
 public:
  engine::Ref<UIButtonPro> _closeBtn;
  engine::Ref<engine::Text> _titleCountText;
  engine::Ref<engine::SceneObject> _listParent;

  void Initialize() override;

  // Brings the business's card into the middle; without a card scrollFinished runs at once.
  void ScrollToBusiness(int businessId, std::function<void()> scrollFinished);
  BusinessCardItem* GetBusinessCardItem(int businessId) const;
  const std::vector<engine::Ref<BusinessCardItem>>& CardItems() const { return mCardItems; }

  static void BuildTemplate(engine::SceneObject& root);
  // The screen's, its card's, its header's and the managers' row templates.
  static void RegisterTemplates();

 protected:
  void PopulateItems() override;
  void OnItemsRefreshed() override { UpdateBusinessUnlockProgress(); }
  void OnUpgradeableUpgraded(IUpgradeable& item) override;

 private:
  void AddSection(const std::vector<GalleryBusiness*>& businesses, bool isInSeason);
  void UpdateBusinessUnlockProgress();

  std::vector<GalleryBusiness*> _CurrentSeasonBusinesses;
  std::vector<GalleryBusiness*> _FutureBusinesses;
  std::vector<engine::Ref<BusinessCardItem>> mCardItems;
};

}  // namespace game
