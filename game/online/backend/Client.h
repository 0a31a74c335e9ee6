#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/online/backend/RequestCallbacks.h"

namespace game {

struct LoginAPOutput;
struct SyncTimeAPIOutput;
struct FeedbackMessageOutput;
struct FeedbackAllRecordOutput;
struct FeedbackRefreshRecordOutput;
struct EventFeedsAPIOutput;
struct EventCurrentEventInfo;
struct EventWinnerAPIOutput;
struct LeaderBoardAPIOutput;
struct EventUpdateScoreAPIOutput;
struct FacebookLeaderBoardAPIOutput;
struct RewardUpdateOutput;
struct FindHistoryGameRecordAPIOutput;
struct UploadGameRecordOutput;
struct BindSnsAccountAPIOutput;
struct UnBindSnsAccountAPIOutput;
struct LumoShopPurchaseAPIOutput;
struct UpdateCurrentUserAPIOutput;
struct DeductCoinsAPIOutput;
struct WatchVideoAPIOutput;
struct LumoRefreshWalletCardsOutput;
struct LumoRedeemCardOutput;
struct LumoWalletCardCodeOutput;
struct LoadUserDataAPIOutput;
struct GetUserDataAPIOutput;
struct LumoIAPProductInfo;
struct UploadData;

// The backend API: one operation per route. Each sends one request and returns at once; the
// reply arrives later on the main thread, first updating the user, configuration or wallet
// caches where the route returns them, then reaching the success callback. Failures reach
// the failure callback unchanged. Either callback may be empty.
class Client {
 public:
  using OptionalText = std::optional<std::string>;

  // Fetches the device information first, then signs in.
  static void Login(RequestSuccess<LoginAPOutput> onSuccess, RequestFail onFail);
  static void LoginAfterFetchDeviceInfo(RequestSuccess<LoginAPOutput> onSuccess, RequestFail onFail);
  static void SyncTime(RequestSuccess<SyncTimeAPIOutput> onSuccess, RequestFail onFail);

  static void FeedbackMessage(const std::string& deviceModel, const std::string& message,
                              RequestSuccess<FeedbackMessageOutput> onSuccess, RequestFail onFail);
  static void FeedbackAllRecord(RequestSuccess<FeedbackAllRecordOutput> onSuccess, RequestFail onFail);
  static void FeedbackRefreshRecord(RequestSuccess<FeedbackRefreshRecordOutput> onSuccess, RequestFail onFail);

  static void FetchGameEventInfo(RequestSuccess<EventFeedsAPIOutput> onSuccess, RequestFail onFail);
  // `sub_event_id` is not sent.
  static void FetchSpecificEventInfo(const std::string& event_id, RequestSuccess<EventCurrentEventInfo> onSuccess,
                                     RequestFail onFail, const OptionalText& sub_event_id = std::nullopt);
  static void CheckInEventWinner(const std::string& event_id, RequestSuccess<EventWinnerAPIOutput> onSuccess,
                                 RequestFail onFail);
  static void FetchLeaderBoardInfo(const std::string& event_id, RequestSuccess<LeaderBoardAPIOutput> onSuccess,
                                   RequestFail onFail, const OptionalText& sub_event_id = std::nullopt);
  static void UpdateUserScoreInGameEvent(const std::string& event_id, const std::string& score_number_part,
                                         const std::string& score_unit_part,
                                         RequestSuccess<EventUpdateScoreAPIOutput> onSuccess, RequestFail onFail,
                                         const OptionalText& sub_event_id = std::nullopt);
  // `sub_event_id` is not sent.
  static void FetchFacebookFriendsLeaderBoardInfo(const std::string& event_id, const std::string& authToken,
                                                  RequestSuccess<FacebookLeaderBoardAPIOutput> onSuccess,
                                                  RequestFail onFail, const OptionalText& sub_event_id = std::nullopt);
  static void ClaimEventReward(const std::string& eventId, RequestSuccess<RewardUpdateOutput> onSuccess,
                               RequestFail onFail);

  // Without a token nothing is sent and neither callback runs.
  static void QueryUserSummaryData(const OptionalText& userName, const OptionalText& snsName,
                                   const OptionalText& authToken,
                                   RequestSuccess<FindHistoryGameRecordAPIOutput> onSuccess, RequestFail onFail);
  static void QueryUserFullData(const OptionalText& userName, const OptionalText& snsName,
                                const OptionalText& authToken, RequestSuccess<FindHistoryGameRecordAPIOutput> onSuccess,
                                RequestFail onFail);
  // Without a social id nothing is sent and neither callback runs.
  static void UploadUserData(const OptionalText& snsId, const std::string& userName, const UploadData& data,
                             RequestSuccess<UploadGameRecordOutput> onSuccess, RequestFail onFail);
  static void BindSnsAccount(const std::string& snsName, const std::string& authToken, const std::string& name,
                             const std::string& userId, const UploadData& data,
                             RequestSuccess<BindSnsAccountAPIOutput> onSuccess, RequestFail onFail);
  static void UnBindSnsAccount(RequestSuccess<UnBindSnsAccountAPIOutput> onSuccess, RequestFail onFail);

  static void CommitIAPPurchase(const LumoIAPProductInfo& product, bool isDebugMode,
                                RequestSuccess<LumoShopPurchaseAPIOutput> onSuccess, RequestFail onFail,
                                bool checkOnly);

  // Each changes the cached user at once, then sends it whole.
  static void UpdateCurrentUserInfo(const std::string& user_name, const std::string& email,
                                    RequestSuccess<UpdateCurrentUserAPIOutput> onSuccess, RequestFail onFail);
  static void UpdateCurrentUserCustomGroup(const std::string& group,
                                           RequestSuccess<UpdateCurrentUserAPIOutput> onSuccess, RequestFail onFail);
  static void UpdateCurrentUserVIPState(std::int32_t vipLevel, RequestSuccess<UpdateCurrentUserAPIOutput> onSuccess,
                                        RequestFail onFail);
  static void DeductCoins(std::int64_t coins, const std::string& reason, RequestSuccess<DeductCoinsAPIOutput> onSuccess,
                          RequestFail onFail);
  static void WatchVideoForBonus(std::int32_t coins, RequestSuccess<WatchVideoAPIOutput> onSuccess, RequestFail onFail);

  static void RefreshRedeemAndWalletCard(RequestSuccess<LumoRefreshWalletCardsOutput> onSuccess, RequestFail onFail);
  static void RedeemCard(const std::string& cardType, const std::string& worth, const std::string& currency,
                         RequestSuccess<LumoRedeemCardOutput> onSuccess, RequestFail onFail);
  static void FetchWalletCardCode(std::int32_t card_timestamp, RequestSuccess<LumoWalletCardCodeOutput> onSuccess,
                                  RequestFail onFail);

  // `checkOnly` has no effect on these two.
  static void UploadUserData(const UploadData& data, RequestSuccess<LoadUserDataAPIOutput> onSuccess,
                             RequestFail onFail, bool checkOnly = false);
  static void GetUserData(RequestSuccess<GetUserDataAPIOutput> onSuccess, RequestFail onFail, bool checkOnly = false);

  static void SetClientName(const std::string& clientName);
  static std::string CalculateMD5Hash(const std::string& text);
};

}  // namespace game
