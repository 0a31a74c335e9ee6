#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace game {

// The ad demo's options panel: the networks and formats switched on, with one toggle for each
// network key and each format; a change counts from the demo's next start.
class AdsTestDemoOptions : public engine::Component {
 public:
  engine::Ref<engine::Text> platformStatus;
  engine::Ref<engine::Text> typeStatus;

  void TogglePlatform(const std::string& key);
  void ToggleVideo();
  void ToggleInterstitial();
  void Refresh();

  // The panel with its labels and toggles under the parent.
  static void Build(engine::SceneObject& parent);

 protected:
  void OnStart() override { Refresh(); }
};

}  // namespace game
