#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/player/IUpgradeable.h"
#include "game/screens/character/UpgradeableSubscription.h"
#include "game/ui/ScreenItemBase.h"
#include "game/ui/UIButtonPro.h"
#include "game/ui/widgets/BusinessIcon.h"

namespace game {

class GalleryBusiness;

// One business of the gallery list: its level, its earnings, its two managers and the upgrade
// button with the cost, or the lock while the business card is locked.
class BusinessCardItem : public engine::Component, public ScreenItemBase {
 public:
  static constexpr const char* TemplatePath = "Prefabs/Screens/BusinessCardItem";
  static constexpr const char* IconBackgroundColorKey = "bg_business_card_businessicon";
  // The heads are drawn at 48 pixels; this fills the 80-pixel manager slots.
  static constexpr float HeadScale = 1.6f;

  engine::Ref<engine::Text> _name;
  engine::Ref<engine::Text> _cardLevel;
  engine::Ref<engine::Text> _cashPerSec;
  engine::Ref<engine::Image> _cashIconImage;
  engine::Ref<engine::Text> _cashPerRound;
  engine::Ref<engine::Text> _timePerRound;
  engine::Ref<engine::Text> _upgradeCost;
  engine::Ref<UIButtonPro> _upgradeBtn;
  engine::Ref<UIButtonPro> _viewAllBtn;
  engine::Ref<BusinessIcon> _businessIcon;
  engine::Ref<engine::SceneObject> _lockedBtn;
  engine::Ref<engine::Image> _character1;
  engine::Ref<engine::SceneObject> _character1Empty;
  engine::Ref<engine::Image> _character2;
  engine::Ref<engine::SceneObject> _character2Empty;
  engine::Ref<engine::Image> _businessIconBgImage;

  void Setup(GalleryBusiness& business, bool isInSeason);
  void Refresh() override;
  void RegisterCallback() override;
  void UnRegisterCallback() override;

  // -1 without a business.
  int BusinessId() const;
  GalleryBusiness* Business() const { return _business; }
  bool IsLocked() const { return isLocked; }
  bool IsInSeason() const { return isInSeason; }

  static void BuildTemplate(engine::SceneObject& root);

 protected:
  // Nothing calls into a card that is gone.
  void OnDestroy() override { UnRegisterCallback(); }

 private:
  void LoadUnlockedView();
  void LoadLockedView();
  void RefreshCharacter();
  void RefreshUnlockedView();
  void HandleUpgradePressed();
  void HandleViewAllPressed();
  void HandleUpgradePurchased(GalleryBusiness& business);
  void HandleBusinessUpgraded(IUpgradeable& item);

  GalleryBusiness* _business = nullptr;
  bool isLocked = false;
  bool isInSeason = false;
  UpgradeableSubscription _subscription;
};

}  // namespace game
