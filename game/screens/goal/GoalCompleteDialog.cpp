/*
 * Fills the goal-complete dialog from the goal's reward and wires its button. InitDialog asks the
 * goal service for the reward and the icon settings for its sprite, and shows one of two images: a
 * character's head or a plain reward icon. The confirm action comes from the caller, so the dialog
 * claims nothing itself. BuildTemplate must have set the widgets; each is checked before use.
 */
#include "game/screens/goal/GoalCompleteDialog.h"

#include "game/services/GoalService.h"
#include "game/ui/UIConfigService.h"
#include "game/ui/UILocalizationSettings.h"
#include "game/ui/ViewBuilder.h"
#include "game/ui/settings/GoalAwardIconConfig.h"

namespace game {
namespace {

// A character's head is drawn at half its native size.
constexpr float CharacterIconScale = 0.5f;

}  // namespace

void GoalCompleteDialog::InitDialog(game::GoalSubItem& goal, std::function<void()> yupClickAction) {
  // Only a pointer is kept, so the goal must outlive its use here; GoalCompleteFlow reads it back
  // when the dialog closes.
  _goalSubItem = &goal;
  const std::shared_ptr<RewardInfo> reward = GoalService::Instance().GetGoalReward(goal);
  if (reward) {
    bool isCharacter = false;
    const std::shared_ptr<const GoalAwardIconConfig> icons = UIConfigService::Instance().GoalAwardIconConfig();
    // The lookup also sets isCharacter, which picks the image below; without icon settings it
    // stays false and the plain icon shows.
    const GoalAwardIconConfig::Sprite sprite = icons ? icons->GetGoalCompleteSprite(reward.get(), isCharacter) : nullptr;
    if (sprite && isCharacter && _characterIconImage) {
      _characterIconImage->sprite = sprite;
      // The native size comes from the sprite, so the sprite has to be set first.
      _characterIconImage->SetNativeSize();
      if (_characterIconRect) {
        _characterIconRect->SetLocalScale({CharacterIconScale, CharacterIconScale, 1});
      }
    } else if (sprite && _goalIconImage) {
      _goalIconImage->sprite = sprite;
    }
    if (_characterIconImage) {
      _characterIconImage->sceneObject().SetActive(isCharacter);
    }
    if (_goalIconImage) {
      _goalIconImage->sceneObject().SetActive(!isCharacter);
    }
  }
  if (_goalAwardInfoTMP) {
    const std::shared_ptr<const UILocalizationSettings> texts = UIConfigService::Instance().UiLocalizationSettings();
    _goalAwardInfoTMP->text = texts ? texts->GetAwardInfo(reward.get()) : std::string();
  }
  if (_yupButton) {
    // Drops the handler of an earlier InitDialog, or one tap would run both actions.
    _yupButton->onClick.Remove(_yupToken);
    _yupToken = ViewBuilder::CloseOnClick(*_yupButton, *this, std::move(yupClickAction));
  }
}

void GoalCompleteDialog::BuildTemplate(engine::SceneObject& root) {
  engine::Ref<GoalCompleteDialog> dialog = ViewBuilder::Dialog<GoalCompleteDialog>(root, DialogID_GoalCompleteDialog);
  engine::Ref<engine::SceneObject> content = ViewBuilder::Panel(root, {880, 760}, "Goal Completed!");
  dialog->_goalIconImage = ViewBuilder::Child(*content, "GoalIcon", {0, 80}, {300, 300})->AddComponent<engine::Image>();
  engine::Ref<engine::SceneObject> character = ViewBuilder::Child(*content, "CharacterIcon", {0, 80}, {300, 300});
  dialog->_characterIconImage = character->AddComponent<engine::Image>();
  dialog->_characterIconRect = engine::RectTransform::Of(*character);
  // Both images share one spot, so the character starts hidden until InitDialog chooses.
  character->SetActive(false);
  dialog->_goalAwardInfoTMP = ViewBuilder::Label(*content, "AwardInfo", {0, -130}, {760, 90}, 44, ViewBuilder::InkColor);
  dialog->_yupButton = ViewBuilder::TextButton(*content, "YupButton", {0, -270}, {360, 120}, ViewBuilder::ConfirmColor, "Yup!");
}

}  // namespace game
