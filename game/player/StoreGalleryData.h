/*
 * Declares a refresh time, keyed by a name other than its member's, and a list that holds its
 * cards through shared pointers.
 */
#pragma once

#include <memory>

#include "game/player/GsonSchema.h"
#include "game/player/StoreGalleryPropItemData.h"

namespace game {

// The card exchange gallery.
class StoreGalleryData : public GsonObject {
 public:
  GSON_VALUE_KEYED(DateTime, GalleryNextRefreshTime, DateTime::MinValue(), "GalleryRefreshTime")
  GSON_LIST(std::shared_ptr<StoreGalleryPropItemData>, PropsInGallery)

  static const GsonSchema& Schema();
};

}  // namespace game
