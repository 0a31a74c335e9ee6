/*
 * Ties the player's save to a social account: login, binding, conflict check, upload, recovery and
 * logout. A login asks the server for its summary; a matching or absent save leads to a bind, a
 * differing one to the conflict event, after which RecoverUserData carries out the chosen side.
 * The bound state lives in the preferences with a cached copy here. One flag, set while a bind or
 * upload is under way, holds back the regular upload. Replies reach the service through its shared
 * self handle.
 */
#include "game/online/account/SnsAccountService.h"

#include "engine/core/Log.h"
#include "engine/json/JsonRecord.h"
#include "game/core/Extensions.h"
#include "game/core/WhileAlive.h"
#include "game/economy/EconomyContext.h"
#include "game/online/account/FacebookHelper.h"
#include "game/online/backend/Client.h"
#include "game/online/backend/LumoDeviceCommonInfoFetcher.h"
#include "game/online/backend/LumoUserInfoCache.h"
#include "game/online/backend/NetworkError.h"
#include "game/online/backend/SnsAccountAPI.h"
#include "game/online/backend/UserDataAPI.h"
#include "game/player/PrefsHelper.h"
#include "game/player/UploadData.h"
#include "game/player/UserData.h"

namespace game {

namespace {

constexpr const char* SnsName = "facebook";

// May be null, so each user of it checks before reading the player data.
UserData* Player() { return EconomyContext::Current().userData; }

std::string CurrentUserId() { return LumoUserInfoCache::Instance().CurrentUser().user_id.value_or(""); }

}  // namespace

// The handle wraps a plain pointer to this service. Callbacks can hold it weakly and find out
// whether the service still exists before calling into it.
SnsAccountService::SnsAccountService() : _self(std::make_shared<SnsAccountService*>(this)) {}

// One slot for the whole program, created on first use. It may stay empty; RestoreRemote checks
// before calling it.
std::function<void()>& SnsAccountService::RestartSlot() {
  static std::function<void()> slot;
  return slot;
}

void SnsAccountService::Initialize() {
  FacebookHelper::Initialize();
  // An earlier session may still be logged in, in which case the stored friends count is refreshed
  // without a new login.
  if (FacebookHelper::IsLogged()) {
    FacebookHelper::FetchFriendsList([](int count) { PrefsHelper::Instance().SetFacebookFriendsCount(count); });
  }
}

// The preference is read on the first call only; afterwards the cached code answers, 1 for bound
// and 0 for not bound.
bool SnsAccountService::HasBindFbAccount() {
  if (_fbBindStatusCode == InvalidBindStatusCode) {
    _fbBindStatusCode = PrefsHelper::Instance().HasBindFbAccount() ? 1 : 0;
  }
  return _fbBindStatusCode == 1;
}

// Cache and preference must change together. Writing the preference alone would leave
// HasBindFbAccount answering with the old state.
void SnsAccountService::SetHasBindFbAccount(bool bound) {
  _fbBindStatusCode = bound ? 1 : 0;
  PrefsHelper::Instance().SetHasBindFbAccount(bound);
}

std::int32_t SnsAccountService::FacebookFriendsCount() { return PrefsHelper::Instance().FacebookFriendsCount(); }

std::string SnsAccountService::FacebookAccessToken() { return FacebookHelper::CurrentAccessToken().value_or(""); }

// Builds the summary and the encrypted full save from the same player data. Returns nothing
// without a player or when the encryption fails, so an unencrypted save is never put in the
// record.
std::optional<UploadData> SnsAccountService::CurrentUploadData() {
  UserData* user = Player();
  if (!user) {
    return std::nullopt;
  }
  const engine::CryptoResult cipher = Extensions::EncryptWithAES(UserData::Schema().ToText(*user));
  if (!cipher.ok()) {
    engine::Log::Error("[SnsAccountService] the save cannot be encrypted for the upload");
    return std::nullopt;
  }
  UploadData data;
  data.summary = UserSummaryData::Of(*user);
  data.content = cipher.value;
  return data;
}

// Decides whether the player has to choose between two saves. A different user id is a conflict
// whatever the summaries say. Without a readable server summary there is nothing to compare and so
// no conflict. Otherwise the seasons must be equal and the goal counts at most one apart.
bool SnsAccountService::IsUserDataConflict(const UserSummaryData& local, const FindHistoryGameRecordAPIOutput& reply,
                                           std::optional<UserSummaryData>& server) {
  // Cleared first, so that the caller never sees a summary left from before; it stays empty if the
  // reply has none or it cannot be read.
  server.reset();
  if (reply.data.is_object() && reply.data.contains("summary")) {
    UserSummaryData summary;
    if (engine::json::FromText(engine::json::Dump(reply.data["summary"]), summary)) {
      server = summary;
    }
  }
  if (reply.user && reply.user->user_id && *reply.user->user_id != CurrentUserId()) {
    return true;
  }
  if (!server) {
    return false;
  }
  if (server->SeasonIndex != local.SeasonIndex) {
    return true;
  }
  // With 10 local goals, a server count of 9 or 11 passes and 12 is a conflict. The subtraction is
  // done in 64 bits so that extreme counts cannot overflow.
  const std::int64_t goals = std::int64_t{server->ReachedGoalCount} - local.ReachedGoalCount;
  return goals > 1 || goals < -1;
}

// After a successful login this refreshes the friends count and queries the server's summary for
// the token. Both a reply without conflict and the two "no save yet" errors end in the same first
// bind, which uploads the local save.
void SnsAccountService::LoginViaFacebook() {
  FacebookHelper::Login([self = _self](const std::string& token) {
    FacebookHelper::FetchFriendsList([](int count) { PrefsHelper::Instance().SetFacebookFriendsCount(count); });
    const auto bindNew = [](SnsAccountService& service) {
      // The bind's completion holds the service weakly, because it runs after another round trip
      // to the server.
      service.BindSnsAccountUploadUserData(CurrentUserId(), true,
                                           [weak = std::weak_ptr<SnsAccountService*>(service._self)] {
                                             if (const auto alive = weak.lock()) {
                                               (*alive)->OnFbFirstTimeBind.Invoke();
                                             }
                                           });
    };
    Client::QueryUserSummaryData(
        LumoDeviceCommonInfoFetcher::DeviceSavedUserName(), std::string(SnsName), token,
        WhileAlive(self,
                   [bindNew](SnsAccountService& service, const FindHistoryGameRecordAPIOutput& reply) {
                     UserData* user = Player();
                     if (!user) {
                       return;
                     }
                     const UserSummaryData local = UserSummaryData::Of(*user);
                     std::optional<UserSummaryData> server;
                     if (IsUserDataConflict(local, reply, server)) {
                       // Nothing is bound on a conflict. Listeners get both summaries, the
                       // server's possibly empty, and the bind waits for RecoverUserData.
                       service.OnUserDataConflict.Invoke(local, server);
                       return;
                     }
                     bindNew(service);
                   }),
        WhileAlive(self, [bindNew](SnsAccountService& service, const NetworkError& error) {
          // The account has no server save yet.
          if (error.code == FB_AUTH_TOKEN_NEVER_USED_BEFORE || error.code == INVIALD_QUERY_DEVICE) {
            bindNew(service);
          }
        }));
  });
}

// Binds the account to the given user id and, if asked, sends the local save along; otherwise the
// data record is empty. onBind runs on success only, after the bound state is stored and
// announced, so it can rely on both.
void SnsAccountService::BindSnsAccountUploadUserData(const std::string& userId, bool updateUserData,
                                                     std::function<void()> onBind) {
  // Holds RegularUploadUserData back during the bind. Both reply handlers clear it; leaving it set
  // after an error would block later regular uploads.
  _uploadingUserData = true;
  const UploadData data = updateUserData ? CurrentUploadData().value_or(UploadData{}) : UploadData{};
  Client::BindSnsAccount(SnsName, FacebookAccessToken(), LumoDeviceCommonInfoFetcher::DeviceSavedUserName(), userId,
                         data,
                         WhileAlive(_self,
                                    [onBind](SnsAccountService& service, const BindSnsAccountAPIOutput&) {
                                      service._uploadingUserData = false;
                                      service.SetHasBindFbAccount(true);
                                      service.OnFbBindedStateUpdate.Invoke(true);
                                      if (onBind) {
                                        onBind();
                                      }
                                    }),
                         WhileAlive(_self, [](SnsAccountService& service, const NetworkError&) {
                           service._uploadingUserData = false;
                         }));
}

// UseLocal overwrites the server side by binding with the local save. UseRemote fetches the full
// server save, binds without uploading, and only then restores it. Any other option changes
// nothing.
void SnsAccountService::RecoverUserData(RecoverOption option) {
  if (option == RecoverOption::UseLocal) {
    BindSnsAccountUploadUserData(CurrentUserId(), true, nullptr);
    return;
  }
  if (option != RecoverOption::UseRemote) {
    return;
  }
  Client::QueryUserFullData(
      LumoDeviceCommonInfoFetcher::DeviceSavedUserName(), std::string(SnsName), FacebookAccessToken(),
      WhileAlive(_self,
                 [](SnsAccountService& service, const FindHistoryGameRecordAPIOutput& reply) {
                   // A missing and an empty id are treated alike. The bind then goes out with the
                   // text "no_user_id", while remoteId stays empty so that the placeholder never
                   // reaches the user cache.
                   const std::string remoteId =
                       reply.user && reply.user->user_id && !reply.user->user_id->empty() ? *reply.user->user_id : "";
                   service.BindSnsAccountUploadUserData(
                       remoteId.empty() ? "no_user_id" : remoteId, false,
                       [weak = std::weak_ptr<SnsAccountService*>(service._self), reply, remoteId] {
                         const auto alive = weak.lock();
                         if (!alive) {
                           return;
                         }
                         if (!remoteId.empty()) {
                           LumoUserInfoCache::Instance().CurrentUser().user_id = remoteId;
                         }
                         (*alive)->RestoreRemote(reply);
                       });
                 }),
      nullptr);
}

// Replaces the live player data with the server's save. A reply without a non-empty text under
// "content" ends here with the local data untouched.
void SnsAccountService::RestoreRemote(const FindHistoryGameRecordAPIOutput& reply) {
  UserData* user = Player();
  if (!user || !reply.data.is_object() || !reply.data.contains("content") || !reply.data["content"].is_string()) {
    return;
  }
  const std::string content = reply.data["content"].get<std::string>();
  if (content.empty()) {
    return;
  }
  // Into a separate record first: what does not decrypt or read leaves the live data as it is.
  const engine::CryptoResult plain = Extensions::DecryptWithAES(content);
  UserData remote;
  std::string error;
  if (!plain.ok() || !UserData::Schema().FromText(plain.value, remote, error)) {
    engine::Log::Warning("[SnsAccountService] the server save cannot be read; the local data stays: " +
                         (plain.ok() ? error : std::string("not encrypted with the save key")));
    return;
  }
  // Reached only with a fully read save. The restart comes after the copy so that the game starts
  // again on the restored data.
  user->CopyFrom(&remote);
  if (const auto& restart = RestartSlot()) {
    restart();
  }
}

// Skips its turn while no account is bound or another transfer is running.
void SnsAccountService::RegularUploadUserData() {
  if (!HasBindFbAccount() || _uploadingUserData) {
    return;
  }
  const std::optional<UploadData> data = CurrentUploadData();
  const std::string snsId = LumoUserInfoCache::Instance().CurrentUser().sns_id;
  // Without data or a social id no request is sent, and none may hold the next upload back.
  if (!data || snsId.empty()) {
    return;
  }
  // Set only once the request is certain to go out, since nothing but its reply clears the flag
  // again.
  _uploadingUserData = true;
  // The generic second parameter lets one handler serve both the success reply and the network
  // error.
  const auto done = [](SnsAccountService& service, const auto&) { service._uploadingUserData = false; };
  Client::UploadUserData(snsId, LumoDeviceCommonInfoFetcher::DeviceSavedUserName(), *data, WhileAlive(_self, done),
                         WhileAlive(_self, done));
}

// The local logout comes first, and the server is asked to unbind only if that worked.
void SnsAccountService::LogoutFacebook() {
  if (!FacebookHelper::Logout()) {
    return;
  }
  Client::UnBindSnsAccount(WhileAlive(_self,
                                      [](SnsAccountService& service, const UnBindSnsAccountAPIOutput& reply) {
                                        // The account counts as bound until the server confirms
                                        // the unbinding. A refused or failed request leaves the
                                        // stored state as it was and raises no update event.
                                        if (!reply.IsSuccess()) {
                                          return;
                                        }
                                        service.SetHasBindFbAccount(false);
                                        service.OnFbBindedStateUpdate.Invoke(false);
                                      }),
                           nullptr);
}

}  // namespace game
