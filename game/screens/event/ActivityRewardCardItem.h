#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/screens/event/ActivityRewardState.h"
#include "game/services/RewardItem.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

// One breakpoint reward of the event reward dialog: a character, a business card or a
// currency, ticked when reached and locked (greyed) when not yet.
class ActivityRewardCardItem : public engine::Component {
 public:
  static constexpr float Width = 250.0f;
  static constexpr float Height = 330.0f;

  engine::Ref<engine::Image> _innerLight;
  engine::Ref<engine::Image> _characterImage;
  engine::Ref<engine::SceneObject> _newIdentifycation;
  engine::Ref<engine::Image> _businessIconImage;
  engine::Ref<engine::Image> _currencyItemIconImage;
  engine::Ref<engine::SceneObject> _characterCardItemTrans;
  engine::Ref<engine::SceneObject> _businessCardItemTrans;
  engine::Ref<engine::SceneObject> _currencyItemTrans;
  engine::Ref<engine::Image> _cardBackground;
  engine::Ref<engine::Text> _cardItemName;
  engine::Ref<engine::Text> _rewardNumTMP;
  engine::Color _lockedTextColor{0.55f, 0.55f, 0.55f, 1.0f};
  engine::Ref<engine::SceneObject> _hookTrans;
  engine::Ref<engine::SceneObject> _lockTrans;

  void Setup(const RewardItem& reward, bool locked, ActivityRewardState state);
  bool Locked() const { return _locked; }

  // The amount as the card shows it: whole numbers, a cash amount as money.
  static std::string AmountText(const RewardItem& reward);

  static engine::Ref<ActivityRewardCardItem> Build(engine::SceneObject& parent, const std::string& name);

 private:
  bool _locked = false;
  // Every picture of the card, hidden ones too, collected at the first set-up.
  std::vector<engine::Ref<engine::Image>> _lockedItems;
};

}  // namespace game
