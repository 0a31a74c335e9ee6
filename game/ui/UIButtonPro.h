#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Transform.h"
#include "game/core/ResourcesReferenceAudioClip.h"
#include "game/ui/PressScale.h"

namespace game {

// The game's button: an invisible hit area that scales its target while pressed (on unscaled
// time, interactable or not) and, when interactable, raises onClick and plays the click sound.
class UIButtonPro : public engine::Graphic,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler,
                    public engine::IPointerExitHandler,
                    public engine::IPointerClickHandler {
 public:
  bool m_Interactable = true;
  // The visible image whose material the button can swap (greyed when disabled).
  engine::Ref<engine::Image> _graphicImage;
  // What the press scales; the button's own transform when not set.
  engine::Ref<engine::Transform> _tweenTarget;
  engine::Vector3 _pressed{0.95f, 0.95f, 0.95f};
  float _pressedDuration = 0.1f;
  float _relesedDuration = 0.05f;
  // Play this clip instead of the default click (nothing when it does not load).
  bool isOverrideClickAudio = false;
  ResourcesReferenceAudioClip _overrideClickAudio;

  engine::Event<> onClick;

  bool interactable() const { return m_Interactable; }
  void SetInteractable(bool value) { m_Interactable = value; }
  bool IsOverrideClickAudio() const { return isOverrideClickAudio; }
  engine::Transform* TweenTarget();
  void SetTweenTarget(const engine::Ref<engine::Transform>& target);
  std::shared_ptr<engine::Material> ButtonGraphicMaterial() const;
  // Replaces the image's material only when it differs.
  void SetButtonGraphicMaterial(const std::shared_ptr<engine::Material>& material);

  void Draw(const engine::UiDrawContext&) override {}
  void OnPointerDown(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData& data) override;
  void OnPointerExit(engine::PointerEventData& data) override;
  void OnPointerClick(engine::PointerEventData& data) override;

 protected:
  void OnStart() override;

 private:
  // Holds the target's scale taken at start (_mScale).
  PressScale _mScale;
};

}  // namespace game
