#include "platform/purchase/StoreStandIn.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/json/JsonRecord.h"
#include "engine/storage/Files.h"
#include "tests/platform/TempDataFolder.h"

namespace platform {
namespace {

class StoreStandInTest : public ::testing::Test {
 protected:
  // The store is a singleton, so products, outcomes and open transactions would otherwise leak
  // between tests. The folder member already exists when this body runs.
  StoreStandInTest() { store.Reset(); }
  ~StoreStandInTest() override { store.Reset(); }

  // Registers two products with a listener that records its calls, then pumps once so that the
  // start-up answer has arrived on return. The callbacks capture the fixture, and the destructor's
  // reset comes before its members are gone.
  void Initialize() {
    StoreListener listener;
    listener.onInitialized = [this] { events.push_back("initialized"); };
    listener.onInitializeFailed = [this](StoreInitializationFailure) { events.push_back("initialize failed"); };
    listener.processPurchase = [this](const StoreProduct& product) {
      events.push_back("purchased " + product.id);
      purchased.push_back(product);
    };
    listener.onPurchaseFailed = [this](const StoreProduct& product, StorePurchaseFailure reason) {
      events.push_back("failed " + product.id + " " + ToString(reason));
    };
    listener.onDeferred = [this](const StoreProduct& product) { events.push_back("deferred " + product.id); };
    store.Initialize({{"coins_pack_1", StoreProductType::Consumable}, {"cola_offer_1", StoreProductType::Consumable}},
                     listener);
    store.DeliverPending();
  }

  testing::TempDataFolder folder;
  StoreStandIn& store = StoreStandIn::Instance();
  std::vector<std::string> events;
  std::vector<StoreProduct> purchased;
};

TEST_F(StoreStandInTest, EveryAnswerComesInALaterFrame) {
  Initialize();
  ASSERT_EQ(events, std::vector<std::string>{"initialized"});
  ASSERT_EQ(store.Products().size(), 2u);
  EXPECT_EQ(store.Products()[0].localizedPriceString, "$0.99");
  store.InitiatePurchase("coins_pack_1");
  // Only "initialized" is there so far, because starting a purchase queues its answer and does not
  // call the listener directly.
  EXPECT_EQ(events.size(), 1u);
  store.DeliverPending();
  EXPECT_EQ(events.back(), "purchased coins_pack_1");
}

TEST_F(StoreStandInTest, ScriptedOutcomes) {
  struct Case {
    StoreStandIn::Outcome outcome;
    const char* event;
  };
  const Case cases[] = {
      {StoreStandIn::Outcome::Success, "purchased coins_pack_1"},
      {StoreStandIn::Outcome::Cancel, "failed coins_pack_1 UserCancelled"},
      {StoreStandIn::Outcome::Failure, "failed coins_pack_1 PaymentDeclined"},
      {StoreStandIn::Outcome::Deferred, "deferred coins_pack_1"},
  };
  Initialize();
  for (const Case& c : cases) {
    // The outcome stays set until it is changed, so each case sets its own before buying.
    store.SetOutcome(c.outcome);
    store.InitiatePurchase("coins_pack_1");
    store.DeliverPending();
    EXPECT_EQ(events.back(), c.event);
  }
  // The last case left a deferred purchase waiting. Approving it queues a normal purchase answer,
  // which still needs a pump to reach the listener.
  store.ApproveDeferred();
  store.DeliverPending();
  EXPECT_EQ(events.back(), "purchased coins_pack_1");
}

TEST_F(StoreStandInTest, TheReceiptHoldsTheTransactionTheSignatureAndTheToken) {
  Initialize();
  store.InitiatePurchase("coins_pack_1");
  // Buying the same product twice before pumping queues two answers. One pump delivers both, each
  // with its own transaction id.
  store.InitiatePurchase("coins_pack_1");
  store.DeliverPending();
  ASSERT_EQ(purchased.size(), 2u);
  EXPECT_NE(purchased[0].transactionId, purchased[1].transactionId);
  engine::json::Json receipt;
  // The receipt is JSON nested in strings and has to be parsed in three steps: the receipt, its
  // "Payload", and the "json" text inside that. The signature sits beside "json", while the
  // product id and token are within it.
  ASSERT_TRUE(engine::json::Parse(purchased[0].receipt, receipt));
  EXPECT_EQ(receipt["TransactionID"], purchased[0].transactionId);
  engine::json::Json payload;
  ASSERT_TRUE(engine::json::Parse(receipt["Payload"].get<std::string>(), payload));
  EXPECT_FALSE(payload["signature"].get<std::string>().empty());
  engine::json::Json data;
  ASSERT_TRUE(engine::json::Parse(payload["json"].get<std::string>(), data));
  EXPECT_EQ(data["productId"], "coins_pack_1");
  EXPECT_FALSE(data["purchaseToken"].get<std::string>().empty());
  // A delivered purchase stays unconfirmed until it is confirmed by transaction id, so confirming
  // the first leaves only the second.
  EXPECT_EQ(store.UnconfirmedTransactions().size(), 2u);
  store.ConfirmPendingPurchase(purchased[0].transactionId);
  EXPECT_EQ(store.UnconfirmedTransactions(), std::vector<std::string>{purchased[1].transactionId});
  const auto log = engine::Files::ReadAll(folder.Path() / "store_log.txt");
  ASSERT_TRUE(log);
  EXPECT_EQ(log->find(payload["signature"].get<std::string>()), std::string::npos) << "no receipt in the log";
}

TEST_F(StoreStandInTest, TheScriptFileSetsTheOutcomeAndThePrices) {
  // The file is written after the fixture's reset and before Initialize, and its values show once
  // Initialize has returned.
  ASSERT_TRUE(engine::Files::WriteAtomic(folder.Path() / "store_standin.json",
                                         R"({"outcome":"cancel","currency":"EUR","prices":{"cola_offer_1":1.99}})"));
  Initialize();
  // Products keep the order in which they were registered, so index 1 is cola_offer_1. The amount
  // comes before the currency code here, unlike the default "$0.99".
  EXPECT_EQ(store.Products()[1].localizedPriceString, "1.99 EUR");
  store.InitiatePurchase("cola_offer_1");
  store.DeliverPending();
  EXPECT_EQ(events.back(), "failed cola_offer_1 UserCancelled");
}

TEST_F(StoreStandInTest, AFailedInitialisationKnowsNoProducts) {
  // This has to be set before Initialize, which requests and receives the start-up answer in one
  // go.
  store.SetInitialization(StoreStandIn::Initialization::Unavailable);
  Initialize();
  EXPECT_EQ(events, std::vector<std::string>{"initialize failed"});
  EXPECT_TRUE(store.Products().empty());
}

}  // namespace
}  // namespace platform
