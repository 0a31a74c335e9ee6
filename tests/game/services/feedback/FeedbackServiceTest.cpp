/*
 * Checks the list of feedback messages and replies that the service keeps in the default key-value
 * store. Each new service object plays a new run of the game: it reads what the one before it
 * stored and fetches the replies from the devserver. A message can be looked at while it is still
 * sending, because the tests decide when requests are pumped to their end.
 */
#include "game/services/feedback/FeedbackService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/storage/KeyValueStore.h"
#include "game/online/backend/Client.h"
#include "game/online/backend/LoginAPI.h"
#include "game/online/backend/NetworkManager.h"
#include "tests/game/online/backend/DevServerPeer.h"

namespace game {
namespace {

using tests::BackendTestSetup;
using tests::DevServerPeer;

// A signed-in player against the devserver, which answers every message with one reply.
class FeedbackServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto login = DevServerPeer::Await<LoginAPOutput>([](auto ok, auto fail) { Client::Login(ok, fail); });
    ASSERT_TRUE(login.output);
  }
  static engine::KeyValueStore& Store() { return engine::KeyValueStore::Default(); }
  static void PumpRequests() {
    ASSERT_TRUE(BackendTestSetup::PumpUntil([] { return NetworkManager::Instance().InFlightCount() == 0; }));
  }
  // One run of the game: a fresh service started as the boot starts it.
  static void Run(FeedbackService& service) {
    service.Init();
    PumpRequests();
  }
  // Gives "type:status" for each record in list order, so a comparison also checks the order but
  // not the message texts.
  static std::vector<std::string> Statuses(const FeedbackService& service) {
    std::vector<std::string> statuses;
    for (const auto& record : service.FeedbackRecords()) {
      statuses.push_back(record->message_type + ":" + record->record_status);
    }
    return statuses;
  }

  DevServerPeer peer;
};

TEST_F(FeedbackServiceTest, AStoredListComesBackWithCutOffSendingsFailed) {
  struct Case {
    const char* name;
    std::string stored;
    std::vector<std::string> statuses;
  };
  // Only "sending" changes on loading: the run that waited for its answer is over, so it turns
  // into "failed". The other statuses and the reply come back as stored.
  const Case cases[] = {
      {"empty", "", {}},
      {"one of each",
       R"([{"message":"a","timestamp":1,"message_type":"feedback","record_status":"sending"},)"
       R"({"message":"b","timestamp":2,"message_type":"feedback","record_status":"succeed"},)"
       R"({"message":"c","timestamp":3,"message_type":"feedback","record_status":"failed"},)"
       R"({"message":"d","timestamp":4,"message_type":"reply","record_status":"succeed"}])",
       {"feedback:failed", "feedback:succeed", "feedback:failed", "reply:succeed"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Store().SetString(FeedbackService::FEEDBACK_MAIL_RECORDS_SAVE_KEY, c.stored);
    FeedbackService service;
    Run(service);
    EXPECT_EQ(Statuses(service), c.statuses);
    EXPECT_FALSE(service.HasRedPoint());  // no message was sent, so nothing was answered
  }
}

TEST_F(FeedbackServiceTest, ASentMessageIsAnsweredAndEachReplyIsListedOnce) {
  {
    FeedbackService first;
    Run(first);
    std::vector<std::string> responses;
    first.OnFeedbackResponse.Add([&](const FeedbackRecord& record) { responses.push_back(record.record_status); });
    // The returned record is the live one: its status changes in place from "sending" to "succeed"
    // once the request is pumped.
    const auto sent = first.FeedbackMessage("The bakery is great");
    EXPECT_EQ(sent->record_status, "sending");
    PumpRequests();
    EXPECT_EQ(sent->record_status, "succeed");
    EXPECT_EQ(responses, std::vector<std::string>{"succeed"});
    first.FeedbackMessage("And the donuts");
    PumpRequests();
  }
  FeedbackService second;
  Run(second);
  EXPECT_TRUE(second.HasRedPoint());
  // Two messages brought two replies, which this run's fetch placed after the stored messages.
  EXPECT_EQ(Statuses(second),
            (std::vector<std::string>{"feedback:succeed", "feedback:succeed", "reply:succeed", "reply:succeed"}));
  second.ClearRedPoint();
  EXPECT_FALSE(second.HasRedPoint());

  // The next fetch brings the two known replies again and one new one.
  second.FeedbackMessage("One more");
  PumpRequests();
  FeedbackService third;
  Run(third);
  // Known replies are not added again: the list grows from four entries to six, by the new message
  // and its one reply.
  EXPECT_EQ(Statuses(third), (std::vector<std::string>{"feedback:succeed", "feedback:succeed", "reply:succeed",
                                                       "reply:succeed", "feedback:succeed", "reply:succeed"}));
}

TEST_F(FeedbackServiceTest, AMessageWhoseSendingFailsOrIsCutOffEndsFailed) {
  {
    FeedbackService killed;
    killed.FeedbackMessage("sent just before the app was killed");
    // The request ends before anything is pumped, so the message never gets an answer, yet the
    // next service has to list it.
    NetworkManager::Instance().AbortAll();
  }
  // From here on the fetch in Init fails as well; the stored list has to come back without it.
  peer.server.Stop();
  FeedbackService next;
  Run(next);
  EXPECT_EQ(Statuses(next), std::vector<std::string>{"feedback:failed"});
  const auto offline = next.FeedbackMessage("no network");
  PumpRequests();
  EXPECT_EQ(offline->record_status, "failed");
}

TEST_F(FeedbackServiceTest, AnUnreadableStoredListIsKeptAsideAndRepliesAreStillFetched) {
  {
    FeedbackService earlier;
    // Gives the server a reply to hand out later, when the stored list can no longer be read.
    earlier.FeedbackMessage("hello");
    PumpRequests();
  }
  // This is valid JSON, but the timestamp is text where a number belongs, so it cannot be read as
  // a record.
  const std::string broken = R"([{"message":"lost?","timestamp":"not a number"}])";
  Store().SetString(FeedbackService::FEEDBACK_MAIL_RECORDS_SAVE_KEY, broken);
  FeedbackService service;
  Run(service);
  EXPECT_EQ(Store().GetString(FeedbackService::FEEDBACK_MAIL_RECORDS_UNREADABLE_KEY), broken);
  EXPECT_TRUE(service.HasRedPoint());
  // The earlier "hello" is missing because its stored list was overwritten; only the reply fetched
  // from the server remains.
  EXPECT_EQ(Statuses(service), std::vector<std::string>{"reply:succeed"});
}

}  // namespace
}  // namespace game
