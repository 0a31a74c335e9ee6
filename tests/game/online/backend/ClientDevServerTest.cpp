/*
 * Runs the Client calls end to end against a development server that each test starts for itself.
 * Await starts a call with a success and a failure callback and returns whichever of output or
 * error arrived. Signing in fills LumoUserInfoCache, and calls tied to a user depend on it, so
 * most tests sign in first. Later calls update the same cache, and several checks read it instead
 * of the answer.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "game/core/AppConfig.h"
#include "game/online/backend/Client.h"
#include "game/online/backend/EventAPI.h"
#include "game/online/backend/FeedbackAPI.h"
#include "game/online/backend/GameUserDataAPI.h"
#include "game/online/backend/LeaderBoardAPI.h"
#include "game/online/backend/LoginAPI.h"
#include "game/online/backend/LumoConfigCache.h"
#include "game/online/backend/LumoUserInfoCache.h"
#include "game/online/backend/ShopPurchaseAPI.h"
#include "game/online/backend/SnsAccountAPI.h"
#include "game/online/backend/SyncTimeAPI.h"
#include "game/online/backend/UserAccountAPI.h"
#include "game/online/backend/UserDataAPI.h"
#include "game/online/backend/WalletAPI.h"
#include "tests/game/online/backend/DevServerPeer.h"

namespace {

using game::Client;
using game::ErrorState;
using tests::DevServerPeer;

// Wall-clock milliseconds since the Unix epoch, the unit of the server's utc_time and event
// timestamps.
std::int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// Returns the id from the cache, not from the answer, so it also shows that the login was stored.
// A failed login is recorded as a test failure but does not stop the caller, which then gets an
// empty string.
std::string SignIn() {
  auto login = DevServerPeer::Await<game::LoginAPOutput>([](auto ok, auto fail) { Client::Login(ok, fail); });
  EXPECT_TRUE(login.output);
  return game::LumoUserInfoCache::Instance().CurrentUser().user_id.value_or("");
}

// Only coins and content differ between the saves in these tests. They can be read back as
// data["summary"]["Coins"] and data["content"], which tells one upload from another.
game::UploadData SaveWith(int coins, const std::string& content) {
  game::UploadData data;
  data.summary = game::UserSummaryData{coins, 7, 1700000000000, 2, 4};
  data.content = content;
  return data;
}

TEST(ClientDevServer, SignInCreatesTheUserDeliversConfigAndTimeAndIsFoundAgain) {
  DevServerPeer peer;
  // Without a listening port every later call would fail for an unrelated reason, so the test
  // stops here.
  ASSERT_GT(peer.server.Port(), 0);
  auto login = DevServerPeer::Await<game::LoginAPOutput>([](auto ok, auto fail) { Client::Login(ok, fail); });
  ASSERT_TRUE(login.output) << (login.error ? login.error->ToString() : "");
  const auto& user = game::LumoUserInfoCache::Instance().CurrentUser();
  ASSERT_TRUE(user.user_id);
  // Searching backwards from position 0 can match only at the start, so this is a prefix check:
  // the id begins with the app name and an underscore.
  EXPECT_EQ(user.user_id->rfind(game::AppConfig::AppName() + "_", 0), 0u);
  // Name and country are the fixed answers of the fake device.
  EXPECT_EQ(user.name, "Player");
  EXPECT_EQ(user.country_code, "DE");
  EXPECT_EQ(user.first_signup_user, 1);
  // Allows a minute either way, so the check proves unit and epoch and not precision.
  EXPECT_LT(std::abs(login.output->utc_time - NowMs()), 60000);
  const auto& config = game::LumoConfigCache::Instance().RemoteConfig();
  EXPECT_EQ(config.misc_config->permanent_event_id, "permanent_1");
  EXPECT_FALSE(config.iap_config->consumable_product_id_list.empty());
  EXPECT_FALSE(config.video_config->placement_config->global.empty());

  // The next sign-in goes to the user's own route and finds the same user.
  const std::string first = *user.user_id;
  // The earlier id was copied because user refers into the cache, which this second sign-in
  // updates. The flag read below goes from 1 to 0 for the same reason.
  EXPECT_EQ(SignIn(), first);
  EXPECT_EQ(game::LumoUserInfoCache::Instance().CurrentUser().first_signup_user, 0);
}

TEST(ClientDevServer, ServerTimeFeedbackAndTheSecondUserDataPair) {
  DevServerPeer peer;
  // Needs no user, so it works before the sign-in.
  auto time = DevServerPeer::Await<game::SyncTimeAPIOutput>([](auto ok, auto fail) { Client::SyncTime(ok, fail); });
  ASSERT_TRUE(time.output);
  EXPECT_LT(std::abs(time.output->utc_time - NowMs()), 60000);

  // Feedback needs a user: before the sign-in its route ends in "/" and finds none.
  auto early = DevServerPeer::Await<game::FeedbackMessageOutput>(
      [](auto ok, auto fail) { Client::FeedbackMessage("Phone", "hi", ok, fail); });
  ASSERT_TRUE(early.error);
  EXPECT_EQ(early.error->state, ErrorState::Error);
  EXPECT_EQ(early.error->code, 404);
  // The message is the HTTP reason phrase, a colon and the response body unchanged.
  EXPECT_EQ(early.error->message, R"(Not Found:{"error_code":404,"error_msg":"unknown user"})");

  SignIn();
  // The umlaut and sharp s check that text outside ASCII survives the way to the server and back.
  auto sent = DevServerPeer::Await<game::FeedbackMessageOutput>(
      [](auto ok, auto fail) { Client::FeedbackMessage("Phone", "Grüße", ok, fail); });
  ASSERT_TRUE(sent.output);
  EXPECT_EQ(sent.output->state, "succeed");
  // The devserver answers every message; the answer is unread until the list is fetched.
  const auto unread = [] {
    auto refresh = DevServerPeer::Await<game::FeedbackRefreshRecordOutput>(
        [](auto ok, auto fail) { Client::FeedbackRefreshRecord(ok, fail); });
    EXPECT_TRUE(refresh.output);
    // The output is tested before it is read, so a failed refresh gives false instead of reading
    // an absent value.
    return refresh.output && refresh.output->red_point;
  };
  EXPECT_TRUE(unread());
  auto all = DevServerPeer::Await<game::FeedbackAllRecordOutput>(
      [](auto ok, auto fail) { Client::FeedbackAllRecord(ok, fail); });
  ASSERT_TRUE(all.output);
  // The sent message and the server's reply make 2, oldest first. The size is asserted because the
  // next lines index into the list.
  ASSERT_EQ(all.output->all_record.size(), 2u);
  EXPECT_EQ(all.output->all_record[0].message, "Grüße");
  EXPECT_EQ(all.output->all_record[1].message_type, "reply");
  EXPECT_GT(all.output->all_record[1].timestamp, all.output->all_record[0].timestamp);
  EXPECT_FALSE(unread());

  // This overload takes no account id or name, unlike the one in the binding test. Only the
  // success of the upload and the read is checked here, not the content.
  auto upload = DevServerPeer::Await<game::LoadUserDataAPIOutput>(
      [](auto ok, auto fail) { Client::UploadUserData(SaveWith(1, "x"), ok, fail); });
  EXPECT_TRUE(upload.output);
  auto read = DevServerPeer::Await<game::GetUserDataAPIOutput>([](auto ok, auto fail) { Client::GetUserData(ok, fail); });
  EXPECT_TRUE(read.output);
}

TEST(ClientDevServer, EventsScoresLeaderboardsAndRewards) {
  DevServerPeer peer;
  const std::string userId = SignIn();
  auto feeds = DevServerPeer::Await<game::EventFeedsAPIOutput>(
      [](auto ok, auto fail) { Client::FetchGameEventInfo(ok, fail); });
  ASSERT_TRUE(feeds.output);
  ASSERT_TRUE(feeds.output->current_event);
  EXPECT_EQ(feeds.output->current_event->status, "ongoing");
  EXPECT_EQ(feeds.output->current_event->EventTheme(), game::EventTheme::Donut);
  // An ongoing event has already begun, so its start lies before now.
  EXPECT_LT(feeds.output->current_event->start_timestamp, NowMs());
  ASSERT_TRUE(feeds.output->finished_event);
  EXPECT_EQ(feeds.output->finished_event->status, "finished");

  // The same id that the remote config delivers as permanent_event_id in the sign-in test.
  auto permanent = DevServerPeer::Await<game::EventCurrentEventInfo>(
      [](auto ok, auto fail) { Client::FetchSpecificEventInfo("permanent_1", ok, fail); });
  ASSERT_TRUE(permanent.output);
  EXPECT_EQ(permanent.output->event_id, "permanent_1");

  // An id the server does not know is reported as an error with its own code, not as an empty
  // event.
  auto unknown = DevServerPeer::Await<game::EventCurrentEventInfo>(
      [](auto ok, auto fail) { Client::FetchSpecificEventInfo("no_such_event", ok, fail); });
  ASSERT_TRUE(unknown.error);
  EXPECT_EQ(unknown.error->state, ErrorState::Error);
  EXPECT_EQ(unknown.error->code, 955);

  auto first = DevServerPeer::Await<game::EventUpdateScoreAPIOutput>([](auto ok, auto fail) {
    Client::UpdateUserScoreInGameEvent("donut_1", "12.5", "2", ok, fail);
  });
  ASSERT_TRUE(first.output);
  EXPECT_TRUE(first.output->is_new_high_score);
  // The second string decides before the number part: "999" with "1" ranks below "12.5" with "2".
  // The answer is still a success, and the record it returns keeps 12.5.
  auto lower = DevServerPeer::Await<game::EventUpdateScoreAPIOutput>([](auto ok, auto fail) {
    Client::UpdateUserScoreInGameEvent("donut_1", "999", "1", ok, fail);
  });
  ASSERT_TRUE(lower.output);
  EXPECT_FALSE(lower.output->is_new_high_score);
  EXPECT_EQ(lower.output->user_record->score_number_part, "12.5");

  auto board = DevServerPeer::Await<game::LeaderBoardAPIOutput>(
      [](auto ok, auto fail) { Client::FetchLeaderBoardInfo("donut_1", ok, fail); });
  ASSERT_TRUE(board.output);
  // Ranks count from 1. The signed-in user is the only player, so the same single entry fills both
  // the top list and the nearby list.
  EXPECT_EQ(board.output->user_rank, 1);
  EXPECT_EQ(board.output->total_player_count, 1);
  ASSERT_EQ(board.output->top_list.size(), 1u);
  EXPECT_EQ(board.output->top_list[0].user_id, userId);
  EXPECT_EQ(board.output->nearby_list.size(), 1u);

  auto winner = DevServerPeer::Await<game::EventWinnerAPIOutput>(
      [](auto ok, auto fail) { Client::CheckInEventWinner("donut_1", ok, fail); });
  ASSERT_TRUE(winner.output);
  EXPECT_EQ(winner.output->rank, 1);
  EXPECT_FALSE(winner.output->is_winner);  // the event still runs
  auto claim = DevServerPeer::Await<game::RewardUpdateOutput>(
      [](auto ok, auto fail) { Client::ClaimEventReward("donut_1", ok, fail); });
  EXPECT_TRUE(claim.output);
  // Asks again after the claim, because has_got_reward is what shows that the server recorded it.
  auto claimed = DevServerPeer::Await<game::EventWinnerAPIOutput>(
      [](auto ok, auto fail) { Client::CheckInEventWinner("donut_1", ok, fail); });
  EXPECT_EQ(claimed.output->has_got_reward, 1);

  // Makes a token this server accepts for the given social id. The forged one below has the right
  // id but a made-up ending, and is answered with 401.
  const std::string token = DevServerPeer::SocialTokenFor("fb-1");
  auto friends = DevServerPeer::Await<game::FacebookLeaderBoardAPIOutput>(
      [&](auto ok, auto fail) { Client::FetchFacebookFriendsLeaderBoardInfo("donut_1", token, ok, fail); });
  ASSERT_TRUE(friends.output);
  EXPECT_EQ(friends.output->user_rank, 1);
  auto forged = DevServerPeer::Await<game::FacebookLeaderBoardAPIOutput>(
      [](auto ok, auto fail) { Client::FetchFacebookFriendsLeaderBoardInfo("donut_1", "fb-1.0000", ok, fail); });
  ASSERT_TRUE(forged.error);
  EXPECT_EQ(forged.error->code, 401);
}

TEST(ClientDevServer, BindingLookUpsUploadAndUnbind) {
  DevServerPeer peer;
  const std::string userId = SignIn();
  const std::string token = DevServerPeer::SocialTokenFor("fb-77");

  // No server save yet: the summary look-up answers 613, the full look-up 614.
  auto noSummary = DevServerPeer::Await<game::FindHistoryGameRecordAPIOutput>(
      [&](auto ok, auto fail) { Client::QueryUserSummaryData("Player", std::string("facebook"), token, ok, fail); });
  ASSERT_TRUE(noSummary.error);
  EXPECT_EQ(noSummary.error->code, 613);
  auto noFull = DevServerPeer::Await<game::FindHistoryGameRecordAPIOutput>(
      [&](auto ok, auto fail) { Client::QueryUserFullData("Player", std::string("facebook"), token, ok, fail); });
  ASSERT_TRUE(noFull.error);
  EXPECT_EQ(noFull.error->code, 614);

  // Binding also hands over a save, so the look-ups that failed above have something to find
  // afterwards.
  auto bound = DevServerPeer::Await<game::BindSnsAccountAPIOutput>([&](auto ok, auto fail) {
    Client::BindSnsAccount("facebook", token, "Player", userId, SaveWith(30, "SAVE-1"), ok, fail);
  });
  ASSERT_TRUE(bound.output) << (bound.error ? bound.error->ToString() : "");
  // A reference into the cache, so it shows the binding without a new sign-in, and the upload
  // below takes its account id from here.
  const auto& cached = game::LumoUserInfoCache::Instance().CurrentUser();
  EXPECT_TRUE(cached.bind_status);
  // The account id is the platform name, an underscore and the id within that platform.
  EXPECT_EQ(cached.sns_id, "facebook_fb-77");

  auto summary = DevServerPeer::Await<game::FindHistoryGameRecordAPIOutput>(
      [&](auto ok, auto fail) { Client::QueryUserSummaryData("Player", std::string("facebook"), token, ok, fail); });
  ASSERT_TRUE(summary.output);
  EXPECT_EQ(summary.output->user->user_id, userId);
  // The 30 coins come from the save passed to the bind call; nothing has been uploaded separately
  // yet.
  EXPECT_EQ(summary.output->data["summary"]["Coins"], 30);

  auto upload = DevServerPeer::Await<game::UploadGameRecordOutput>([&](auto ok, auto fail) {
    Client::UploadUserData(cached.sns_id, "Player", SaveWith(55, "SAVE-2"), ok, fail);
  });
  ASSERT_TRUE(upload.output);
  auto full = DevServerPeer::Await<game::FindHistoryGameRecordAPIOutput>(
      [&](auto ok, auto fail) { Client::QueryUserFullData("Player", std::string("facebook"), token, ok, fail); });
  ASSERT_TRUE(full.output);
  // The upload replaced the save from the binding: the content went from SAVE-1 to SAVE-2 and the
  // coins from 30 to 55.
  EXPECT_EQ(full.output->data["content"], "SAVE-2");
  EXPECT_EQ(full.output->data["summary"]["Coins"], 55);

  // The token is checked even though this user is already bound to the same account.
  auto forged = DevServerPeer::Await<game::BindSnsAccountAPIOutput>([&](auto ok, auto fail) {
    Client::BindSnsAccount("facebook", "fb-77.forged", "Player", userId, SaveWith(1, ""), ok, fail);
  });
  ASSERT_TRUE(forged.error);
  EXPECT_EQ(forged.error->code, 401);

  auto unbound = DevServerPeer::Await<game::UnBindSnsAccountAPIOutput>(
      [](auto ok, auto fail) { Client::UnBindSnsAccount(ok, fail); });
  ASSERT_TRUE(unbound.output);
  EXPECT_TRUE(unbound.output->IsSuccess());
  // Unbound, the user may no longer replace the account's save.
  auto refused = DevServerPeer::Await<game::UploadGameRecordOutput>([&](auto ok, auto fail) {
    // The account id is written out because the cached one need not survive the unbinding. The
    // server now answers 403: the account exists, but this user has no right to it.
    Client::UploadUserData(std::string("facebook_fb-77"), "Player", SaveWith(1, "EVIL"), ok, fail);
  });
  ASSERT_TRUE(refused.error);
  EXPECT_EQ(refused.error->code, 403);
}

TEST(ClientDevServer, PurchaseCheckCoinsProfileAndWallet) {
  DevServerPeer peer;
  SignIn();
  game::LumoIAPProductInfo product{"coins_pack_1", "coins_pack_1", "order-1", "$0.99", "UkVDRUlQVA==", "pkg", "tok"};
  auto check = DevServerPeer::Await<game::LumoShopPurchaseAPIOutput>(
      [&](auto ok, auto fail) { Client::CommitIAPPurchase(product, true, ok, fail, true); });
  ASSERT_TRUE(check.output) << (check.error ? check.error->ToString() : "");
  EXPECT_TRUE(check.output->user);

  auto bonus = DevServerPeer::Await<game::WatchVideoAPIOutput>(
      [](auto ok, auto fail) { Client::WatchVideoForBonus(40, ok, fail); });
  ASSERT_TRUE(bonus.output);
  // The balance is read from the cache, so this also checks that the answer was applied to the
  // current user. A new user starts without coins: 0 + 40 = 40, and the deduction below leaves 40
  // - 15 = 25.
  EXPECT_EQ(game::LumoUserInfoCache::Instance().CurrentUser().coins, 40);
  auto cost = DevServerPeer::Await<game::DeductCoinsAPIOutput>(
      [](auto ok, auto fail) { Client::DeductCoins(15, "test", ok, fail); });
  ASSERT_TRUE(cost.output);
  EXPECT_EQ(cost.output->error_code, 0);
  EXPECT_EQ(game::LumoUserInfoCache::Instance().CurrentUser().coins, 25);
  // 1000 is more than the 25 left. The refusal arrives through the success callback with
  // error_code 1, not as a NetworkError, so a caller has to look at the output before treating
  // coins as spent.
  auto tooMuch = DevServerPeer::Await<game::DeductCoinsAPIOutput>(
      [](auto ok, auto fail) { Client::DeductCoins(1000, "test", ok, fail); });
  EXPECT_EQ(tooMuch.output->error_code, 1);

  auto profile = DevServerPeer::Await<game::UpdateCurrentUserAPIOutput>(
      [](auto ok, auto fail) { Client::UpdateCurrentUserInfo("Ann", "ann@example.org", ok, fail); });
  ASSERT_TRUE(profile.output);
  EXPECT_EQ(profile.output->user->user_name, "Ann");

  // Only the success of the call is checked, not which cards it returns.
  auto wallet = DevServerPeer::Await<game::LumoRefreshWalletCardsOutput>(
      [](auto ok, auto fail) { Client::RefreshRedeemAndWalletCard(ok, fail); });
  EXPECT_TRUE(wallet.output);
}

TEST(ClientDevServer, WrongSignatureIsRefused) {
  DevServerPeer peer;
  std::optional<game::NetworkError> error;
  const std::string body = R"({"action":"sign_in"})";
  // Posts through NetworkManager directly, because Client would add a valid key of its own. The
  // success callback is left empty, as only the failure matters here.
  game::NetworkManager::Instance().Post(peer.server.Domain() + "/user/no_user_id?accesskey=0123", body, {},
                                        [&](const game::NetworkError& e) { error = e; });
  // The result is not used: if the wait runs out, the assertion on error below reports it.
  tests::BackendTestSetup::PumpUntil([&] { return error.has_value(); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code, 403);
  EXPECT_EQ(error->message, R"(Forbidden:{"error_code":403,"error_msg":"bad signature"})");
}

}  // namespace
