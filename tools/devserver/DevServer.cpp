/*
 * Answers a game client's online requests over local HTTP and keeps users, saves, scores, feedback
 * and purchases in a DevDatabase. The constructor registers the routes; the caller then calls Bind
 * and, once that gave a port, Run. Game POSTs pass through one wrapper that checks size and
 * signature before the handler parses the body, works on the database and sends JSON. A user is
 * stored as one JSON record, so a change means LoadUser, edit, StoreUser. Events are not stored:
 * they are worked out from the configuration and the clock whenever a handler asks for them.
 */
#include "DevServer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>

#include "SocialToken.h"
#include "engine/crypto/Md5.h"
#include "game/online/backend/EventAPI.h"
#include "game/online/backend/FeedbackAPI.h"
#include "game/online/backend/GameUserDataAPI.h"
#include "game/online/backend/LeaderBoardAPI.h"
#include "game/online/backend/LoginAPI.h"
#include "game/online/backend/NetworkExtensions.h"
#include "game/online/backend/ShopPurchaseAPI.h"
#include "game/online/backend/SnsAccountAPI.h"
#include "game/online/backend/SyncTimeAPI.h"
#include "game/online/backend/UserAccountAPI.h"
#include "game/online/backend/UserDataAPI.h"
#include "game/online/backend/WalletAPI.h"

namespace devserver {
namespace {

using engine::json::Json;

// Status codes of the save look-up when the account has no server save.
constexpr int kSummaryNoSave = 613;
// Must differ from the summary code: QuerySave also tells from the code it is handed whether to
// leave out the save text.
constexpr int kFullDataNoSave = 614;
// Goes out both as the HTTP status and as error_code in the body, as SendError does with each code
// it gets.
constexpr int kUnknownEvent = 955;
// Rows of a leaderboard's top list, and neighbours on each side in its nearby list.
constexpr std::size_t kTopListSize = 50;
// A full nearby list is therefore 5 + 1 + 5 = 11 rows, the player in the middle.
constexpr std::size_t kNearbyReach = 5;

// Wall-clock milliseconds since the Unix epoch, in UTC. Event times, feedback timestamps and the
// sync reply share this scale.
std::int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

void SendJson(httplib::Response& response, const Json& body, int status = 200) {
  response.status = status;
  response.set_content(engine::json::Dump(body), "application/json");
}

template <class T>
void SendRecord(httplib::Response& response, const T& record) {
  SendJson(response, engine::json::ToJson(record));
}

// The remote configuration's permanent event; empty when it names none.
std::string PermanentEventId(const Json& remoteConfig) {
  // Each level is checked before it is indexed, because a const JSON object must not be indexed by
  // a key it lacks.
  if (!remoteConfig.is_object() || !remoteConfig.contains("misc_config") || !remoteConfig["misc_config"].is_object()) {
    return {};
  }
  // value() returns a temporary here; binding it to a const reference keeps it alive until the
  // function ends. An id that is not text, such as a number, counts as none.
  const Json& id = remoteConfig["misc_config"].value("permanent_event_id", Json());
  return id.is_string() ? id.get<std::string>() : std::string();
}

// The one number serves twice: SendError(r, 404, ...) sets HTTP status 404 and writes
// "error_code": 404, so a client can read either.
void SendError(httplib::Response& response, int status, const std::string& message) {
  SendJson(response, Json{{"error_code", status}, {"error_msg", message}}, status);
}

// On false the error reply has already been written, so the caller must return at once without
// touching the response. Text that is no JSON object and a member of the wrong type both give 400,
// with different messages.
template <class T>
bool ReadBody(const httplib::Request& request, httplib::Response& response, T& record) {
  Json body;
  if (!engine::json::Parse(request.body, body) || !body.is_object()) {
    SendError(response, 400, "malformed body: not a JSON object");
    return false;
  }
  if (!engine::json::Read(body, record)) {
    SendError(response, 400, "malformed body: a member has the wrong type");
    return false;
  }
  return true;
}

// A score "number part" and "unit part" stand for number * 1000^unit.
double ScoreValue(const std::string& number, const std::string& unit) {
  // "1.5" with unit "2" gives 1.5 * 1000^2 = 1500000, so scores with different units compare as
  // plain numbers. Text that stod or stoi cannot convert, or that is out of range, throws and
  // counts as 0.
  try {
    return std::stod(number) * std::pow(1000.0, std::stoi(unit));
  } catch (...) {
    return 0;
  }
}

std::string NewUserId(const std::string& appName) {
  static std::mt19937_64 random{std::random_device{}()};
  // The remainder lies in 0 to 8999999999, so adding 1000000000 always gives ten digits, from
  // 1000000000 to 9999999999. Uniqueness is not checked here; SignIn draws again while the id is
  // taken.
  return appName + "_" + std::to_string(random() % 9000000000ULL + 1000000000ULL);
}

}  // namespace

// config has been moved from by the time analytics_ is built, so that reads config_, which has to
// be declared before analytics_ in the class. The database is held by reference and must outlive
// the server.
DevServer::DevServer(DevServerConfig config, DevDatabase& database)
    : config_(std::move(config)),
      database_(database),
      analytics_({config_.analyticsKey, config_.eventsBodyLimit, config_.analyticsBatchesPerChannel,
                  config_.testControls}) {
  AddRoutes();
}

// A body of exactly the limit passes. On false the 413 reply is already written and the caller
// only has to return.
bool DevServer::WithinLimit(const Request& request, Response& response, std::size_t limit) {
  if (request.body.size() <= limit) {
    return true;
  }
  SendError(response, 413, "body larger than " + std::to_string(limit) + " bytes");
  return false;
}

// Returns the port in use or -1 on failure. Port 0 lets the system choose a free one, so the
// caller must use the returned number, not the one it passed.
int DevServer::Bind(int port) {
  // Loopback only: the stand-in is never reachable from another machine.
  if (port == 0) {
    return server_.bind_to_any_port("127.0.0.1");
  }
  return server_.bind_to_port("127.0.0.1", port) ? port : -1;
}

// Needs a successful Bind first. Blocks the calling thread until the server stops.
bool DevServer::Run() { return server_.listen_after_bind(); }

// Hashes the body exactly as received, together with the salt, so it has to run on the raw text
// and not on JSON that was parsed and written again. A request without the parameter compares as
// empty text.
bool DevServer::SignatureOk(const Request& request) const {
  return request.get_param_value("accesskey") ==
         game::NetworkExtensions::MD5EncrptWithSand(request.body, config_.signingSalt);
}

// Empty both when the id is unknown and when the stored record cannot be read, so callers answer
// 404 in either case.
std::optional<game::LumoUser> DevServer::LoadUser(const std::string& userId) {
  const auto stored = database_.FindUser(userId);
  game::LumoUser user;
  if (!stored || !engine::json::FromText(stored->record, user)) {
    return std::nullopt;
  }
  return user;
}

// PutUser takes a whole row, so the device must be supplied on each write. An empty deviceId means
// "leave it": the one already stored is looked up and passed back. user_id must be set, since it
// is dereferenced without a check.
void DevServer::StoreUser(const game::LumoUser& user, const std::string& deviceId) {
  std::string device = deviceId;
  if (device.empty()) {
    if (const auto stored = database_.FindUser(*user.user_id)) {
      device = stored->deviceId;
    }
  }
  // The social id is passed beside the JSON record, and only for a bound user, because
  // FindUserBySns has to find the owner without reading records.
  database_.PutUser({*user.user_id, device, engine::json::ToText(user)}, user.bind_status ? user.sns_id : "");
}

void DevServer::AddRoutes() {
  // Every POST is signed over its raw body, and refused past its route's limit.
  const auto post = [this](const std::string& pattern, httplib::Server::Handler handler,
                           std::size_t limit = 0) {
    // 0 stands for "no limit of its own" and picks the general request limit.
    limit = limit == 0 ? config_.requestBodyLimit : limit;
    // The handler and limit are captured by value, since the wrapper and its arguments are gone
    // once AddRoutes returns. Size is checked before the signature, so an oversized body is not
    // hashed.
    server_.Post(pattern, [this, handler, limit](const Request& request, Response& response) {
      if (!WithinLimit(request, response, limit)) {
        return;
      }
      if (!SignatureOk(request)) {
        SendError(response, 403, "bad signature");
        return;
      }
      handler(request, response);
    });
  };

  // Replies go out as written; waiting to coalesce them only meets the client's delayed ack.
  server_.set_tcp_nodelay(true);
  // No body past the largest route limit is even read.
  server_.set_payload_max_length(config_.LargestBodyLimit());
  // A body whose values have other types than a handler reads is the client's fault.
  server_.set_exception_handler([](const Request&, Response& response, std::exception_ptr thrown) {
    // Rethrowing is how the type of the exception is recovered: JSON errors become 400 and other
    // standard exceptions 500. The JSON clause has to come first, because its type also derives
    // from std::exception and would otherwise end up as 500.
    try {
      std::rethrow_exception(thrown);
    } catch (const Json::exception& error) {
      SendError(response, 400, std::string("malformed body: ") + error.what());
    } catch (const std::exception& error) {
      SendError(response, 500, error.what());
    }
  });
  server_.set_logger([](const Request& request, const Response& response) {
    std::fprintf(stderr, "devserver: %s %s %d\n", request.method.c_str(), request.path.c_str(), response.status);
  });

  // The analytics channels are not signed: they carry their own encryption.
  analytics_.Add(server_);

  // [Users]
  post(R"(/user/bind_sns_account_upload_user_data/([^/]*))", [this](const Request& q, Response& r) { Bind(q, r); },
       config_.saveBodyLimit);
  // The pattern must match the whole path and its group takes no slash, so the longer bind path
  // above does not end up here.
  post(R"(/user/([^/]*))", [this](const Request& q, Response& r) { HandleUser(q, r); }, config_.signInBodyLimit);

  server_.Get(R"(/qrv/sync_time/([^/]*))", [](const Request&, Response& r) {
    game::SyncTimeAPIOutput output;
    output.utc_time = NowMs();
    SendRecord(r, output);
  });

  // [Feedback]
  post(R"(/qrv/user_feedback/input/([^/]*))", [this](const Request& q, Response& r) {
    game::FeedbackMessageInput input;
    if (!ReadBody(q, r, input)) {
      return;
    }
    if (!LoadUser(q.matches[1])) {
      SendError(r, 404, "unknown user");
      return;
    }
    const std::int64_t now = NowMs();
    database_.AddFeedback(q.matches[1], input.message, now);
    if (!config_.feedbackReply.empty()) {
      // One millisecond later than the message it answers, so that sorting by timestamp puts the
      // reply after it.
      database_.AddFeedbackReply(q.matches[1], config_.feedbackReply, now + 1);
    }
    game::FeedbackMessageOutput output;
    output.state = game::FeedbackConstant::FEEBACK_MSG_SUCCEED;
    SendRecord(r, output);
  });
  server_.Get(R"(/qrv/user_feedback/all_record/([^/]*))", [this](const Request& q, Response& r) {
    game::FeedbackAllRecordOutput output;
    for (const auto& feedback : database_.FeedbackOf(q.matches[1])) {
      output.all_record.push_back({feedback.message, feedback.timestamp, game::FeedbackConstant::MSG_TYPE_FEEDBACK,
                                   game::FeedbackConstant::RECORD_STATUS_SUCCEED});
    }
    // Reading the replies also marks them read, so refresh_record shows no red point afterwards
    // until a new reply is added. The list holds the player's messages first and then the replies;
    // it is not merged by time.
    for (const auto& reply : database_.TakeFeedbackRepliesOf(q.matches[1])) {
      output.all_record.push_back({reply.message, reply.timestamp, game::FeedbackConstant::MSG_TYPE_REPLY,
                                   game::FeedbackConstant::RECORD_STATUS_SUCCEED});
    }
    SendRecord(r, output);
  });
  server_.Get(R"(/qrv/user_feedback/refresh_record/([^/]*))", [this](const Request& q, Response& r) {
    game::FeedbackRefreshRecordOutput output;
    output.red_point = database_.HasUnreadFeedbackReply(q.matches[1]);
    SendRecord(r, output);
  });

  // [Social graph] The social login stand-in's profile pictures: one picture for every account.
  server_.Get(R"(/([^/]+)/picture)", [this](const Request&, Response& r) {
    if (config_.profilePicture.empty()) {
      SendError(r, 404, "no profile pictures");
      return;
    }
    r.set_content(config_.profilePicture, "image/png");
  });

  // [Events]
  if (config_.testControls) {
    // Registered only when test controls are configured; otherwise the path does not exist and the
    // event offset is not changed.
    AddEventClockControl();
  }
  server_.Get(R"(/qrv/game_event/event_feeds/([^/]*))", [this](const Request&, Response& r) {
    game::EventFeedsAPIOutput output;
    // The permanent event runs beside the time-limited ones and is never among them.
    const std::string permanentId = PermanentEventId(config_.remoteConfig);
    for (const auto& event : Events()) {
      if (event.event_id.value_or("") == permanentId) {
        continue;
      }
      // The first unfinished event in configuration order wins, and one that is still "waiting"
      // counts too. The order of the configured list therefore decides which event is shown.
      if (event.status != "finished" && !output.current_event) {
        output.current_event = event;
      }
      // Keeps the finished event with the latest deadline; on equal deadlines the earlier entry
      // stays.
      if (event.status == "finished" &&
          (!output.finished_event || event.deadline_timestamp > output.finished_event->deadline_timestamp)) {
        output.finished_event = event;
      }
    }
    SendRecord(r, output);
  });
  server_.Get(R"(/qrv/game_event/specific_event/([^/]*))", [this](const Request& q, Response& r) {
    const auto event = FindEvent(q.get_param_value("event_id"));
    if (!event) {
      SendError(r, kUnknownEvent, "unknown event");
      return;
    }
    SendRecord(r, *event);
  });
  server_.Get(R"(/qrv/game_event/check_is_event_winner/([^/]*))", [this](const Request& q, Response& r) {
    const std::string eventId = q.get_param_value("event_id");
    const auto event = FindEvent(eventId);
    if (!event) {
      SendError(r, kUnknownEvent, "unknown event");
      return;
    }
    game::EventWinnerAPIOutput output;
    const auto scores = database_.Scores(eventId, "");
    for (std::size_t i = 0; i < scores.size(); ++i) {
      if (scores[i].userId != q.matches[1]) {
        continue;
      }
      // Scores come best first, so the place in the list is the rank: index 0 is rank 1. A player
      // without a score gets the untouched default reply.
      output.rank = static_cast<std::int32_t>(i + 1);
      output.has_got_reward = scores[i].hasGotReward ? 1 : 0;
      if (event->status == "finished" && event->reward_config) {
        for (const auto& tier : event->reward_config->reward_list) {
          // Both ends of a tier belong to it: with upper_rank 1 and floor_rank 3, ranks 1, 2 and 3
          // win and 4 does not. One matching tier is enough, and before the event has finished
          // nobody is a winner.
          output.is_winner = output.is_winner || (output.rank >= tier.upper_rank && output.rank <= tier.floor_rank);
        }
      }
    }
    SendRecord(r, output);
  });
  server_.Get(R"(/qrv/game_event/leader_board/([^/]*))", [this](const Request& q, Response& r) { LeaderBoard(q, r); });
  post(R"(/qrv/game_event/update_score/([^/]*))", [this](const Request& q, Response& r) {
    game::EventUpdateScoreAPInput input;
    if (!ReadBody(q, r, input)) {
      return;
    }
    if (!FindEvent(input.event_id)) {
      SendError(r, kUnknownEvent, "unknown event");
      return;
    }
    const std::string userId = q.matches[1];
    if (!LoadUser(userId)) {
      SendError(r, 404, "unknown user");
      return;
    }
    const std::string subEvent = input.sub_event_id.value_or("");
    const double value = ScoreValue(input.score_number_part, input.score_unit_part);
    auto stored = database_.FindScore(input.event_id, subEvent, userId);
    game::EventUpdateScoreAPIOutput output;
    // Strictly greater, so repeating the best score is no new record. With "2" and unit "1" stored
    // (2000), a submitted "1500" with unit "0" (1500) changes nothing.
    output.is_new_high_score = !stored || value > stored->value;
    if (output.is_new_high_score) {
      // The new row replaces the old one, so the reward mark is carried over; otherwise a better
      // score would make a claimed reward look unclaimed.
      const bool rewarded = stored && stored->hasGotReward;
      stored = DevDatabase::Score{userId, input.score_number_part, input.score_unit_part, value, rewarded};
      database_.PutScore(input.event_id, subEvent, *stored);
    }
    // stored holds a value here in both cases: with no earlier score the branch above has just
    // filled it. The reply gives the best score, which may not be the one submitted.
    output.user_record =
        game::EventUserRecordInfo{userId, stored->number, stored->unit, input.event_id, stored->hasGotReward ? 1 : 0};
    SendRecord(r, output);
  });
  post(R"(/qrv/game_event/facebook_friends_leader_board/([^/]*))", [this](const Request& q, Response& r) {
    game::FacebookLeaderBoardAPInput input;
    if (!ReadBody(q, r, input)) {
      return;
    }
    if (!SocialToken::Verify(input.auth_token, config_.socialTokenSecret)) {
      SendError(r, 401, "bad social token");
      return;
    }
    if (!FindEvent(input.event_id)) {
      SendError(r, kUnknownEvent, "unknown event");
      return;
    }
    // Without a friend graph, every bound player counts as a friend.
    game::FacebookLeaderBoardAPIOutput output;
    const auto scores = database_.Scores(input.event_id, "");
    for (const auto& score : scores) {
      const auto user = LoadUser(score.userId);
      // Players whose record cannot be loaded are skipped, and so are unbound ones, except the
      // caller, who is listed even when unbound.
      if (!user || (!user->bind_status && score.userId != std::string(q.matches[1]))) {
        continue;
      }
      game::LeaderBoardTopListInfo entry;
      entry.user_id = score.userId;
      entry.user_name = user->user_name;
      // Counts only the rows kept, so ranks have no gaps: if the overall best player is unbound,
      // the second becomes rank 1 here. This rank can thus differ from the one in LeaderBoard.
      entry.rank = static_cast<std::int32_t>(output.friends_list.size() + 1);
      entry.score_number_part = score.number;
      entry.score_unit_part = score.unit;
      entry.vip_user = user->vip_user;
      entry.country_code = user->country_code;
      entry.sns_id = user->sns_id;
      if (score.userId == std::string(q.matches[1])) {
        output.user_rank = entry.rank;
      }
      output.friends_list.push_back(entry);
    }
    output.total_player_count = static_cast<std::int32_t>(output.friends_list.size());
    SendRecord(r, output);
  });
  post(R"(/qrv/game_event/get_leader_board_reward/([^/]*))", [this](const Request& q, Response& r) {
    game::RewardUpdateInput input;
    if (!ReadBody(q, r, input)) {
      return;
    }
    if (!FindEvent(input.event_id)) {
      SendError(r, kUnknownEvent, "unknown event");
      return;
    }
    // This is the mark that check_is_event_winner reports as has_got_reward and that update_score
    // carries over to a better score.
    database_.MarkRewardTaken(input.event_id, "", q.matches[1]);
    SendRecord(r, game::RewardUpdateOutput{});
  });

  // [Cloud save]
  server_.Get(R"(/user_data/query_data_device_by_sns/([^/]*))",
              [this](const Request& q, Response& r) { QuerySave(q, r, kSummaryNoSave); });
  server_.Get(R"(/user_data/([^/]*))", [this](const Request& q, Response& r) { QuerySave(q, r, kFullDataNoSave); });
  post(R"(/user_data/upload_user_data/([^/]*))", [this](const Request& q, Response& r) {
    game::UploadGameRecordInput input;
    if (!ReadBody(q, r, input)) {
      return;
    }
    // Only the user the social account is bound to may replace its save.
    const auto user = LoadUser(q.matches[1]);
    // All conditions give the same 403, so the reply does not tell an unknown user from one bound
    // to another account.
    if (!user || !user->bind_status || user->sns_id != input.sns_id || input.sns_id.empty()) {
      SendError(r, 403, "the user is not bound to that social account");
      return;
    }
    // An upload without data still replaces the save, with a default-constructed record. Bind
    // differs: without data it leaves the save alone.
    database_.PutSave(input.sns_id, engine::json::ToText(input.data.value_or(game::UploadData{})));
    game::UploadGameRecordOutput output;
    output.message = "OK";
    SendRecord(r, output);
  }, config_.saveBodyLimit);

  // [Purchases]
  const auto purchase = [this](bool checkOnly) {
    return [this, checkOnly](const Request& q, Response& r) {
      game::LumoShopPurchaseAPIInput input;
      if (!ReadBody(q, r, input)) {
        return;
      }
      const auto& receipt = input.purchase_data.value_or(game::LumoShopReceiptInfo{});
      // The order of the parts matters: prefix, data, udid, is_sandbox, joined without separators.
      // The client must hash the very same text to match sec.
      const std::string expected =
          engine::Md5::Hex(config_.purchaseSecPrefix + receipt.data + receipt.udid + receipt.is_sandbox);
      // The receipt's udid is compared with the product id, which ties the hashed receipt to the
      // product being bought.
      if (receipt.sec != expected || receipt.udid != input.product_id) {
        SendError(r, 403, "purchase check failed");
        return;
      }
      database_.AddPurchase(input.transaction_id, q.matches[1], input.product_id, checkOnly);
      game::LumoShopPurchaseAPIOutput output;
      // No coins are added on this path; the reply carries the user as stored, or no user when the
      // id is unknown.
      output.user = LoadUser(q.matches[1]);
      SendRecord(r, output);
    };
  };
  post(R"(/shop/purchase/iap_check_only/([^/]*))", purchase(true));
  post(R"(/shop/purchase/([^/]*))", purchase(false));

  // [Coins]
  post(R"(/coins/cost/([^/]*))", [this](const Request& q, Response& r) {
    game::DeductCoinsAPIInput input;
    auto user = LoadUser(q.matches[1]);
    if (!ReadBody(q, r, input)) {
      return;
    }
    if (!user) {
      SendError(r, 404, "unknown user");
      return;
    }
    game::DeductCoinsAPIOutput output;
    // A negative cost would add coins when subtracted, so it is refused like one that is too high.
    // With 30 coins a cost of 50 is refused and a cost of 30 leaves 0. The refusal is an ordinary
    // 200 reply with error_code 1 and the unchanged user.
    if (input.cost_coins < 0 || input.cost_coins > user->coins) {
      output.error_code = 1;
      output.error_msg = "not enough coins";
    } else {
      user->coins -= static_cast<std::int32_t>(input.cost_coins);
      StoreUser(*user, "");
    }
    output.user = user;
    SendRecord(r, output);
  });
  post(R"(/bonus/video_bonus/([^/]*))", [this](const Request& q, Response& r) {
    game::WatchVideoAPIInput input;
    auto user = LoadUser(q.matches[1]);
    if (!ReadBody(q, r, input)) {
      return;
    }
    // The unknown user takes precedence: a negative reward for an unknown id gives 404, not 400.
    if (!user || input.game_reward < 0) {
      SendError(r, user ? 400 : 404, user ? "negative reward" : "unknown user");
      return;
    }
    user->coins += input.game_reward;
    StoreUser(*user, "");
    game::WatchVideoAPIOutput output;
    output.user = user;
    output.reward = input.game_reward;
    SendRecord(r, output);
  });

  // [Wallet] The stand-in has no redeemable cards.
  post(R"(/wallet/refresh_status/([^/]*))", [](const Request&, Response& r) {
    game::LumoRefreshWalletCardsOutput output;
    // Makes the wallet present in the reply though it holds no cards, instead of leaving the
    // member unset.
    output.wallet.emplace();
    SendRecord(r, output);
  });
  post(R"(/wallet/claim_card/([^/]*))",
       [](const Request&, Response& r) { SendError(r, 404, "no such card"); });
  post(R"(/wallet/get_code/([^/]*))", [](const Request&, Response& r) { SendError(r, 404, "no such card"); });

  // [Second user-data pair]
  post(R"(/qrv/user/upload_user_data/([^/]*))", [this](const Request& q, Response& r) {
    game::LoadUserDataAPIInput input;
    if (!ReadBody(q, r, input)) {
      return;
    }
    if (!LoadUser(q.matches[1])) {
      SendError(r, 404, "unknown user");
      return;
    }
    database_.PutGameData(q.matches[1], engine::json::ToText(input.data.value_or(game::UploadData{})));
    SendRecord(r, game::LoadUserDataAPIOutput{});
  }, config_.saveBodyLimit);
  server_.Get(R"(/qrv/user/user_data/([^/]*))", [this](const Request& q, Response& r) {
    game::GetUserDataAPIOutput output;
    // A user with no stored data gets a default reply rather than an error, unlike the cloud save
    // look-ups.
    if (const auto stored = database_.FindGameData(q.matches[1])) {
      engine::json::FromText(*stored, output);  // what the record does not hold keeps its default
    }
    SendRecord(r, output);
  });
}

// [Users]

void DevServer::HandleUser(const Request& request, Response& response) {
  Json body;
  if (!engine::json::Parse(request.body, body) || !body.is_object()) {
    SendError(response, 400, "malformed body: not a JSON object");
    return;
  }
  const auto actionField = body.find("action");
  if (actionField == body.end() || !actionField->is_string()) {
    SendError(response, 400, "malformed body: \"action\" must be a text");
    return;
  }
  const std::string userId = request.matches[1];
  const std::string action = actionField->get<std::string>();
  // Handled before the user is loaded, because signing in is the one action that may create the
  // user; the others answer 404 for an unknown id.
  if (action == "sign_in") {
    SignIn(userId, body, response);
    return;
  }
  auto user = LoadUser(userId);
  if (!user) {
    SendError(response, 404, "unknown user");
    return;
  }
  if (action == "unbind_sns_account") {
    // Both fields are reset together, since upload_user_data checks the flag as well as the id.
    // The save itself stays stored under the social id and is there again after a later bind.
    user->bind_status = false;
    user->sns_id.clear();
    StoreUser(*user, "");
    game::UnBindSnsAccountAPIOutput output;
    output.result = "OK";
    SendRecord(response, output);
    return;
  }
  if (action == "update_user") {
    game::UpdateCurrentUserAPIInput input;
    if (!engine::json::Read(body, input) || !input.user) {
      SendError(response, 400, "malformed body: \"user\" must be a user record");
      return;
    }
    // The profile only; ids, coins and the binding stay the server's.
    user->user_name = input.user->user_name;
    user->email = input.user->email;
    user->custom_group = input.user->custom_group;
    user->vip_user = input.user->vip_user;
    StoreUser(*user, "");
    game::UpdateCurrentUserAPIOutput output;
    output.user = user;
    SendRecord(response, output);
    return;
  }
  SendError(response, 400, "unknown action");
}

void DevServer::SignIn(const std::string& userId, const Json& body, Response& response) {
  game::LoginAPInput input;
  if (!engine::json::Read(body, input)) {
    SendError(response, 400, "malformed body: a member of the sign-in has the wrong type");
    return;
  }
  const std::string deviceId = input.device_info ? input.device_info->device_id : "";
  std::optional<game::LumoUser> user = LoadUser(userId);
  // Looks for the user by id first, then by device, so a client that lost its id gets its old
  // account back. An empty device id is not looked up, as it identifies no device.
  if (!user && !deviceId.empty()) {
    if (const auto stored = database_.FindUserByDevice(deviceId)) {
      user = LoadUser(stored->userId);
    }
  }
  if (!user) {
    user.emplace();
    // Asks FindUser rather than LoadUser, so an id whose stored record cannot be read still counts
    // as taken.
    do {
      user->user_id = NewUserId(config_.appName);
    } while (database_.FindUser(*user->user_id));
    user->first_signup_user = 1;
    if (input.user) {
      // Taken from the client only when the account is created; later sign-ins refresh just the
      // country, time zone and group below.
      user->name = input.user->name;
    }
  } else {
    user->first_signup_user = 0;
  }
  if (input.user) {
    user->country_code = input.user->country_code;
    user->timezone = input.user->timezone;
    user->custom_group = input.user->custom_group;
  }
  // The one place that hands StoreUser a device id. Signing in from another device moves the
  // account to that device, while an empty id keeps the old one.
  StoreUser(*user, deviceId);
  Json output = Json::object();
  output["user"] = engine::json::ToJson(*user);
  output["remote_config"] = config_.remoteConfig;
  output["utc_time"] = NowMs();
  SendJson(response, output);
}

void DevServer::Bind(const Request& request, Response& response) {
  game::BindSnsAccountAPIInput input;
  if (!ReadBody(request, response, input)) {
    return;
  }
  const auto socialId = SocialToken::Verify(input.auth_token, config_.socialTokenSecret);
  if (!socialId) {
    SendError(response, 401, "bad social token");
    return;
  }
  auto user = LoadUser(request.matches[1]);
  if (!user) {
    SendError(response, 404, "unknown user");
    return;
  }
  // The key that joins users and saves: sns_name "x" and social id "42" give "x_42". QuerySave
  // builds it in the same way, and both must change together or existing saves are no longer
  // found.
  const std::string snsId = input.sns_name + "_" + *socialId;
  // One backend user per social account: an earlier binding moves to this user.
  if (const auto previous = database_.FindUserBySns(snsId); previous && previous->userId != *user->user_id) {
    // The earlier owner is released before this user is stored, so the two are not both written as
    // bound to the account. Binding again to the same user skips this step.
    if (auto other = LoadUser(previous->userId)) {
      other->bind_status = false;
      other->sns_id.clear();
      StoreUser(*other, "");
    }
  }
  user->bind_status = true;
  user->sns_id = snsId;
  StoreUser(*user, "");
  // A bind without data keeps the save already stored for the account, so a fresh device can fetch
  // it afterwards.
  if (input.data) {
    database_.PutSave(snsId, engine::json::ToText(*input.data));
  }
  game::BindSnsAccountAPIOutput output;
  output.user = user;
  SendRecord(response, output);
}

// [Events]

void DevServer::AddEventClockControl() {
  server_.Post("/dev/events/clock", [this](const Request& q, Response& r) {
    Json body;
    // Only whole numbers are accepted: 1.5, "10" or a missing member gives 400.
    if (!engine::json::Parse(q.body, body) || !body.is_object() ||
        !body.value("advance_ms", Json()).is_number_integer()) {
      SendError(r, 400, "expected {\"advance_ms\": n}");
      return;
    }
    // Steps add up: sending 3600000 twice puts the event clock two hours ahead, and a negative
    // step moves it back. The offset is atomic because handlers run on several threads.
    eventClockOffsetMs_ += body["advance_ms"].get<std::int64_t>();
    SendJson(r, Json{{"offset_ms", eventClockOffsetMs_.load()}});
  });
}

std::vector<game::EventCurrentEventInfo> DevServer::Events() const {
  // Times are anchored to the start of the current UTC day, so they hold still within a day.
  const std::int64_t today = NowMs();
  // Only this value takes the offset; the event times below are built from the real clock.
  // Advancing the clock therefore moves "now" past events that stay where they are.
  const std::int64_t now = today + eventClockOffsetMs_.load();
  constexpr std::int64_t kHour = 3600 * 1000;
  // The Unix epoch began at midnight UTC, so the remainder by 24 hours is the time passed since
  // the last one.
  const std::int64_t dayStart = today - today % (24 * kHour);
  std::vector<game::EventCurrentEventInfo> events;
  if (!config_.events.is_array()) {
    return events;
  }
  for (const auto& entry : config_.events) {
    game::EventCurrentEventInfo event;
    // A malformed entry is dropped and the remaining ones still count.
    if (!entry.is_object() || !entry.contains("event") || !engine::json::Read(entry["event"], event)) {
      continue;
    }
    // Hours are relative to today's midnight and may be negative: starting at -48 and lasting 24
    // ends at -24, so the event is finished. Without values an event runs for the whole current
    // day. Times and status read from the configuration are overwritten.
    event.start_timestamp = dayStart + entry.value("starts_hours", std::int64_t{0}) * kHour;
    event.deadline_timestamp = event.start_timestamp + entry.value("lasts_hours", std::int64_t{24}) * kHour;
    // The start belongs to the event and the deadline does not: at exactly deadline_timestamp it
    // is already "finished".
    event.status = now < event.start_timestamp ? "waiting" : now < event.deadline_timestamp ? "ongoing" : "finished";
    events.push_back(std::move(event));
  }
  return events;
}

// Builds the list anew on each call, so the status in the returned copy fits the current clock.
// With duplicate ids the first entry wins, and an event without an id never matches.
std::optional<game::EventCurrentEventInfo> DevServer::FindEvent(const std::string& eventId) const {
  for (auto& event : Events()) {
    if (event.event_id == eventId) {
      return event;
    }
  }
  return std::nullopt;
}

void DevServer::LeaderBoard(const Request& request, Response& response) {
  const std::string eventId = request.get_param_value("event_id");
  if (!FindEvent(eventId)) {
    SendError(response, kUnknownEvent, "unknown event");
    return;
  }
  const std::string userId = request.matches[1];
  const auto scores = database_.Scores(eventId, request.get_param_value("sub_event_id"));
  // The rank comes from the place in the full score list, so a player has the same rank in the top
  // and nearby lists. When the user cannot be loaded, the row still appears with its id and score.
  const auto entryAt = [&](std::size_t index) {
    const auto& score = scores[index];
    game::LeaderBoardTopListInfo entry;
    entry.user_id = score.userId;
    entry.rank = static_cast<std::int32_t>(index + 1);
    entry.score_number_part = score.number;
    entry.score_unit_part = score.unit;
    if (const auto user = LoadUser(score.userId)) {
      entry.user_name = user->user_name;
      entry.vip_user = user->vip_user;
      entry.country_code = user->country_code;
      entry.sns_id = user->sns_id;
    }
    return entry;
  };
  game::LeaderBoardAPIOutput output;
  output.total_player_count = static_cast<std::int32_t>(scores.size());
  for (std::size_t i = 0; i < scores.size() && i < kTopListSize; ++i) {
    output.top_list.push_back(entryAt(i));
  }
  const auto mine = std::find_if(scores.begin(), scores.end(), [&](const auto& s) { return s.userId == userId; });
  if (mine != scores.end()) {
    const std::size_t index = static_cast<std::size_t>(mine - scores.begin());
    output.user_rank = static_cast<std::int32_t>(index + 1);
    // The comparison keeps the unsigned subtraction from wrapping: index 3 starts at 0 and lists
    // up to index 8, while index 20 lists 15 to 25. The loop also stops at the end of the scores,
    // so a player near the bottom gets fewer rows.
    const std::size_t first = index > kNearbyReach ? index - kNearbyReach : 0;
    for (std::size_t i = first; i < scores.size() && i <= index + kNearbyReach; ++i) {
      output.nearby_list.push_back(entryAt(i));
    }
  }
  SendRecord(response, output);
}

// [Cloud save]

void DevServer::QuerySave(const Request& request, Response& response, int noSaveStatus) {
  const auto socialId = SocialToken::Verify(request.get_param_value("auth_token"), config_.socialTokenSecret);
  if (!socialId) {
    SendError(response, 401, "bad social token");
    return;
  }
  const std::string snsId = request.get_param_value("sns_name") + "_" + *socialId;
  const auto save = database_.FindSave(snsId);
  if (!save) {
    SendError(response, noSaveStatus, "no save for this account");
    return;
  }
  Json output = Json::object();
  // The owner is optional: after an unbind the save is still returned, just without a "user"
  // member.
  if (const auto owner = database_.FindUserBySns(snsId)) {
    if (const auto user = LoadUser(owner->userId)) {
      output["user"] = engine::json::ToJson(*user);
    }
  }
  Json data;
  engine::json::Parse(*save, data);
  // The status code passed in also selects the form of the reply. The type check comes first
  // because erasing by key throws on a value that is not an object.
  if (noSaveStatus == kSummaryNoSave && data.is_object()) {
    data.erase("content");  // the summary look-up carries no save text
  }
  output["data"] = data;
  SendJson(response, output);
}

}  // namespace devserver
