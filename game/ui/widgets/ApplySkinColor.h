#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"
#include "game/ui/widgets/IApplySkin.h"

namespace game {

// Colours the graphic on its object with the skin colour of its key (white when missing), once at start.
class ApplySkinColor : public engine::Component, public IApplySkin {
 public:
  void ApplySkin() override { ApplySkin(key); }
  void ApplySkin(const std::string& skinKey);

  std::string key;

 protected:
  void OnCreate() override { _graphic = GetComponent<engine::Graphic>(); }
  void OnStart() override { ApplySkin(); }

 private:
  engine::Ref<engine::Graphic> _graphic;
};

}  // namespace game
