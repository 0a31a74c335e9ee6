/*
 * Holds the widgets of the dialog, which BuildTemplate creates and connects and Setup then fills
 * for one business.
 */
#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/ui/DialogBase.h"
#include "game/ui/UIButtonPro.h"

namespace game {

class GalleryBusiness;

// The managers boosting a business, one row per perk, under the business's earnings.
class BusinessRelatedCharacterDialog : public DialogBase {
 public:
  engine::Ref<engine::Text> _titleText;
  engine::Ref<engine::Text> _cashPerSecText;
  engine::Ref<engine::Text> _cashPerRoundText;
  engine::Ref<engine::Text> _timePerRoundText;
  // Carries the layout group that stacks the rows Setup adds; without it the heading is still
  // filled.
  engine::Ref<engine::SceneObject> _rowParent;
  engine::Ref<UIButtonPro> _closeBtn;

  // The three texts are shown unchanged, so the caller has to format them.
  void Setup(GalleryBusiness& business, const std::string& cashPerSecStr, const std::string& cashPerRoundStr,
             const std::string& timePerRoundStr);

  static void BuildTemplate(engine::SceneObject& root);
};

}  // namespace game
