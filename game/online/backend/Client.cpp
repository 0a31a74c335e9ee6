#include "game/online/backend/Client.h"

#include "engine/core/Log.h"
#include "engine/crypto/Md5.h"
#include "game/online/AppsFlyerDataManager.h"
#include "game/online/backend/ClientSend.h"
#include "game/online/backend/LoginAPI.h"
#include "game/online/backend/LumoAPIBaseHelper.h"
#include "game/online/backend/LumoConfigCache.h"
#include "game/online/backend/LumoDeviceCommonInfoFetcher.h"
#include "game/online/backend/LumoUserInfoCache.h"
#include "game/online/backend/SyncTimeAPI.h"

namespace game {

using client_detail::Send;

namespace {

// Only SetClientName reaches these; the game configures the domains at start-up.
LumoAPIBaseInfo& baseInfo() {
  static LumoAPIBaseInfo info{"http://127.0.0.1:8080", "https://backend.tycoon.invalid", std::nullopt};
  return info;
}

}  // namespace

// [Sign-in and time]

void Client::Login(RequestSuccess<LoginAPOutput> onSuccess, RequestFail onFail) {
  LumoDeviceCommonInfoFetcher::StartFetch(
      [onSuccess = std::move(onSuccess), onFail = std::move(onFail)](bool) mutable {
        LoginAfterFetchDeviceInfo(std::move(onSuccess), std::move(onFail));
      });
}

void Client::LoginAfterFetchDeviceInfo(RequestSuccess<LoginAPOutput> onSuccess, RequestFail onFail) {
  engine::Log::Info("LumoClient will login");
  LumoClientRequest<LoginAPIOperation, LoginAPInput, LoginAPOutput> request;
  auto& input = request.API.input;
  input.action = "sign_in";
  auto& user = *input.user;
  user.name = LumoUserInfoCache::Instance().CurrentUser().name;
  user.country_code = LumoDeviceCommonInfoFetcher::CountryCode();
  user.timezone = LumoDeviceCommonInfoFetcher::TimeZone();
  const auto& attribution = AppsFlyerDataManager::Instance();
  user.category = attribution.UserCategory();
  user.media_source = attribution.MediaSource();
  user.af_channel = attribution.AFChannel();
  user.campaign_id = attribution.CampaignID();
  user.custom_group = LumoDeviceCommonInfoFetcher::UmengChannelString();
  auto& device = *input.device_info;
  device.device_id = LumoDeviceCommonInfoFetcher::DeviceId();
  device.advertise_id = LumoDeviceCommonInfoFetcher::AdvertiseId();
  device.localizedModel = LumoDeviceCommonInfoFetcher::LocalizedModel();
  device.device_model = LumoDeviceCommonInfoFetcher::DeviceModel();
  device.os_TypeVersion = LumoDeviceCommonInfoFetcher::OSTypeVersion();
  device.needWuPower = LumoDeviceCommonInfoFetcher::IsDeviceOutOfControl() ? "YES" : "NO";
  device.platform = LumoDeviceCommonInfoFetcher::Platform();
  auto& common = *input.login_info;
  common.country_code = LumoDeviceCommonInfoFetcher::CountryCode();
  common.device_id = device.device_id;
  common.device_model = device.device_model;
  common.network_type = LumoDeviceCommonInfoFetcher::NetworkReachability();
  common.network_config = LumoDeviceCommonInfoFetcher::NewtworkConfig();
  common.carrier = LumoDeviceCommonInfoFetcher::Carrier();
  common.os_TypeVersion = device.os_TypeVersion;
  Send(request, std::move(onSuccess), std::move(onFail), [](const LoginAPOutput& output) {
    LumoUserInfoCache::Instance().ReloadUser(output.user);
    LumoConfigCache::Instance().ReloadConfig(output.remote_config);
  });
}

void Client::SyncTime(RequestSuccess<SyncTimeAPIOutput> onSuccess, RequestFail onFail) {
  LumoClientRequest<SyncTimeAPIOperation, SyncTimeAPIInput, SyncTimeAPIOutput> request;
  Send(request, std::move(onSuccess), std::move(onFail));
}

// [Settings]

void Client::SetClientName(const std::string& clientName) {
  baseInfo().lumo_client_name = clientName;
  LumoAPIBaseHelper::ConfigAPIBaseInfo(baseInfo());
}

std::string Client::CalculateMD5Hash(const std::string& text) { return engine::Md5::Hex(text); }

}  // namespace game
