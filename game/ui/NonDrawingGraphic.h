#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace game {

// An invisible hit area that raises onClick on a primary click while interactable; no scale,
// no sound.
class NonDrawingGraphic : public engine::Graphic, public engine::IPointerClickHandler {
 public:
  bool m_Interactable = true;
  engine::Event<> onClick;

  bool Interactable() const { return m_Interactable; }
  void SetInteractable(bool value) { m_Interactable = value; }

  void Draw(const engine::UiDrawContext&) override {}
  void OnPointerClick(engine::PointerEventData& data) override;
};

}  // namespace game
