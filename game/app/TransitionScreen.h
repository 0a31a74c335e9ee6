#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/render/Texture.h"
#include "engine/resources/AssetHandle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class GameManager;

// The town switch's screen: the event theme's title and background, a tip naming where the
// switch goes, and a loading bar that finishes when the switch has rebuilt the screens.
class TransitionScreen : public engine::Component {
 public:
  static constexpr const char* ENTER_TIP = "GOING TO THE EVENT TOWN";
  static constexpr const char* EXIT_TIP = "RETURN TO THE MAIN TOWN";

  std::string preloadBundleName;
  std::string tip;
  engine::AssetHandle<engine::Texture> title;
  engine::AssetHandle<engine::Texture> backgound;
  bool loadingBarFinishing = false;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  engine::Ref<GameManager> manager_;
  engine::Event<>::Token completeToken_ = 0;
};

}  // namespace game
