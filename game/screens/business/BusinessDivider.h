/*
 * Puts one of two fixed chapter titles on a section header, which the gallery screen places above
 * that section's cards.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace game {

// The header of a section of the business gallery.
class BusinessDivider : public engine::Component {
 public:
  // Serves both registration and instantiation, so the two cannot drift apart.
  static constexpr const char* TemplatePath = "Prefabs/Screens/BusinessDivider";

  engine::Ref<engine::Text> _titleText;

  void SetupCurrentSeasonTitle() { SetTitle("CURRENT CHAPTER"); }
  void SetupFutureSeasonTitle() { SetTitle("FUTURE CHAPTER"); }

  static void BuildTemplate(engine::SceneObject& root);

 private:
  void SetTitle(const char* title) {
    // A header without its label is left as it is.
    if (_titleText) _titleText->text = title;
  }
};

}  // namespace game
