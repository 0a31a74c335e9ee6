/*
 * Writes the music and notification switches, each followed by its event, and lists the three
 * switches in a schema built on first use.
 */
#include "game/player/SettingSwicher.h"

namespace game {

void SettingSwicher::SetMusicOn(bool value) {
  // Stored before the event, so a listener calling MusicOn() gets the new value.
  SetProperty(MusicOnProperty.Key(), value);
  OnMusicChanged.Invoke(value);
}

void SettingSwicher::SetNotificationOn(bool value) {
  SetProperty(NotificationOnProperty.Key(), value);
  OnNotificationChanged.Invoke(value);
}

const GsonSchema& SettingSwicher::Schema() {
  static const GsonSchema schema("SettingSwicher", {GsonMember::Of(SoundOnProperty), GsonMember::Of(MusicOnProperty),
                                                    GsonMember::Of(NotificationOnProperty)});
  return schema;
}

}  // namespace game
