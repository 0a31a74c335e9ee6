#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game/core/MonoSingleton.h"
#include "game/online/PurchasedProductInfo.h"
#include "platform/purchase/StoreSdk.h"

namespace game {

// The one controller of purchases with real money: registers the products with the store at
// start-up and runs one purchase at a time, reporting its outcome to the caller, who credits
// the goods. A transaction is reported once, however often the store delivers it. Main thread.
class IAPHelper : public MonoSingleton<IAPHelper> {
 public:
  struct IapItem {
    std::string ProductId;
    platform::StoreProductType ProductType = platform::StoreProductType::Consumable;
  };
  using InitializationResultHandler = std::function<void(bool success)>;
  // The purchased product on success; none for a refusal.
  using PurchaseResultHandler = std::function<void(bool success, const PurchasedProductInfo* product)>;

  void InitializeIap(const std::vector<IapItem>& items, InitializationResultHandler handler);
  void Purchase(const std::string& productID, PurchaseResultHandler handler);
  void RestoreButtonClick();

  bool IsInitialized() const { return m_Controller != nullptr; }
  bool PurchaseInProgress() const { return m_PurchaseInProgress; }

  // The store's product as the game's purchase record.
  static PurchasedProductInfo ToPurchasedProductInfo(const platform::StoreProduct& product);

 private:
  platform::StoreListener Listener();
  void OnInitialized();
  void OnInitializeFailed(platform::StoreInitializationFailure reason);
  void ProcessPurchase(const platform::StoreProduct& product);
  void OnPurchaseFailed(const platform::StoreProduct& product, platform::StorePurchaseFailure reason);
  void OnDeferred(const platform::StoreProduct& product);
  void OnTransactionsRestored(bool success);
  void LogProductDefinitions();
  // The kept handler, taken so that it runs once.
  PurchaseResultHandler TakeHandler();

  platform::StoreSdk* m_Controller = nullptr;
  bool m_PurchaseInProgress = false;
  PurchaseResultHandler _purchaseHandler;
  InitializationResultHandler _initializationHandler;
  std::set<std::string> _processedTransactions;
};

}  // namespace game
