#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

namespace game {

struct SkinColorSetting;

// The base of the four screens. The screen manager builds, initialises, enters and exits
// them; a screen subscribes to its events while its object is enabled.
class ScreenBase : public engine::Component {
 public:
  // Optional background whose gradient follows the town's skin colours.
  engine::Ref<engine::Image> _screenBg;

  static const ::game::SkinColorSetting* SkinColorSetting();

  virtual void Initialize();
  virtual void OnScreenEnter() {}
  virtual void OnScreenExit() {}
  virtual void OnObscured() {}
  virtual void OnUnobscured() {}
  virtual void OnChapterChanged() {}
  virtual void RegisterCallback() {}
  virtual void UnRegisterCallback() {}

 protected:
  void OnEnable() override { RegisterCallback(); }
  void OnDisable() override { UnRegisterCallback(); }

  void RefreshScreenBgColor();
};

}  // namespace game
