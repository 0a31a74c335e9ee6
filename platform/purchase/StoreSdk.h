#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class StoreProductType { Consumable, NonConsumable, Subscription };

// A product the game registers with the store.
struct StoreProductDefinition {
  std::string id;
  StoreProductType type = StoreProductType::Consumable;
};

// A product as the store knows it, and after a purchase its transaction and receipt.
struct StoreProduct {
  std::string id;
  std::string storeSpecificId;
  StoreProductType type = StoreProductType::Consumable;
  bool enabled = true;
  bool availableToPurchase = true;
  std::string localizedTitle;
  std::string localizedDescription;
  std::string isoCurrencyCode;
  double localizedPrice = 0;
  std::string localizedPriceString;
  std::string transactionId;
  // JSON: "Store", "TransactionID" and "Payload", whose "json" holds the purchase token and
  // whose "signature" signs it.
  std::string receipt;
};

enum class StoreInitializationFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class StorePurchaseFailure {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  SignatureInvalid,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
  Unknown,
};

// What the store tells the game, always on the main thread and after the call that caused it.
struct StoreListener {
  std::function<void()> onInitialized;
  std::function<void(StoreInitializationFailure)> onInitializeFailed;
  // A completed purchase; the game answers with ConfirmPendingPurchase once it is processed.
  std::function<void(const StoreProduct&)> processPurchase;
  std::function<void(const StoreProduct&, StorePurchaseFailure)> onPurchaseFailed;
  // A purchase that waits for someone's approval; it completes or fails later.
  std::function<void(const StoreProduct&)> onDeferred;
};

// The store's in-app purchasing service.
class StoreSdk {
 public:
  virtual ~StoreSdk() = default;
  virtual void Initialize(const std::vector<StoreProductDefinition>& products, StoreListener listener) = 0;
  // Empty before the initialisation succeeded.
  virtual const std::vector<StoreProduct>& Products() const = 0;
  virtual void InitiatePurchase(const std::string& productId) = 0;
  // The purchase is processed: a consumable is consumed and not delivered again.
  virtual void ConfirmPendingPurchase(const std::string& transactionId) = 0;
  virtual void RestoreTransactions(std::function<void(bool success)> callback) = 0;
  virtual std::string LastStoreSpecificPurchaseErrorCode() const = 0;
  virtual std::optional<std::string> LastPurchaseFailureDescription() const = 0;

  // The game's SDK: the stand-in.
  static StoreSdk& Instance();
};

const char* ToString(StoreProductType type);
const char* ToString(StorePurchaseFailure reason);

}  // namespace platform
