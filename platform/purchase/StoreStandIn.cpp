/*
 * Plays an in-app store inside the process: it takes the registered products, then answers
 * purchases and restores according to a scripted or preset outcome. Answers are queued as closures
 * by Post and run by DeliverPending, which a frame hook calls in the Input stage; the listener is
 * called only from there. Initialize has to come first, since it reads the script, installs the
 * hook and stores the listener. A successful purchase gets a transaction id and a receipt in
 * Succeed, and its id stays in unconfirmed_ until ConfirmPendingPurchase removes it.
 */
#include "platform/purchase/StoreStandIn.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <utility>

#include "engine/app/Application.h"
#include "engine/app/DeviceClock.h"
#include "engine/core/Log.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Md5.h"
#include "engine/json/JsonRecord.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"

namespace platform {
namespace {

constexpr const char* ScriptFile = "store_standin.json";
constexpr double DefaultPrice = 0.99;
constexpr const char* PackageName = "com.tycoon.standin";

// The match is exact and case-sensitive. An unknown name gives nullopt, which leaves outcome_
// unset, and InitiatePurchase then falls back to Success.
std::optional<StoreStandIn::Outcome> OutcomeNamed(const std::string& name) {
  if (name == "success") return StoreStandIn::Outcome::Success;
  if (name == "cancel") return StoreStandIn::Outcome::Cancel;
  if (name == "failure") return StoreStandIn::Outcome::Failure;
  if (name == "deferred") return StoreStandIn::Outcome::Deferred;
  return std::nullopt;
}

std::optional<StoreStandIn::Initialization> InitializationNamed(const std::string& name) {
  if (name == "success") return StoreStandIn::Initialization::Success;
  if (name == "unavailable") return StoreStandIn::Initialization::Unavailable;
  if (name == "no_products") return StoreStandIn::Initialization::NoProducts;
  if (name == "app_not_known") return StoreStandIn::Initialization::AppNotKnown;
  return std::nullopt;
}

// 0.99 gives "$0.99" for USD and "0.99 EUR" for EUR. Text beyond 63 characters is cut off by
// snprintf rather than overrunning the buffer.
std::string PriceText(double price, const std::string& currency) {
  char buffer[64];
  if (currency == "USD") {
    std::snprintf(buffer, sizeof(buffer), "$%.2f", price);
  } else {
    std::snprintf(buffer, sizeof(buffer), "%.2f %s", price, currency.c_str());
  }
  return buffer;
}

// The receipt a Google Play purchase carries: the purchase data as JSON text and its signature.
std::string Receipt(const StoreProduct& product, std::int64_t purchaseTime) {
  engine::json::Json data = engine::json::Json::object();
  data["orderId"] = product.transactionId;
  data["packageName"] = PackageName;
  data["productId"] = product.id;
  data["purchaseTime"] = purchaseTime;
  data["purchaseState"] = 0;
  data["purchaseToken"] = "token." + engine::Md5::Hex(product.transactionId);
  // Dumped once and reused, because the signature covers this exact text; a second dump with other
  // spacing or key order would no longer match it.
  const std::string json = engine::json::Dump(data);
  engine::json::Json payload = engine::json::Json::object();
  payload["json"] = json;
  payload["signature"] = engine::Base64::Encode(engine::Md5::Hex("standin-signature" + json));
  engine::json::Json receipt = engine::json::Json::object();
  receipt["Store"] = "GooglePlay";
  receipt["TransactionID"] = product.transactionId;
  // Payload is stored as a string, not as a nested object, and its "json" is a string again. A
  // reader has to parse three times: the receipt, then Payload, then "json".
  receipt["Payload"] = engine::json::Dump(payload);
  return engine::json::Dump(receipt);
}

}  // namespace

const char* ToString(StoreProductType type) {
  switch (type) {
    case StoreProductType::Consumable: return "Consumable";
    case StoreProductType::NonConsumable: return "NonConsumable";
    case StoreProductType::Subscription: return "Subscription";
  }
  // Reached only by a value outside the enumerators. Without a default label, the compiler can
  // still warn when a new enumerator has no case.
  return "Unknown";
}

const char* ToString(StorePurchaseFailure reason) {
  switch (reason) {
    case StorePurchaseFailure::PurchasingUnavailable: return "PurchasingUnavailable";
    case StorePurchaseFailure::ExistingPurchasePending: return "ExistingPurchasePending";
    case StorePurchaseFailure::ProductUnavailable: return "ProductUnavailable";
    case StorePurchaseFailure::SignatureInvalid: return "SignatureInvalid";
    case StorePurchaseFailure::UserCancelled: return "UserCancelled";
    case StorePurchaseFailure::PaymentDeclined: return "PaymentDeclined";
    case StorePurchaseFailure::DuplicateTransaction: return "DuplicateTransaction";
    case StorePurchaseFailure::Unknown: return "Unknown";
  }
  return "Unknown";
}

StoreSdk& StoreSdk::Instance() { return StoreStandIn::Instance(); }

StoreStandIn& StoreStandIn::Instance() {
  static StoreStandIn instance;
  return instance;
}

// [Script]

void StoreStandIn::ReadScript() {
  // Set before the file is looked for, so a missing or unreadable script is not tried again until
  // Reset.
  scriptRead_ = true;
  const auto text = engine::Files::ReadAll(engine::DataFolder::File(ScriptFile));
  if (!text) {
    return;
  }
  engine::json::Json script;
  if (!engine::json::Parse(*text, script) || !script.is_object()) {
    engine::Log::Warning(std::string("【StandIn】:unreadable ") + ScriptFile + ", every purchase succeeds");
    return;
  }
  // A value already given through SetOutcome or SetInitialization wins over the script. Currency
  // and prices work the other way round: what the script names replaces what was set before.
  if (!outcome_) {
    outcome_ = OutcomeNamed(script.value("outcome", std::string("success")));
  }
  if (!initialization_) {
    initialization_ = InitializationNamed(script.value("initialization", std::string("success")));
  }
  currency_ = script.value("currency", currency_);
  if (const auto prices = script.find("prices"); prices != script.end() && prices->is_object()) {
    for (const auto& [id, price] : prices->items()) {
      // Entries that are not numbers are skipped, so such a product keeps its earlier price or the
      // default.
      if (price.is_number()) {
        SetPrice(id, price.get<double>());
      }
    }
  }
}

// Replaces the price of a known id, so prices_ holds at most one entry per product. Products
// already built keep their price, because Initialize copies it into them.
void StoreStandIn::SetPrice(const std::string& productId, double price) {
  for (Price& entry : prices_) {
    if (entry.productId == productId) {
      entry.price = price;
      return;
    }
  }
  prices_.push_back({productId, price});
}

double StoreStandIn::PriceOf(const std::string& productId) const {
  for (const Price& entry : prices_) {
    if (entry.productId == productId) {
      return entry.price;
    }
  }
  return DefaultPrice;
}

// [Initialisation]

void StoreStandIn::Initialize(const std::vector<StoreProductDefinition>& products, StoreListener listener) {
  if (!scriptRead_) {
    ReadScript();
  }
  // The hook is added once per object. A second one would run DeliverPending twice in a frame, and
  // answers posted by the first run would no longer wait for the next frame.
  if (!hooked_) {
    engine::Application::AddFrameHook(engine::FrameStage::Input, [this] { DeliverPending(); });
    hooked_ = true;
  }
  // Queued answers read listener_ when they run, so answers still waiting from before a second
  // Initialize go to the new listener.
  listener_ = std::move(listener);
  journal_.Write("Initialize " + std::to_string(products.size()) + " products");
  const Initialization initialization = initialization_.value_or(Initialization::Success);
  // An empty product list fails even when the script says success, and ends up in the last case
  // below as NoProductsAvailable.
  if (initialization != Initialization::Success || products.empty()) {
    const StoreInitializationFailure reason =
        initialization == Initialization::Unavailable   ? StoreInitializationFailure::PurchasingUnavailable
        : initialization == Initialization::AppNotKnown ? StoreInitializationFailure::AppNotKnown
                                                        : StoreInitializationFailure::NoProductsAvailable;
    Post([this, reason] {
      journal_.Write("InitializeFailed");
      if (listener_.onInitializeFailed) {
        listener_.onInitializeFailed(reason);
      }
    });
    return;
  }
  std::vector<StoreProduct> known;
  for (const StoreProductDefinition& definition : products) {
    StoreProduct product;
    product.id = definition.id;
    product.storeSpecificId = definition.id;
    product.type = definition.type;
    product.localizedTitle = definition.id;
    product.localizedDescription = definition.id;
    product.isoCurrencyCode = currency_;
    product.localizedPrice = PriceOf(definition.id);
    product.localizedPriceString = PriceText(product.localizedPrice, currency_);
    known.push_back(std::move(product));
  }
  // The products become visible only when this answer runs, just before onInitialized, so the
  // listener can already read Products() and the first initialisation shows none earlier.
  Post([this, known = std::move(known)] {
    products_ = known;
    journal_.Write("Initialized");
    if (listener_.onInitialized) {
      listener_.onInitialized();
    }
  });
}

// [Purchases]

StoreProduct* StoreStandIn::Find(const std::string& productId) {
  const auto found =
      std::find_if(products_.begin(), products_.end(), [&](const StoreProduct& p) { return p.id == productId; });
  return found == products_.end() ? nullptr : &*found;
}

void StoreStandIn::InitiatePurchase(const std::string& productId) {
  journal_.Write("Purchase " + productId);
  // The outcome is chosen at the call, so a later SetOutcome does not change a purchase already
  // queued. The product is looked up only when the answer runs; a purchase queued right after
  // Initialize therefore finds the products, as the queue keeps its order.
  switch (outcome_.value_or(Outcome::Success)) {
    case Outcome::Success:
      Post([this, productId] { Succeed(productId); });
      break;
    case Outcome::Cancel:
      Post([this, productId] {
        Fail(productId, StorePurchaseFailure::UserCancelled, "USER_CANCELED", "The user cancelled the purchase");
      });
      break;
    case Outcome::Failure:
      Post([this, productId] {
        Fail(productId, StorePurchaseFailure::PaymentDeclined, "ERROR", "The payment was declined");
      });
      break;
    case Outcome::Deferred:
      Post([this, productId] {
        // Noted even when the product is unknown. The listener hears nothing then, and after
        // ApproveDeferred the purchase fails in Succeed as ProductUnavailable.
        deferred_.push_back(productId);
        journal_.Write("Deferred " + productId);
        if (StoreProduct* product = Find(productId); product && listener_.onDeferred) {
          listener_.onDeferred(*product);
        }
      });
      break;
  }
}

void StoreStandIn::Succeed(const std::string& productId) {
  StoreProduct* product = Find(productId);
  if (!product) {
    Fail(productId, StorePurchaseFailure::ProductUnavailable, "ITEM_UNAVAILABLE", "No such product");
    return;
  }
  const std::int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                               engine::DeviceClock::Now().time_since_epoch())
                               .count();
  // The counter keeps ids apart when two purchases fall in the same millisecond. The id must be
  // set before Receipt is called, which builds the order id and the purchase token from it.
  product->transactionId = "GPA.standin." + std::to_string(now) + "." + std::to_string(++transactionCount_);
  product->receipt = Receipt(*product, now);
  // Recorded before the delivery, so a listener that confirms inside processPurchase finds the
  // transaction pending.
  unconfirmed_.push_back(product->transactionId);
  journal_.Write("Purchased " + productId + " transaction " + product->transactionId);
  // The listener gets a copy, because its callback may reach Reset, which clears products_ and
  // would leave the pointer dangling.
  const StoreProduct delivered = *product;
  const int deliveries = deliverTwice_ ? 2 : 1;
  // Both deliveries carry the same transaction id, which is listed once in unconfirmed_. If the
  // listener confirms each time, the second confirmation is journaled as not pending.
  for (int i = 0; i < deliveries; ++i) {
    if (listener_.processPurchase) {
      listener_.processPurchase(delivered);
    }
  }
}

void StoreStandIn::Fail(const std::string& productId, StorePurchaseFailure reason, std::string code,
                        std::string description) {
  // Stored before the callback so that onPurchaseFailed can query the code and description. A
  // later success leaves them in place; only another failure or Reset changes them.
  lastErrorCode_ = std::move(code);
  lastFailureDescription_ = std::move(description);
  journal_.Write(std::string("PurchaseFailed ") + productId + " " + ToString(reason));
  // Carries just the id, for a product the store does not know, so the listener can still tell
  // which purchase failed.
  StoreProduct unknown;
  unknown.id = productId;
  const StoreProduct* product = Find(productId);
  if (listener_.onPurchaseFailed) {
    listener_.onPurchaseFailed(product ? *product : unknown, reason);
  }
}

void StoreStandIn::ApproveDeferred() {
  // The exchange empties deferred_ first, so each deferred purchase completes once and a second
  // approval without new deferrals does nothing.
  for (const std::string& productId : std::exchange(deferred_, {})) {
    Post([this, productId] { Succeed(productId); });
  }
}

void StoreStandIn::ConfirmPendingPurchase(const std::string& transactionId) {
  // std::erase returns the number of ids removed; zero means the transaction was already confirmed
  // or never delivered, which is journaled but not treated as an error.
  const auto erased = std::erase(unconfirmed_, transactionId);
  journal_.Write("Confirm " + transactionId + (erased ? "" : " (not pending)"));
}

void StoreStandIn::RestoreTransactions(std::function<void(bool success)> callback) {
  journal_.Write("RestoreTransactions");
  // Reports success without calling processPurchase for earlier purchases.
  Post([callback = std::move(callback)] {
    if (callback) {
      callback(true);
    }
  });
}

// [Delivery]

void StoreStandIn::Post(std::function<void()> answer) { pending_.push_back(std::move(answer)); }

void StoreStandIn::DeliverPending() {
  // Answers posted while these run wait for the next frame.
  std::deque<std::function<void()>> due = std::exchange(pending_, {});
  for (auto& answer : due) {
    answer();
  }
}

// hooked_ stays set because the frame hook is still installed, and transactionCount_ runs on so
// that ids do not repeat between tests.
void StoreStandIn::Reset() {
  journal_.Clear();
  listener_ = {};
  products_.clear();
  prices_.clear();
  currency_ = "USD";
  outcome_.reset();
  initialization_.reset();
  scriptRead_ = false;
  deliverTwice_ = false;
  deferred_.clear();
  unconfirmed_.clear();
  pending_.clear();
  lastErrorCode_.clear();
  lastFailureDescription_.reset();
}

}  // namespace platform
