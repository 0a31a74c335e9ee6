/*
 * Registers one builder for each breakpoint reward view under its template path. A builder sizes
 * the root, adds the view component, creates the picture and the amount label, and then stores the
 * picture in the view.
 */
#include "game/ui/rewards/RewardTemplates.h"

#include "engine/templates/Templates.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/ViewBuilder.h"
#include "game/ui/rewards/BreakPointColaReward.h"
#include "game/ui/rewards/BreakpointBusinessCardReward.h"
#include "game/ui/rewards/BreakpointCharacterCardReward.h"

namespace game {
namespace {

using Parts = ViewBuilder;

constexpr engine::Vector2 ViewSize{180, 180};
constexpr engine::Color AmountColor{1, 1, 1, 1};

// The view's picture and its amount below it.
template <class View>
engine::Ref<engine::Image> BuildView(engine::SceneObject& root) {
  engine::RectTransform::Of(root)->sizeDelta = ViewSize;
  engine::Ref<View> view = root.AddComponent<View>();
  // Taken as centred boxes, the picture's lower edge is at 20 - 65 = -45 and the label's upper
  // edge at -70 + 25 = -45, so they meet without overlap; move or resize them together.
  engine::Ref<engine::Image> picture = Parts::Picture(root, "Icon", {0, 20}, {130, 130}, engine::Color::white());
  picture->raycastTarget = false;
  view->_rewardNumText = Parts::Label(root, "Amount", {0, -70}, {180, 50}, 40, AmountColor);
  // The picture is returned rather than stored here because its field has a different name in each
  // view class.
  return picture;
}

}  // namespace

void RewardTemplates::Register() {
  engine::Templates::Register(ColaPath, [](engine::SceneObject& root) {
    engine::Ref<engine::Image> icon = BuildView<BreakPointColaReward>(root);
    // Works only after BuildView, which adds the component looked up here.
    root.GetComponent<BreakPointColaReward>()->_colaIconImage = icon;
  });
  engine::Templates::Register(BusinessCardPath, [](engine::SceneObject& root) {
    engine::Ref<engine::Image> icon = BuildView<BreakpointBusinessCardReward>(root);
    root.GetComponent<BreakpointBusinessCardReward>()->_businessIconImage = icon;
  });
  engine::Templates::Register(CharacterCardPath, [](engine::SceneObject& root) {
    engine::Ref<engine::Image> icon = BuildView<BreakpointCharacterCardReward>(root);
    root.GetComponent<BreakpointCharacterCardReward>()->_characterImage = icon;
  });
}

}  // namespace game
