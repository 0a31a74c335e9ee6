#pragma once

#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/ui/ScrollViewAutoScroll.h"
#include "game/ui/UIButtonPro.h"
#include "game/ui/widgets/BusinessIcon.h"
#include "game/ui/widgets/ProgressBar.h"

namespace game {

// The template pieces both galleries and their dialogs are built from.
class GalleryBlocks {
 public:
  static constexpr engine::Color ScreenColor{0.2f, 0.27f, 0.42f, 1.0f};
  static constexpr engine::Color CardColor{0.93f, 0.9f, 0.82f, 1.0f};
  static constexpr engine::Color BarBackColor{0.18f, 0.2f, 0.26f, 1.0f};
  static constexpr engine::Color BarFillColor{0.35f, 0.8f, 0.3f, 1.0f};
  static constexpr engine::Color LockColor{0.3f, 0.3f, 0.34f, 1.0f};
  static constexpr engine::Color ShadowColor{0.0f, 0.0f, 0.0f, 0.35f};

  // A scrolling list between the HUD's bars: its content rectangle hangs from the top.
  struct List {
    engine::Ref<engine::SceneObject> content;
    engine::Ref<ScrollViewAutoScroll> autoScroll;
  };

  // A gallery screen's background, its title with the count label beside it, and the back button.
  static void ScreenFrame(engine::SceneObject& root, const char* title, engine::Ref<engine::Text>& countLabel,
                          engine::Ref<UIButtonPro>& closeButton);
  static List ScrollList(engine::SceneObject& root, float contentWidth);
  // A business icon: frame, background in the rarity's colour, then the icon.
  static engine::Ref<BusinessIcon> BusinessIconBlock(engine::SceneObject& parent, const std::string& name,
                                                     engine::Vector2 position, float size);
  // A bar filled from the left.
  static engine::Ref<ProgressBar> Bar(engine::SceneObject& parent, const std::string& name, engine::Vector2 position,
                                      engine::Vector2 size);
  // Replaces the button's listeners by the action; no button, nothing.
  static void OnClick(UIButtonPro* button, std::function<void()> action);
  // The dialog's "X" in the top right corner of its panel.
  static engine::Ref<UIButtonPro> CloseCorner(engine::SceneObject& panel, engine::Vector2 panelSize);
};

}  // namespace game
