#include "game/player/UserData.h"

namespace game {

void UserData::SetCoins(std::int32_t value) {
  SetProperty(CoinsProperty.Key(), value);
  OnCoinsChanged.Invoke(value);
}

const GsonSchema& UserData::Schema() {
  static const GsonSchema schema(
      "UserData", {GsonMember::Of(PermanentUserDataProperty), GsonMember::Of(LastTimeLimitedEventDataProperty),
                   GsonMember::Of(SettingSwicherProperty), GsonMember::Of(FeatureSwitcherProperty),
                   GsonMember::Of(AppVersionProperty), GsonMember::Of(EventUserDataProperty),
                   GsonMember::Of(CoinsProperty), GsonMember::Of(LastStoreTimestampProperty)});
  return schema;
}

}  // namespace game
