/*
 * Signs a player in, sends messages through the service-backed channel and pumps the network until
 * the answers are in. The channel hands out the service's own records, so a message turns from
 * sending to succeeded in the object the caller already holds. The service outlives the channel,
 * and a record completes even when its channel is gone.
 */
#include "game/screens/settings/FeedbackServiceChannel.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/core/SingletonRegistry.h"
#include "game/online/backend/Client.h"
#include "game/online/backend/LoginAPI.h"
#include "game/online/backend/NetworkManager.h"
#include "game/services/feedback/FeedbackService.h"
#include "tests/game/online/backend/DevServerPeer.h"

namespace game {
namespace {

using tests::BackendTestSetup;
using tests::DevServerPeer;

// A signed-in player against the devserver, with the game's feedback service behind the channel.
class FeedbackServiceChannelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The login is awaited, and a failed one is a fatal failure in SetUp, so the test body does
    // not run without a session.
    auto login = DevServerPeer::Await<LoginAPOutput>([](auto ok, auto fail) { Client::Login(ok, fail); });
    ASSERT_TRUE(login.output);
  }
  void TearDown() override { SingletonRegistry::ResetAllForTests(); }
  static void PumpRequests() {
    ASSERT_TRUE(BackendTestSetup::PumpUntil([] { return NetworkManager::Instance().InFlightCount() == 0; }));
  }

  DevServerPeer peer;
};

TEST_F(FeedbackServiceChannelTest, ASentMessageIsTheServicesRecordAndItsAnswerComesBackAsThatRecord) {
  FeedbackServiceChannel channel;
  std::vector<FeedbackChannel::Record> answered;
  channel.OnFeedbackResponse.Add([&](const FeedbackChannel::Record& record) { answered.push_back(record); });

  const FeedbackChannel::Record sent = channel.FeedbackMessage("More bakeries, please");
  ASSERT_NE(sent, nullptr);
  EXPECT_EQ(sent->record_status, FeedbackConstant::RECORD_STATUS_SENDING);
  ASSERT_FALSE(channel.FeedbackRecords().empty());
  EXPECT_EQ(channel.FeedbackRecords().back(), sent);

  PumpRequests();
  ASSERT_EQ(answered.size(), 1u);
  // Compares the pointers, so an equal copy of the record would not pass.
  EXPECT_EQ(answered.front(), sent);
  EXPECT_EQ(sent->record_status, FeedbackConstant::RECORD_STATUS_SUCCEED);
}

TEST_F(FeedbackServiceChannelTest, AChannelGoneBeforeTheAnswerHearsNothing) {
  int heard = 0;
  {
    FeedbackServiceChannel channel;
    channel.OnFeedbackResponse.Add([&](const FeedbackChannel::Record&) { ++heard; });
    channel.FeedbackMessage("Hello");
  }
  // The answer is pumped only after the block has destroyed the channel; a handler left behind in
  // the service would call into a dead object.
  PumpRequests();
  EXPECT_EQ(heard, 0);
  ASSERT_FALSE(FeedbackService::Instance().FeedbackRecords().empty());
  EXPECT_EQ(FeedbackService::Instance().FeedbackRecords().back()->record_status, FeedbackConstant::RECORD_STATUS_SUCCEED);
}

}  // namespace
}  // namespace game
