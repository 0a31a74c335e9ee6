#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/StandInJournal.h"
#include "platform/purchase/StoreSdk.h"

namespace platform {

// A store that knows every product the game registers (0.99 USD unless the script prices it)
// and answers each purchase with a scripted outcome: success with a receipt, a cancel, a
// failure, or a deferred purchase that waits for ApproveDeferred. Every answer comes in a later
// frame, on the main thread. The script is "store_standin.json" in the data folder, read at
// Initialize, or the setters:
//   {"initialization": "success" | "unavailable" | "no_products" | "app_not_known",
//    "outcome": "success" | "cancel" | "failure" | "deferred",
//    "currency": "USD", "prices": {"coins_pack_1": 0.99}}
// Calls and answers go to "store_log.txt"; receipts are never written there.
class StoreStandIn : public StoreSdk {
 public:
  enum class Outcome { Success, Cancel, Failure, Deferred };
  enum class Initialization { Success, Unavailable, NoProducts, AppNotKnown };

  static StoreStandIn& Instance();

  void Initialize(const std::vector<StoreProductDefinition>& products, StoreListener listener) override;
  const std::vector<StoreProduct>& Products() const override { return products_; }
  void InitiatePurchase(const std::string& productId) override;
  void ConfirmPendingPurchase(const std::string& transactionId) override;
  void RestoreTransactions(std::function<void(bool success)> callback) override;
  std::string LastStoreSpecificPurchaseErrorCode() const override { return lastErrorCode_; }
  std::optional<std::string> LastPurchaseFailureDescription() const override { return lastFailureDescription_; }

  void SetOutcome(Outcome outcome) { outcome_ = outcome; }
  void SetInitialization(Initialization initialization) { initialization_ = initialization; }
  void SetPrice(const std::string& productId, double price);
  // Each success is delivered twice, as a store does that redelivers an unconfirmed purchase.
  void SetDeliverTwice(bool twice) { deliverTwice_ = twice; }
  // The deferred purchases complete as successes, in a later frame.
  void ApproveDeferred();
  // Transactions delivered and not yet confirmed.
  const std::vector<std::string>& UnconfirmedTransactions() const { return unconfirmed_; }

  // Runs the answers that are due; the frame loop calls it once per frame.
  void DeliverPending();
  StandInJournal& Journal() { return journal_; }
  // Forgets the products, the listener, the script and the answers (tests).
  void Reset();

 private:
  struct Price {
    std::string productId;
    double price = 0;
  };

  void ReadScript();
  void Post(std::function<void()> answer);
  StoreProduct* Find(const std::string& productId);
  double PriceOf(const std::string& productId) const;
  void Succeed(const std::string& productId);
  void Fail(const std::string& productId, StorePurchaseFailure reason, std::string code, std::string description);

  StandInJournal journal_{"store_log.txt"};
  StoreListener listener_;
  std::vector<StoreProduct> products_;
  std::vector<Price> prices_;
  std::string currency_ = "USD";
  std::optional<Outcome> outcome_;
  std::optional<Initialization> initialization_;
  bool scriptRead_ = false;
  bool deliverTwice_ = false;
  std::vector<std::string> deferred_;
  std::vector<std::string> unconfirmed_;
  std::deque<std::function<void()>> pending_;
  std::string lastErrorCode_;
  std::optional<std::string> lastFailureDescription_;
  std::int64_t transactionCount_ = 0;
  bool hooked_ = false;
};

}  // namespace platform
