/*
 * Maps an event theme to that town's cola icon through a dictionary and returns the sprite, or
 * null for a theme without an entry.
 */
#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "game/core/AssetReferenceSprite.h"
#include "game/core/SerializableDictionary.h"
#include "game/core/config/EventTheme.h"

namespace game {

// The cola icon of each event town.
struct EventIconSetting {
  struct EventColaIconConfig {
    // The lookup goes by the dictionary's key and does not compare this field, so keep the two
    // equal when adding a row.
    EventTheme _eventTheme = EventTheme::MainMap;
    AssetReferenceSprite _colaIcon;

    std::shared_ptr<const engine::Sprite> EventColaIcon() const { return _colaIcon.asset(); }

    template <class V>
    void Fields(V& v) {
      v("_eventTheme", _eventTheme);
      v("_colaIcon", _colaIcon);
    }
  };
  struct EventColaIconConfigSerializableDictionary : SerializableDictionary<EventTheme, EventColaIconConfig> {};

  EventColaIconConfigSerializableDictionary _eventColaIconConfigSerializableDictionary;

  // The theme's cola icon, or none without a row.
  std::shared_ptr<const engine::Sprite> GetEventColaSprite(EventTheme theme) const {
    const EventColaIconConfig* row = _eventColaIconConfigSerializableDictionary.Find(theme);
    return row != nullptr ? row->EventColaIcon() : nullptr;
  }

  // Hands over the dictionary as a single entry; each row describes its own members in its own
  // Fields.
  template <class V>
  void Fields(V& v) {
    v("_eventColaIconConfigSerializableDictionary", _eventColaIconConfigSerializableDictionary);
  }
};

}  // namespace game
