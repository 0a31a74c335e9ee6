#include "game/online/backend/Client.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"
#include "engine/crypto/Md5.h"
#include "game/app/AppConfig.h"
#include "game/online/backend/EventAPI.h"
#include "game/online/backend/FeedbackAPI.h"
#include "game/online/backend/GameUserDataAPI.h"
#include "game/online/backend/LeaderBoardAPI.h"
#include "game/online/backend/LoginAPI.h"
#include "game/online/backend/LumoAPIBaseHelper.h"
#include "game/online/backend/LumoCardsDataCache.h"
#include "game/online/backend/LumoClientRequest.h"
#include "game/online/backend/LumoConfigCache.h"
#include "game/online/backend/LumoDeviceCommonInfoFetcher.h"
#include "game/online/backend/LumoUserInfoCache.h"
#include "game/online/backend/ShopPurchaseAPI.h"
#include "game/online/backend/SnsAccountAPI.h"
#include "game/online/backend/SyncTimeAPI.h"
#include "game/online/backend/UserAccountAPI.h"
#include "game/online/backend/UserDataAPI.h"
#include "game/online/backend/WalletAPI.h"

namespace game {
namespace {

// Only SetClientName reaches these; the game configures the domains at start-up.
LumoAPIBaseInfo& baseInfo() {
  static LumoAPIBaseInfo info{"http://127.0.0.1:8080", "https://backend.tycoon.invalid", std::nullopt};
  return info;
}

// Sends the filled request; on success runs the cache step, then the caller's callback.
template <class Op, class In, class Out, class CacheStep>
void Send(LumoClientRequest<Op, In, Out>& request, RequestSuccess<Out> onSuccess, RequestFail onFail,
          CacheStep cacheStep) {
  request.Request(
      [onSuccess = std::move(onSuccess), cacheStep = std::move(cacheStep)](const Out& output) {
        cacheStep(output);
        if (onSuccess) {
          onSuccess(output);
        }
      },
      [onFail = std::move(onFail)](const NetworkError& error) {
        if (onFail) {
          onFail(error);
        }
      });
}

template <class Op, class In, class Out>
void Send(LumoClientRequest<Op, In, Out>& request, RequestSuccess<Out> onSuccess, RequestFail onFail) {
  Send(request, std::move(onSuccess), std::move(onFail), [](const Out&) {});
}

void QueryUserData(const char* pathFormat, const Client::OptionalText& userName, const Client::OptionalText& snsName,
                   const Client::OptionalText& authToken, RequestSuccess<FindHistoryGameRecordAPIOutput> onSuccess,
                   RequestFail onFail) {
  if (!authToken || authToken->empty()) {
    return;
  }
  LumoClientRequest<FindHistoryGameRecordAPIOperation, FindHistoryGameRecordAPIInput, FindHistoryGameRecordAPIOutput>
      request;
  request.API.operation.route = engine::Format(
      pathFormat, LumoAPIOperation::UserIdOrNone(), LumoAPIOperation::Escape(userName.value_or("")),
      LumoAPIOperation::Escape(snsName.value_or("")), LumoAPIOperation::Escape(*authToken));
  Send(request, std::move(onSuccess), std::move(onFail));
}

void SendUserUpdate(RequestSuccess<UpdateCurrentUserAPIOutput> onSuccess, RequestFail onFail) {
  LumoClientRequest<UpdateCurrentUserAPIOperation, UpdateCurrentUserAPIInput, UpdateCurrentUserAPIOutput> request;
  request.API.input.action = "update_user";
  request.API.input.user = LumoUserInfoCache::Instance().CurrentUser();
  Send(request, std::move(onSuccess), std::move(onFail));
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

// [Feedback]

void Client::FeedbackMessage(const std::string& deviceModel, const std::string& message,
                             RequestSuccess<FeedbackMessageOutput> onSuccess, RequestFail onFail) {
  LumoClientRequest<FeedbackMessageOperation, FeedbackMessageInput, FeedbackMessageOutput> request;
  request.API.input.device_model = deviceModel;
  request.API.input.message = message;
  Send(request, std::move(onSuccess), std::move(onFail));
}

void Client::FeedbackAllRecord(RequestSuccess<FeedbackAllRecordOutput> onSuccess, RequestFail onFail) {
  LumoClientRequest<FeedbackAllRecordOperation, FeedbackAllRecordInput, FeedbackAllRecordOutput> request;
  Send(request, std::move(onSuccess), std::move(onFail));
}

void Client::FeedbackRefreshRecord(RequestSuccess<FeedbackRefreshRecordOutput> onSuccess, RequestFail onFail) {
  LumoClientRequest<FeedbackRefreshRecordOperation, FeedbackRefreshRecordInput, FeedbackRefreshRecordOutput> request;
  Send(request, std::move(onSuccess), std::move(onFail));
}

// [Events and leaderboards]

void Client::FetchGameEventInfo(RequestSuccess<EventFeedsAPIOutput> onSuccess, RequestFail onFail) {
  LumoClientRequest<EventFeedsAPIOperation, EventFeedsAPInput, EventFeedsAPIOutput> request;
  Send(request, std::move(onSuccess), std::move(onFail));
}

void Client::FetchSpecificEventInfo(const std::string& event_id, RequestSuccess<EventCurrentEventInfo> onSuccess,
                                    RequestFail onFail, const OptionalText&) {
  LumoClientRequest<EventSpecificAPIOperation, EventSpecificAPInput, EventCurrentEventInfo> request;
  request.API.operation.route += "?event_id=" + LumoAPIOperation::Escape(event_id);
  Send(request, std::move(onSuccess), std::move(onFail));
}

void Client::CheckInEventWinner(const std::string& event_id, RequestSuccess<EventWinnerAPIOutput> onSuccess,
                                RequestFail onFail) {
  LumoClientRequest<EventWinnerAPIOperation, EventWinnerAPInput, EventWinnerAPIOutput> request;
  request.API.operation.route += "?event_id=" + LumoAPIOperation::Escape(event_id);
  Send(request, std::move(onSuccess), std::move(onFail));
}

void Client::FetchLeaderBoardInfo(const std::string& event_id, RequestSuccess<LeaderBoardAPIOutput> onSuccess,
                                  RequestFail onFail, const OptionalText& sub_event_id) {
  LumoClientRequest<LeaderBoardAPIOperation, LeaderBoardAPInput, LeaderBoardAPIOutput> request;
  auto& route = request.API.operation.route;
  route += "?event_id=" + LumoAPIOperation::Escape(event_id);
  if (sub_event_id) {
    route += "&sub_event_id=" + LumoAPIOperation::Escape(*sub_event_id);
  }
  Send(request, std::move(onSuccess), std::move(onFail));
}

void Client::UpdateUserScoreInGameEvent(const std::string& event_id, const std::string& score_number_part,
                                        const std::string& score_unit_part,
                                        RequestSuccess<EventUpdateScoreAPIOutput> onSuccess, RequestFail onFail,
                                        const OptionalText& sub_event_id) {
  LumoClientRequest<EventUpdateScoreAPIOperation, EventUpdateScoreAPInput, EventUpdateScoreAPIOutput> request;
  request.API.input.event_id = event_id;
  request.API.input.score_number_part = score_number_part;
  request.API.input.score_unit_part = score_unit_part;
  request.API.input.sub_event_id = sub_event_id;
  Send(request, std::move(onSuccess), std::move(onFail));
}

void Client::FetchFacebookFriendsLeaderBoardInfo(const std::string& event_id, const std::string& authToken,
                                                 RequestSuccess<FacebookLeaderBoardAPIOutput> onSuccess,
                                                 RequestFail onFail, const OptionalText&) {
  LumoClientRequest<FacebookLeaderBoardAPIOperation, FacebookLeaderBoardAPInput, FacebookLeaderBoardAPIOutput> request;
  request.API.input.auth_token = authToken;
  request.API.input.event_id = event_id;
  Send(request, std::move(onSuccess), std::move(onFail));
}

void Client::ClaimEventReward(const std::string& eventId, RequestSuccess<RewardUpdateOutput> onSuccess,
                              RequestFail onFail) {
  LumoClientRequest<RewardUpdateOperation, RewardUpdateInput, RewardUpdateOutput> request;
  request.API.input.event_id = eventId;
  Send(request, std::move(onSuccess), std::move(onFail));
}

// [Account binding and cloud save]

void Client::QueryUserSummaryData(const OptionalText& userName, const OptionalText& snsName,
                                  const OptionalText& authToken,
                                  RequestSuccess<FindHistoryGameRecordAPIOutput> onSuccess, RequestFail onFail) {
  QueryUserData("/user_data/query_data_device_by_sns/{0}?name={1}&sns_name={2}&auth_token={3}", userName, snsName,
                authToken, std::move(onSuccess), std::move(onFail));
}

void Client::QueryUserFullData(const OptionalText& userName, const OptionalText& snsName,
                               const OptionalText& authToken,
                               RequestSuccess<FindHistoryGameRecordAPIOutput> onSuccess, RequestFail onFail) {
  QueryUserData("/user_data/{0}?name={1}&sns_name={2}&auth_token={3}", userName, snsName, authToken,
                std::move(onSuccess), std::move(onFail));
}

void Client::UploadUserData(const OptionalText& snsId, const std::string& userName, const UploadData& data,
                            RequestSuccess<UploadGameRecordOutput> onSuccess, RequestFail onFail) {
  if (!snsId || snsId->empty()) {
    return;
  }
  LumoClientRequest<UploadGameRecordOperation, UploadGameRecordInput, UploadGameRecordOutput> request;
  request.API.input.sns_id = *snsId;
  request.API.input.name = userName;
  request.API.input.data = data;
  Send(request, std::move(onSuccess), std::move(onFail));
}

void Client::BindSnsAccount(const std::string& snsName, const std::string& authToken, const std::string& name,
                            const std::string& userId, const UploadData& data,
                            RequestSuccess<BindSnsAccountAPIOutput> onSuccess, RequestFail onFail) {
  LumoClientRequest<BindSnsAccountAPIOperation, BindSnsAccountAPIInput, BindSnsAccountAPIOutput> request;
  request.API.operation = BindSnsAccountAPIOperation(userId);
  auto& input = request.API.input;
  input.action = "bind_sns_account";
  input.sns_name = snsName;
  input.auth_token = authToken;
  input.name = name;
  input.data = data;
  Send(request, std::move(onSuccess), std::move(onFail), [](const BindSnsAccountAPIOutput& output) {
    LumoUserInfoCache::Instance().ReloadUser(output.user);
  });
}

void Client::UnBindSnsAccount(RequestSuccess<UnBindSnsAccountAPIOutput> onSuccess, RequestFail onFail) {
  LumoClientRequest<UnBindSnsAccountAPIOperation, UnBindSnsAccountAPIInput, UnBindSnsAccountAPIOutput> request;
  request.API.input.action = "unbind_sns_account";
  Send(request, std::move(onSuccess), std::move(onFail));
}

// [Purchases]

void Client::CommitIAPPurchase(const LumoIAPProductInfo& product, bool isDebugMode,
                               RequestSuccess<LumoShopPurchaseAPIOutput> onSuccess, RequestFail onFail,
                               bool checkOnly) {
  LumoClientRequest<LumoShopPurchaseAPIOperation, LumoShopPurchaseAPIInput, LumoShopPurchaseAPIOutput> request;
  request.API.operation = LumoShopPurchaseAPIOperation(checkOnly);
  auto& input = request.API.input;
  input.sku = product.sku;
  input.purchase_method = "cash";
  input.product_id = product.productId;
  input.transaction_id = product.transactionId;
  input.language = LumoDeviceCommonInfoFetcher::LocalLanguageCode();
  input.price = product.price;
  input.package_name = product.packageName;
  input.purchase_token = product.purchaseToken;
  auto& receipt = *input.purchase_data;
  receipt.is_sandbox = isDebugMode ? "true" : "false";
  receipt.data = product.base64Receipt;
  receipt.udid = product.productId;
  receipt.sec = engine::Md5::Hex(AppConfig::Model().PurchaseSecPrefix + product.base64Receipt + product.productId +
                                 receipt.is_sandbox);
  Send(request, std::move(onSuccess), std::move(onFail), [](const LumoShopPurchaseAPIOutput& output) {
    LumoUserInfoCache::Instance().UpdateCoinsInfo(output.user);
  });
}

// [User and coins]

void Client::UpdateCurrentUserInfo(const std::string& user_name, const std::string& email,
                                   RequestSuccess<UpdateCurrentUserAPIOutput> onSuccess, RequestFail onFail) {
  auto& user = LumoUserInfoCache::Instance().CurrentUser();
  user.user_name = user_name;
  user.email = email;
  SendUserUpdate(std::move(onSuccess), std::move(onFail));
}

void Client::UpdateCurrentUserCustomGroup(const std::string& group,
                                          RequestSuccess<UpdateCurrentUserAPIOutput> onSuccess, RequestFail onFail) {
  LumoUserInfoCache::Instance().CurrentUser().custom_group = group;
  SendUserUpdate(std::move(onSuccess), std::move(onFail));
}

void Client::UpdateCurrentUserVIPState(std::int32_t vipLevel, RequestSuccess<UpdateCurrentUserAPIOutput> onSuccess,
                                       RequestFail onFail) {
  LumoUserInfoCache::Instance().CurrentUser().vip_user = vipLevel;
  SendUserUpdate(std::move(onSuccess), std::move(onFail));
}

void Client::DeductCoins(std::int64_t coins, const std::string& reason, RequestSuccess<DeductCoinsAPIOutput> onSuccess,
                         RequestFail onFail) {
  LumoClientRequest<DeductCoinsAPIOperation, DeductCoinsAPIInput, DeductCoinsAPIOutput> request;
  request.API.input.cost_coins = coins;
  request.API.input.reason = reason;
  Send(request, std::move(onSuccess), std::move(onFail), [](const DeductCoinsAPIOutput& output) {
    LumoUserInfoCache::Instance().UpdateCoinsInfo(output.user);
  });
}

void Client::WatchVideoForBonus(std::int32_t coins, RequestSuccess<WatchVideoAPIOutput> onSuccess, RequestFail onFail) {
  LumoClientRequest<WatchVideoAPIOperation, WatchVideoAPIInput, WatchVideoAPIOutput> request;
  request.API.input.game_reward = coins;
  Send(request, std::move(onSuccess), std::move(onFail), [](const WatchVideoAPIOutput& output) {
    LumoUserInfoCache::Instance().UpdateCoinsInfo(output.user);
  });
}

// [Wallet]

void Client::RefreshRedeemAndWalletCard(RequestSuccess<LumoRefreshWalletCardsOutput> onSuccess, RequestFail onFail) {
  LumoClientRequest<LumoRefreshWalletCardsOperation, LumoRefreshWalletCardsInput, LumoRefreshWalletCardsOutput> request;
  Send(request, std::move(onSuccess), std::move(onFail), [](const LumoRefreshWalletCardsOutput& output) {
    auto& cards = LumoCardsDataCache::Instance();
    cards.LoadConfig(output.available_currency_list, output.available_card_type_list);
    cards.LoadCardsInfo(output.card_list, output.wallet);
  });
}

void Client::RedeemCard(const std::string& cardType, const std::string& worth, const std::string& currency,
                        RequestSuccess<LumoRedeemCardOutput> onSuccess, RequestFail onFail) {
  LumoClientRequest<LumoRedeemCardOperation, LumoRedeemCardInput, LumoRedeemCardOutput> request;
  request.API.input.currency = currency;
  request.API.input.worth = worth;
  request.API.input.card_type = cardType;
  Send(request, std::move(onSuccess), std::move(onFail), [](const LumoRedeemCardOutput& output) {
    LumoUserInfoCache::Instance().UpdateCoinsInfo(output.user);
    LumoCardsDataCache::Instance().LoadCardsInfo(output.card_list, output.wallet);
  });
}

void Client::FetchWalletCardCode(std::int32_t card_timestamp, RequestSuccess<LumoWalletCardCodeOutput> onSuccess,
                                 RequestFail onFail) {
  LumoClientRequest<LumoWalletCardCodeOperation, LumoWalletCardCodeInput, LumoWalletCardCodeOutput> request;
  request.API.input.card_timestamp = card_timestamp;
  Send(request, std::move(onSuccess), std::move(onFail), [](const LumoWalletCardCodeOutput& output) {
    LumoCardsDataCache::Instance().UpdateWalletCardCode(output);
  });
}

// [Second user-data pair]

void Client::UploadUserData(const UploadData& data, RequestSuccess<LoadUserDataAPIOutput> onSuccess,
                            RequestFail onFail, bool) {
  LumoClientRequest<LoadUserDataAPIOperation, LoadUserDataAPIInput, LoadUserDataAPIOutput> request;
  request.API.input.data = data;
  Send(request, std::move(onSuccess), std::move(onFail));
}

void Client::GetUserData(RequestSuccess<GetUserDataAPIOutput> onSuccess, RequestFail onFail, bool) {
  LumoClientRequest<GetUserDataAPIOperation, GetUserDataAPIInput, GetUserDataAPIOutput> request;
  Send(request, std::move(onSuccess), std::move(onFail));
}

// [Settings]

void Client::SetClientName(const std::string& clientName) {
  baseInfo().lumo_client_name = clientName;
  LumoAPIBaseHelper::ConfigAPIBaseInfo(baseInfo());
}

std::string Client::CalculateMD5Hash(const std::string& text) { return engine::Md5::Hex(text); }

}  // namespace game
