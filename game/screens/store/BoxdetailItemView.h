#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/ChanceOfGettingInfo.h"
#include "game/services/ChanceOfGettingType.h"

namespace game {

// One content line of the box preview: the most of one kind (cards, cola or cash) the box gives,
// on a background in the box's colour.
class BoxdetailItemView : public engine::Component {
 public:
  static constexpr const char* TemplatePath = "Prefabs/Store/BoxdetailItem";

  engine::Ref<engine::Text> number;
  engine::Ref<engine::Image> textBg;

  static std::string LineText(ChanceOfGettingType type, const ChanceOfGettingInfo& preview);
  void Setup(ChanceOfGettingType type, const ChanceOfGettingInfo& preview, engine::Color background);

  static void BuildTemplate(engine::SceneObject& root);
};

}  // namespace game
