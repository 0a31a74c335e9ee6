#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/DateTime.h"
#include "game/core/ResourcesReferencePrefab.h"
#include "game/screens/deal/SpecialDealCardItem.h"
#include "game/services/deal/SpecialDealItem.h"
#include "game/ui/DialogBase.h"
#include "game/ui/UIButtonPro.h"

namespace game {

// The special deal on offer: one to three reward cards, the value and real prices, the time left
// and the buy button, which the deal's expiry disables. A paid deal hands its reward to the box
// dialog, also when the store answers after the expiry.
class SpecialDealDialog : public DialogBase {
 public:
  static constexpr float RefreshSeconds = 0.5f;
  static constexpr float LightPulseSeconds = 1.0f;
  static constexpr const char* OriginPrizeFormat = "US ${0:0.##} Value For";
  static constexpr const char* RealPrizeFormat = "US ${0:0.##}";

  // Where a card stands: local position, scale and Euler angles.
  struct Placement {
    engine::Vector3 position;
    engine::Vector3 scale{1, 1, 1};
    engine::Vector3 eulerAngles;
  };

  engine::Ref<engine::Text> _leftTime;
  engine::Ref<engine::Text> _originPrizeLabel;
  engine::Ref<engine::Text> _realPrizeLabel;
  engine::Ref<engine::Text> _buyBtnLabel;
  engine::Ref<UIButtonPro> _closeBtn;
  engine::Ref<UIButtonPro> _buyBtn;
  ResourcesReferencePrefab mSpecialDealCardItemPrefab;
  engine::Ref<engine::SceneObject> _cardRoot;
  engine::Ref<engine::Image> _Light;
  Placement _single;
  std::array<Placement, 2> _two;
  std::array<Placement, 3> _three;

  static void BuildTemplate(engine::SceneObject& root);

  // The deal on offer at this moment, once; the first frame runs it for an opener that did not.
  void Setup();
  void OnClickBuy();
  void OnPurchaseCallback(const std::shared_ptr<SpecialDealItem>& deal, bool success);
  const std::vector<engine::Ref<SpecialDealCardItem>>& Cards() const { return _cards; }
  bool IsExpired() const;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void LoadVIew();
  engine::Routine CountDown();
  void InstantiateCard(const Placement& placement, const RewardItem& item);

  std::shared_ptr<SpecialDealItem> _SpecialDealItem;
  DateTime endTime;
  double originPrize = 0;
  double realPrize = 0;
  engine::RoutineHandle _refreshCorotine;
  engine::Tween _lightRotationAnimation;
  std::vector<engine::Ref<SpecialDealCardItem>> _cards;
  // The store has the purchase: a second tap buys nothing.
  bool _purchasing = false;
};

}  // namespace game
