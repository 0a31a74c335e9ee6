/*
 * Presents a newly active goal with its name and coloured progress. InitDialog fills the widgets
 * BuildTemplate has made, taking the two colours from the UI settings, and its button does nothing
 * but close the dialog. ProgressText is static, needing only a goal and two colours.
 */
#include "game/screens/goal/NewGoalDialog.h"

#include <string_view>

#include "engine/core/StringFormat.h"
#include "game/core/FormatUtils.h"
#include "game/services/GoalSubItem.h"
#include "game/ui/UIConfigService.h"
#include "game/ui/ViewBuilder.h"
#include "game/ui/settings/UIColorSetting.h"

namespace game {
namespace {

// Arguments 0 and 1 are the current value's colour and text, 2 and 3 the target's; the slash takes
// the target's colour.
constexpr const char* MoneyProgressFormat = "<color=#{0}>{1}</color><color=#{2}>/{3}</color>";
// Takes raw numbers and groups their thousands itself, while the money format is given finished
// strings.
constexpr const char* CountProgressFormat = "<color=#{0}>{1:#,0}</color><color=#{2}>/{3:#,0}</color>";

// The settings write colours with their '#', the formats bring their own.
std::string_view HexDigits(std::string_view color) { return color.starts_with('#') ? color.substr(1) : color; }

}  // namespace

// The left colour marks progress still short of the target. At 3 of 10 the 3 is in the left colour
// and "/10" in the right; at 10 of 10 both parts use the right one.
std::string NewGoalDialog::ProgressText(const game::GoalSubItem& goal, const std::string& leftColor, const std::string& rightColor) {
  const double current = goal.CurrentProgress();
  const double target = goal.MaxProgress();
  const std::string a(HexDigits(current >= target ? rightColor : leftColor));
  const std::string b(HexDigits(rightColor));
  if (goal.GoalItemConfig().GoalType() == GoalType::MoneyCollection) {
    return engine::Format(MoneyProgressFormat, a, FormatUtils::MoneyToString(current, 2), b, FormatUtils::MoneyToString(target, 2));
  }
  return engine::Format(CountProgressFormat, a, current, b, target);
}

void NewGoalDialog::InitDialog(game::GoalSubItem& goal) {
  // A plain pointer with no ownership: the goal has to outlive its use by the dialog.
  _goalSubItem = &goal;
  if (_goalIntroduceTMP) {
    _goalIntroduceTMP->text = goal.DisplayName();
  }
  if (_goalProgressTMP) {
    const std::shared_ptr<const UIColorSetting> colors = UIConfigService::Instance().ColorSetting();
    _goalProgressTMP->text = colors ? ProgressText(goal, colors->NewGoalLeftProgressColor(), colors->NewGoalRightProgressColor())
                                    : ProgressText(goal, {}, {});
  }
  if (_goButton) {
    // Takes off the handler of an earlier call, so that a reused dialog closes once per tap.
    _goButton->onClick.Remove(_goToken);
    _goToken = ViewBuilder::CloseOnClick(*_goButton, *this);
  }
}

void NewGoalDialog::BuildTemplate(engine::SceneObject& root) {
  engine::Ref<NewGoalDialog> dialog = ViewBuilder::Dialog<NewGoalDialog>(root, DialogID_NewGoal);
  engine::Ref<engine::SceneObject> content = ViewBuilder::Panel(root, {880, 760}, "New Goal");
  dialog->_goalIconImage = ViewBuilder::Child(*content, "GoalIcon", {0, 110}, {240, 240})->AddComponent<engine::Image>();
  dialog->_goalIntroduceTMP = ViewBuilder::Label(*content, "Introduce", {0, -60}, {760, 110}, 44, ViewBuilder::InkColor);
  dialog->_goalProgressTMP = ViewBuilder::Label(*content, "Progress", {0, -150}, {760, 70}, 44, ViewBuilder::InkColor);
  dialog->_goButton = ViewBuilder::TextButton(*content, "GoButton", {0, -270}, {360, 120}, ViewBuilder::ConfirmColor, "Go!");
}

}  // namespace game
