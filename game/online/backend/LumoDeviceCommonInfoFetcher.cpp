/*
 * Owns the device information object behind the static calls and assigns the device to one of four
 * channel groups. The group is computed once and stored, so later calls return the stored value
 * even if the device id changes.
 */
#include "game/online/backend/LumoDeviceCommonInfoFetcher.h"

#include "engine/crypto/Md5.h"
#include "engine/storage/KeyValueStore.h"
#include "game/online/backend/DeviceCommonInfoLinux.h"

namespace game {
namespace {

std::shared_ptr<IDeviceCommonInfo>& Current() {
  // Created on first use, so it does not depend on the order in which static objects are
  // initialised.
  static std::shared_ptr<IDeviceCommonInfo> info = std::make_shared<DeviceCommonInfoLinux>();
  return info;
}

}  // namespace

IDeviceCommonInfo& LumoDeviceCommonInfoFetcher::Info() { return *Current(); }

void LumoDeviceCommonInfoFetcher::SetCommonInfo(std::shared_ptr<IDeviceCommonInfo> info) {
  Current() = info ? std::move(info) : std::make_shared<DeviceCommonInfoLinux>();
}

std::string LumoDeviceCommonInfoFetcher::UmengChannelString() {
  auto& store = engine::KeyValueStore::Default();
  if (store.Has(CHANNEL_GROUP_KEY)) {
    return store.GetString(CHANNEL_GROUP_KEY);
  }
  const std::string hex = engine::Md5::Hex(DeviceId());
  // The last three hex digits choose the group: "01a" is 26, 26 % 4 is 2, plus 1 gives "group_3".
  const int n = std::stoi(hex.substr(hex.size() - 3), nullptr, 16);
  const std::string group = "group_" + std::to_string(n % 4 + 1);
  store.SetString(CHANNEL_GROUP_KEY, group);
  store.Flush();
  return group;
}

void LumoDeviceCommonInfoFetcher::SetUmengChannelString(const std::string& group) {
  auto& store = engine::KeyValueStore::Default();
  // Overrides the computed group, since UmengChannelString prefers a stored value.
  store.SetString(CHANNEL_GROUP_KEY, group);
  store.Flush();
}

}  // namespace game
