/*
 * Raises onClick only for button 0 while the graphic is active, enabled and interactable.
 */
#include "game/ui/NonDrawingGraphic.h"

#include "engine/ui/PointerEventData.h"

namespace game {

void NonDrawingGraphic::OnPointerClick(engine::PointerEventData& data) {
  if (data.button == 0 && isActive() && enabled && m_Interactable) {
    onClick.Invoke();
  }
}

}  // namespace game
