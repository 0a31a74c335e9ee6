#pragma once

#include "game/ui/ScreenFlow.h"

namespace game {

// The first Facebook binding: a toast that the progress is saved from now on.
class FirstBindFlow : public ScreenFlow {
 public:
  void OnFbFirstTimeBind();
};

}  // namespace game
