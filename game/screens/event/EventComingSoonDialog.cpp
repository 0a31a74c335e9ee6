/*
 * Builds a small notice that can be closed in two ways and, at start, replaces its stock text with
 * the description of the timed event.
 */
#include "game/screens/event/EventComingSoonDialog.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/services/event/EventService.h"
#include "game/ui/UIButtonPro.h"
#include "game/ui/ViewBuilder.h"

namespace game {

void EventComingSoonDialog::OnStart() {
  // The corner X and the OK button do the same thing, and either may be missing.
  for (const engine::Ref<UIButtonPro>& button : {_closeButton, _okButton}) {
    if (button) {
      ViewBuilder::CloseOnClick(*button, *this);
    }
  }
  // Each link is tested before it is used: with no timed event, or one without a description, the
  // label keeps the text given in BuildTemplate.
  const auto& event = EventService::Instance().TimedEvent();
  if (_eventDesc && event && event->desc) {
    _eventDesc->text = *event->desc;
  }
}

void EventComingSoonDialog::BuildTemplate(engine::SceneObject& root) {
  engine::Ref<EventComingSoonDialog> dialog = ViewBuilder::Dialog<EventComingSoonDialog>(root, DialogId_EventComingSoonDialog);
  engine::Ref<engine::SceneObject> content = ViewBuilder::Panel(root, {860, 620}, "Coming Soon");
  dialog->_closeButton = ViewBuilder::TextButton(*content, "CloseButton", {380, 260}, {90, 90}, ViewBuilder::CloseColor, "X");
  dialog->_eventDesc = ViewBuilder::Label(*content, "EventDesc", {0, 40}, {760, 260}, 44, ViewBuilder::InkColor,
                                          "A new event opens soon. Watch this space!");
  dialog->_okButton = ViewBuilder::TextButton(*content, "OkButton", {0, -220}, {320, 120}, ViewBuilder::ConfirmColor, "OK");
}

}  // namespace game
