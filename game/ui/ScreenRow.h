#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/ui/ScreenID.h"

namespace game {

struct ScreenSetting;

// One row of the screen table, which has a row for every ScreenID at the id's index.
struct ScreenRow {
  ScreenID id = ScreenID::None;
  // The screen the id shows: Swag shows the business gallery, None nothing.
  ScreenID shows = ScreenID::None;
  // In log lines.
  const char* name = "";
  // The screen's view template in the screen settings; none for an id that shows another's.
  engine::Ref<engine::SceneObject> (ScreenSetting::*prefab)() const = nullptr;
  // Kept across a season change (and initialised again), where the others are built anew.
  bool keptAcrossSeasons = false;
};

}  // namespace game
