#pragma once

#include "engine/core/Event.h"
#include "game/player/GsonSchema.h"

namespace game {

// Sound, music and notification switches.
class SettingSwicher : public GsonObject {
 public:
  GSON_VALUE(bool, SoundOn, true)

  bool MusicOn() { return GetProperty(MusicOnProperty.Key(), MusicOnProperty.defaultValue); }
  void SetMusicOn(bool value);
  bool NotificationOn() { return GetProperty(NotificationOnProperty.Key(), NotificationOnProperty.defaultValue); }
  void SetNotificationOn(bool value);

  static constexpr GsonProperty<bool> MusicOnProperty{"MusicOn", true};
  static constexpr GsonProperty<bool> NotificationOnProperty{"NotificationOn", true};

  // Raised on every write, also when the value stays.
  engine::Event<bool> OnMusicChanged;
  engine::Event<bool> OnNotificationChanged;

  static const GsonSchema& Schema();
};

}  // namespace game
