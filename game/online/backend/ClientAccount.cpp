#include "game/online/backend/Client.h"

#include "engine/core/StringFormat.h"
#include "game/online/backend/ClientSend.h"
#include "game/online/backend/GameUserDataAPI.h"
#include "game/online/backend/LumoUserInfoCache.h"
#include "game/online/backend/SnsAccountAPI.h"
#include "game/online/backend/UserAccountAPI.h"
#include "game/online/backend/UserDataAPI.h"

namespace game {

using client_detail::Send;

namespace {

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

}  // namespace game
