#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

namespace game {

// Puts the skin sprite of its key on the image of its object (none when missing), once at start.
class ApplySkinSprite : public engine::Component {
 public:
  void ApplySkin(const std::string& skinKey, bool nativeSize);

  std::string key;
  bool setNativeSize = false;

 protected:
  void OnCreate() override { _image = GetComponent<engine::Image>(); }
  void OnStart() override { ApplySkin(key, setNativeSize); }

 private:
  engine::Ref<engine::Image> _image;
};

}  // namespace game
