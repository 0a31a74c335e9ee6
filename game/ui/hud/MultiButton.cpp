/*
 * Keeps the label in step with the shared buy mode: a tap only advances the service, whose change
 * event then redraws the text.
 */
#include "game/ui/hud/MultiButton.h"

#include "engine/core/StringFormat.h"
#include "game/economy/MultiBuyService.h"

namespace game {

void MultiButton::Initialized() {
  MultiBuyService& service = MultiBuyService::Instance();
  // A second call subscribes nothing again, since the token is already set; it just redraws.
  if (_stateToken == 0) {
    _stateToken = service.OnMultiBuyStateChanged.Add([this] { ShowMode(); });
    if (_multiButton) {
      _multiButton->onClick.Add([] { MultiBuyService::Instance().Next(); });
    }
  }
  ShowMode();
}

void MultiButton::ShowMode() {
  if (_multiText) {
    _multiText->text = engine::Format(MULTIFORMAT, MultiBuyService::Instance().MultiBuyText());
  }
}

void MultiButton::OnDestroy() {
  if (_stateToken != 0) {
    MultiBuyService::Instance().OnMultiBuyStateChanged.Remove(_stateToken);
  }
}

}  // namespace game
