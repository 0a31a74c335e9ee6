#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/economy/MultiBuyService.h"
#include "game/guide/GuideConditionBase.h"
#include "game/player/UserData.h"
#include "game/ui/DialogID.h"
#include "game/ui/ScreenID.h"

namespace game {

// The conditions of guide steps on the interface, the goals, the balances and the guide
// itself; the business conditions are in GuideBusinessConditions.h. A missing object makes a
// condition not hold, never an error.

class GuideConditionAnyDialogOpen : public GuideConditionBase {
 public:
  bool _noDialog = true;
  bool CanGuide() override;
};

class GuideConditionBossFight : public GuideConditionBase {
 public:
  bool CanGuide() override;
};

class GuideConditionCurrencyEnoughNum : public GuideConditionBase {
 public:
  UserData::Currency _currency = UserData::Currency::None;
  int _intNum = 0;
  double _doubleNum = 0;
  bool CanGuide() override;
};

class GuideConditionDialogExist : public GuideConditionBase {
 public:
  DialogID _dialogId = DialogID_Invaild;
  bool _exist = true;
  bool CanGuide() override;
};

class GuideConditionGoalOnReady : public GuideConditionBase {
 public:
  int _goalId = 0;
  bool CanGuide() override;
};

class GuideConditionGuideFinished : public GuideConditionBase {
 public:
  int _guideId = 0;
  bool CanGuide() override;
};

class GuideConditionMultiBuyState : public GuideConditionBase {
 public:
  MultiBuyService::MultiBuyState _multiBuyState = MultiBuyService::MultiBuyState::x1;
  bool CanGuide() override;
};

class GuideConditionOnScreen : public GuideConditionBase {
 public:
  ScreenID _screenId = ScreenID::None;
  bool CanGuide() override;
};

class GuideConditionSeasonIndex : public GuideConditionBase {
 public:
  int _seasonIndex = 0;
  bool CanGuide() override;
};

// The interactable state of a clickable element; a missing element or component counts as not
// interactable.
class GuideConditionUiClickElementInteractable : public GuideConditionBase {
 public:
  enum class UiClickElementType : std::int32_t { Button = 0, UIButtonPro = 1, NonDrawingGraphic = 2 };

  std::string _clickElementPath;
  UiClickElementType _uiClickElementType = UiClickElementType::UIButtonPro;
  bool _interactable = true;
  bool CanGuide() override;

 private:
  // Kept once found; looked up again once destroyed.
  engine::Ref<engine::SceneObject> _clickElement;
};

}  // namespace game
