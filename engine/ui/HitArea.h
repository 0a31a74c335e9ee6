#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

// An invisible graphic: it draws nothing and still takes pointer hits in its rectangle.
class HitArea : public Graphic {
 public:
  void Draw(const UiDrawContext&) override {}
};

}  // namespace engine
