/*
 * Runs the purchase helper against StoreStandIn, which the tests script with outcomes, prices and
 * start-up failures. The usual path is Initialize, then Purchase with a handler, then Frame,
 * because the store answers only when a frame is stepped; refusals by the helper itself come back
 * inside the call. Handlers append to a vector, so a missing or repeated call shows in its size.
 * Helper and store are both singletons and are reset around each test. Many checks read the log,
 * where the helper states its reasons.
 */
#include "game/online/purchase/IAPHelper.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/EngineFixture.h"
#include "game/core/SingletonRegistry.h"
#include "game/online/TrackService.h"
#include "game/online/backend/ShopPurchaseAPI.h"
#include "platform/purchase/StoreStandIn.h"
#include "tests/platform/TempDataFolder.h"

namespace game {
namespace {

using Outcome = platform::StoreStandIn::Outcome;

class IAPHelperTest : public engine::testing::EngineFixture {
 protected:
  // Keeps a copy of the product, since the handler is only handed a pointer, which is null when
  // there is nothing to report.
  struct Answer {
    bool success = false;
    std::optional<PurchasedProductInfo> product;
  };

  void SetUp() override {
    EngineFixture::SetUp();
    SingletonRegistry::ResetAllForTests();
    Store().Reset();
  }
  // Undoes SetUp in reverse, so the engine base goes last and is still there while the store and
  // the singletons are cleared.
  void TearDown() override {
    Store().Reset();
    SingletonRegistry::ResetAllForTests();
    EngineFixture::TearDown();
  }
  static platform::StoreStandIn& Store() { return platform::StoreStandIn::Instance(); }
  static IAPHelper& Iap() { return IAPHelper::Instance(); }
  static void Frame() { engine::Application::StepFrame(); }
  // Registers the ids as consumables and steps one frame, so the answer has arrived when this
  // returns. If the callback never ran, initialized stays without a value.
  void Initialize(std::vector<std::string> ids = {"coins_pack_1", "cola_offer_1"}) {
    std::vector<IAPHelper::IapItem> items;
    for (auto& id : ids) {
      items.push_back({id, platform::StoreProductType::Consumable});
    }
    Iap().InitializeIap(items, [this](bool ok) { initialized = ok; });
    Frame();
  }
  // The vector is captured by reference and must outlive the purchase, including one that
  // completes some frames later.
  IAPHelper::PurchaseResultHandler Into(std::vector<Answer>& answers) {
    return [&answers](bool success, const PurchasedProductInfo* product) {
      answers.push_back({success, product ? std::optional(*product) : std::nullopt});
    };
  }

  platform::testing::TempDataFolder folder;
  std::optional<bool> initialized;
};

TEST_F(IAPHelperTest, RefusalsReachTheHandlerWithoutAProduct) {
  std::vector<Answer> answers;
  Iap().Purchase("coins_pack_1", Into(answers));
  EXPECT_TRUE(Logged("Purchasing is not initialized"));
  // The callback fails the test if it runs at all: an empty list is refused with a log line and no
  // answer.
  Iap().InitializeIap({}, [&](bool) { FAIL() << "an empty list is never initialised"; });
  Frame();
  EXPECT_TRUE(Logged("no product was added"));
  EXPECT_FALSE(Iap().IsInitialized());
  Initialize();
  ASSERT_EQ(initialized, std::optional<bool>(true));
  // No frame follows this call, so its refusal must already be in the vector when the answers are
  // counted.
  Iap().Purchase("not_registered", Into(answers));
  EXPECT_TRUE(Logged("No product has id not_registered"));
  ASSERT_EQ(answers.size(), 2u);
  for (const Answer& answer : answers) {
    EXPECT_FALSE(answer.success);
    EXPECT_FALSE(answer.product);
  }
  // A refusal must not leave the helper marked as busy, or each later purchase would be turned
  // away.
  EXPECT_FALSE(Iap().PurchaseInProgress());
}

TEST_F(IAPHelperTest, OnePurchaseAtATime) {
  Initialize();
  std::vector<Answer> first, second;
  Iap().Purchase("coins_pack_1", Into(first));
  // Refused at once through its own handler, while the first purchase stays open and still gets
  // its result a frame later.
  Iap().Purchase("cola_offer_1", Into(second));
  EXPECT_TRUE(Logged("Please wait, purchase in progress"));
  ASSERT_EQ(second.size(), 1u);
  EXPECT_FALSE(second[0].success);
  EXPECT_FALSE(second[0].product);
  EXPECT_TRUE(first.empty()) << "the store answers in a later frame";
  Frame();
  ASSERT_EQ(first.size(), 1u);
  EXPECT_TRUE(first[0].success);
  EXPECT_TRUE(Logged("Purchase OK: coins_pack_1"));
  EXPECT_FALSE(Iap().PurchaseInProgress());
  EXPECT_TRUE(Store().UnconfirmedTransactions().empty()) << "consumed at once";
}

TEST_F(IAPHelperTest, TheStoresAnswers) {
  Initialize();
  struct Case {
    Outcome outcome;
    bool success;
    const char* logged;
  };
  // One helper serves all three cases in turn, so the success at the end also shows that a
  // cancelled or failed purchase does not block the next.
  const Case cases[] = {
      {Outcome::Cancel, false, "UserCancelled"},
      {Outcome::Failure, false, "Purchase failure description message: The payment was declined"},
      {Outcome::Success, true, "Purchase OK: coins_pack_1"},
  };
  for (const Case& c : cases) {
    Store().SetOutcome(c.outcome);
    std::vector<Answer> answers;
    Iap().Purchase("coins_pack_1", Into(answers));
    Frame();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].success, c.success);
    EXPECT_TRUE(Logged(c.logged)) << c.logged;
    EXPECT_FALSE(Iap().PurchaseInProgress());
  }
}

TEST_F(IAPHelperTest, TheReceiptCarriesWhatTheBackendCheckNeeds) {
  // The price returns in two forms, as the number 4.99 and as the display text with its currency
  // sign.
  Store().SetPrice("coins_pack_1", 4.99);
  Initialize();
  std::vector<Answer> answers;
  Iap().Purchase("coins_pack_1", Into(answers));
  Frame();
  ASSERT_EQ(answers.size(), 1u);
  ASSERT_TRUE(answers[0].product);
  const PurchasedProductInfo& product = *answers[0].product;
  EXPECT_FALSE(product.transactionId.empty());
  EXPECT_EQ(product.localizedPriceString, "$4.99");
  EXPECT_DOUBLE_EQ(product.localizedPrice, 4.99);
  // The backend check needs a signature and a purchase token taken out of the receipt; the
  // transaction id has to pass through unchanged.
  const LumoIAPProductInfo check = TrackService::BuildIAPProductInfo(product, "pkg");
  EXPECT_EQ(check.transactionId, product.transactionId);
  EXPECT_FALSE(check.base64Receipt.empty()) << "the signature";
  EXPECT_FALSE(check.purchaseToken.empty());
  EXPECT_FALSE(Logged(product.receipt)) << "receipts are never logged";
}

TEST_F(IAPHelperTest, ATransactionDeliveredTwiceIsReportedOnce) {
  Initialize();
  // The store now delivers the same transaction twice for one purchase. Without the check for
  // processed transactions, the handler would run twice and the player could be credited twice.
  Store().SetDeliverTwice(true);
  std::vector<Answer> answers;
  Iap().Purchase("coins_pack_1", Into(answers));
  Frame();
  EXPECT_EQ(answers.size(), 1u);
  EXPECT_TRUE(Logged("was processed before"));
  // The next purchase has its own handler, called once too.
  std::vector<Answer> next;
  Iap().Purchase("cola_offer_1", Into(next));
  Frame();
  EXPECT_EQ(next.size(), 1u);
  // The first handler is not called again by a later purchase.
  EXPECT_EQ(answers.size(), 1u);
}

TEST_F(IAPHelperTest, ADeferredPurchaseWaitsAndCompletesLater) {
  Initialize();
  Store().SetOutcome(Outcome::Deferred);
  std::vector<Answer> answers;
  Iap().Purchase("coins_pack_1", Into(answers));
  Frame();
  EXPECT_TRUE(Logged("Purchase deferred: coins_pack_1"));
  // Deferred is neither success nor failure: the handler waits, and the purchase still counts as
  // in progress.
  EXPECT_TRUE(answers.empty());
  EXPECT_TRUE(Iap().PurchaseInProgress());
  // Approval takes effect in the next frame and reaches the handler given at the start.
  Store().ApproveDeferred();
  Frame();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_TRUE(answers[0].success);
}

TEST_F(IAPHelperTest, AFailedInitialisationLeavesPurchasingOff) {
  struct Case {
    platform::StoreStandIn::Initialization initialization;
    const char* logged;
  };
  const Case cases[] = {
      {platform::StoreStandIn::Initialization::Unavailable, "Billing disabled!"},
      {platform::StoreStandIn::Initialization::NoProducts, "No products available for purchase!"},
      {platform::StoreStandIn::Initialization::AppNotKnown, "Is your App correctly uploaded on the relevant publisher console?"},
  };
  for (const Case& c : cases) {
    Store().SetInitialization(c.initialization);
    // Cleared in each round, so a false left by the previous case cannot pass for this one's
    // answer.
    initialized.reset();
    Initialize();
    EXPECT_EQ(initialized, std::optional<bool>(false));
    EXPECT_TRUE(Logged("Billing failed to initialize!"));
    EXPECT_TRUE(Logged(c.logged)) << c.logged;
  }
  std::vector<Answer> answers;
  // After failed starts a purchase is refused within the call, as it is before any initialisation.
  Iap().Purchase("coins_pack_1", Into(answers));
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_FALSE(answers[0].success);
}

TEST_F(IAPHelperTest, RestoringTransactionsIsLogged) {
  Initialize();
  Iap().RestoreButtonClick();
  // The restore result also arrives with a frame, so the log is read only afterwards.
  Frame();
  EXPECT_TRUE(Logged("Transactions restored."));
}

}  // namespace
}  // namespace game
