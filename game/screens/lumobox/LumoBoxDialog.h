#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <variant>

#include "engine/anim/Animator.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/RewardInfo.h"
#include "game/ui/DialogBase.h"
#include "game/ui/UIButtonPro.h"
#include "game/ui/widgets/ProgressBar.h"

namespace engine {
class SceneObject;
}

namespace game {

class LumoBoxDialogState;

// The box-opening dialog: the player taps a drawn reward open card by card; each card counts
// the owned amount of its prop up. The claim action runs at the first opening tap; a box closed
// or destroyed before that (a town switch closing every dialog, a soft restart) still credits
// its reward, once. After a boss box it hands over to the chapter transition.
class LumoBoxDialog : public DialogBase {
 public:
  // The owned amount shown for a prop: cash as a double, everything else whole.
  using ShownAmount = std::variant<std::int64_t, double>;

  // The controllers of the four animators, by resource path.
  static constexpr const char* DialogAnimatorPath = "Animations/LumoBox/LumoBoxDialog";
  static constexpr const char* CardAnimatorPath = "Animations/LumoBox/LumoBoxCard";
  static constexpr const char* BoxAnimatorPath = "Animations/LumoBox/LumoBoxBox";
  static constexpr const char* TipHandAnimatorPath = "Animations/TipHand";
  // One shown step of the count-up at most this often, seconds.
  static constexpr float NumberStepSeconds = 0.05f;

  engine::Ref<engine::Image> _cardBackground;
  engine::Ref<engine::Image> _cardIcon;
  engine::Ref<engine::Image> _cardInnerLight;
  engine::Ref<engine::Image> _boxCover;
  engine::Ref<engine::Image> _boxContainer;
  engine::Ref<engine::Image> _boxMask;
  engine::Ref<engine::Image> _characterImage;
  engine::Ref<engine::Text> _cardClaimCountTMP;
  engine::Ref<engine::Text> _cardNameTMP;
  engine::Ref<engine::Text> _cardRarityTMP;
  engine::Ref<engine::Text> _cardDetailTMP;
  engine::Ref<engine::Text> _cardProgressTMP;
  engine::Ref<engine::Text> _cardLevelTMP;
  engine::Ref<engine::Text> _cardRemainCount;
  engine::Ref<engine::Text> _facebookExtraCola;
  engine::Ref<ProgressBar> _cardProgressBar;
  engine::Ref<engine::SceneObject> _cardUpgradeIndicator;
  engine::Ref<engine::SceneObject> _cardRemainRoot;
  engine::Ref<engine::SceneObject> _cardRoot;
  engine::Ref<engine::SceneObject> _cardDetailRoot;
  engine::Ref<engine::SceneObject> _newCharacter;
  engine::Ref<engine::SceneObject> _levelProgressRoot;
  engine::Ref<engine::SceneObject> _starEffect;
  engine::Ref<engine::SceneObject> _characterPreviewRoot;
  engine::Ref<engine::SceneObject> _nonCharacterPreviewRoot;
  engine::Ref<engine::SceneObject> _facebookExtraRoot;
  engine::Ref<UIButtonPro> _facebookTipBtn;
  engine::Ref<engine::Animator> _dialogAnimator;
  engine::Ref<engine::Animator> _cardAnimator;
  engine::Ref<engine::Animator> _boxAnimator;
  engine::Ref<engine::Animator> _tipHandAnimator;

  LumoBoxDialog();
  ~LumoBoxDialog() override;

  // A reward without items is claimed at once and the dialog closes.
  void Setup(std::shared_ptr<RewardInfo> info, std::function<void()> claim);
  const std::shared_ptr<RewardInfo>& Reward() const { return _rewardInfo; }

  // Runs the claim action the first time only; a missing action is skipped.
  void ClaimBox();
  bool HasClaimed() const { return _claimed; }
  void ClickFacebookTip();

  // [Used by the states]
  void HideTipHand();
  void NextCard();
  void OnStateEnter();
  void ActiveCard();
  void ActiveCardDetail();
  void HideCardDetail();
  void ShowCardAmount();
  void HideCardAmount();
  void LoadOldCardInfomation();
  void OnCardRevealComplete();
  void RefreshUpgradeIndicatorState();
  static bool IsAnimationEnd(const engine::Animator* animator);
  bool isBoxEmpty() const;
  void SetState(std::unique_ptr<LumoBoxDialogState> state);
  const LumoBoxDialogState* CurrentState() const { return _dialogState.get(); }

  int rewardIndex = -1;
  bool overlayed = false;
  float numberChangeCurTime = 0;
  bool shouldAnimation = false;

  static void BuildTemplate(engine::SceneObject& root);

 protected:
  void OnUpdate() override;
  void OnClosed(DialogBase& dialog) override;
  void OnDestroy() override;

 private:
  void SetupView();
  void LoadCardView(const RewardItem& item);
  void LoadCardNumberView(const ShownAmount& amount, int limitCount);
  int CurrentLimitCount() const;
  int CurrentPropId() const;
  bool PressOnFacebookTip() const;
  engine::Routine LoadCardNumber(ShownAmount start, ShownAmount target, int limitCount);
  static engine::Routine OnCloseSequence(std::shared_ptr<RewardInfo> reward);

  std::shared_ptr<RewardInfo> _rewardInfo;
  const RewardItem* _curRewardCard = nullptr;
  LumoBoxType _boxType = LumoBoxType::None;
  std::function<void()> _onClaim;
  bool _claimed = false;
  std::unique_ptr<LumoBoxDialogState> _dialogState;
  std::unique_ptr<LumoBoxDialogState> _retiredState;
  engine::RoutineHandle _numberRoutine;
  std::map<int, ShownAmount> _propOrginalAmountDic;
};

}  // namespace game
