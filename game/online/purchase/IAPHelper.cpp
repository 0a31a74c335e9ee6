/*
 * Runs store purchases one at a time and reports their outcome through handlers. InitializeIap
 * passes the product list and a listener to the store SDK; OnInitialized then sets m_Controller,
 * without which Purchase refuses to start. Purchase stores one handler and raises
 * m_PurchaseInProgress, and the store answers through ProcessPurchase or OnPurchaseFailed, which
 * lower the flag and take the handler. _processedTransactions keeps a repeated delivery from being
 * reported twice.
 */
#include "game/online/purchase/IAPHelper.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"

namespace game {

PurchasedProductInfo IAPHelper::ToPurchasedProductInfo(const platform::StoreProduct& product) {
  PurchasedProductInfo info;
  info.productId = product.id;
  info.transactionId = product.transactionId;
  info.localizedTitle = product.localizedTitle;
  info.localizedPriceString = product.localizedPriceString;
  info.localizedPrice = product.localizedPrice;
  info.isoCurrencyCode = product.isoCurrencyCode;
  info.receipt = product.receipt;
  return info;
}

// [Initialisation]

platform::StoreListener IAPHelper::Listener() {
  // The store may answer after this component is gone.
  const engine::Ref<IAPHelper> self(this);
  platform::StoreListener listener;
  // Each lambda copies self instead of capturing this, and drops the answer when the reference
  // turns out empty.
  listener.onInitialized = [self] {
    if (self) {
      self->OnInitialized();
    }
  };
  listener.onInitializeFailed = [self](platform::StoreInitializationFailure reason) {
    if (self) {
      self->OnInitializeFailed(reason);
    }
  };
  listener.processPurchase = [self](const platform::StoreProduct& product) {
    if (self) {
      self->ProcessPurchase(product);
    }
  };
  listener.onPurchaseFailed = [self](const platform::StoreProduct& product, platform::StorePurchaseFailure reason) {
    if (self) {
      self->OnPurchaseFailed(product, reason);
    }
  };
  listener.onDeferred = [self](const platform::StoreProduct& product) {
    if (self) {
      self->OnDeferred(product);
    }
  };
  return listener;
}

void IAPHelper::InitializeIap(const std::vector<IapItem>& items, InitializationResultHandler handler) {
  // An empty list ends here: the handler is neither stored nor called, and the store is not
  // contacted.
  if (items.empty()) {
    engine::Log::Error("[IAPHelper] initialisation failed: no product was added");
    return;
  }
  _initializationHandler = std::move(handler);
  std::vector<platform::StoreProductDefinition> definitions;
  definitions.reserve(items.size());
  for (const IapItem& item : items) {
    definitions.push_back({item.ProductId, item.ProductType});
  }
  platform::StoreSdk::Instance().Initialize(definitions, Listener());
}

void IAPHelper::OnInitialized() {
  // The pointer doubles as the sign that the store is ready. It is set first because
  // LogProductDefinitions dereferences it and the handler may already call Purchase.
  m_Controller = &platform::StoreSdk::Instance();
  engine::Log::Info("Available items:");
  for (const platform::StoreProduct& product : m_Controller->Products()) {
    if (!product.availableToPurchase) {
      continue;
    }
    char price[32];
    // %g keeps six significant digits: 4.99 prints as 4.99, but 1234567 as 1.23457e+06. The
    // store's own price text is logged as well.
    std::snprintf(price, sizeof(price), "%g", product.localizedPrice);
    engine::Log::Info(product.localizedTitle + " - " + product.localizedDescription + " - " + product.isoCurrencyCode +
                      " - " + price + " - " + product.localizedPriceString + " - " + product.transactionId);
  }
  LogProductDefinitions();
  if (_initializationHandler) {
    _initializationHandler(true);
  }
}

// Leaves m_Controller alone, so after a failed first attempt Purchase still refuses.
void IAPHelper::OnInitializeFailed(platform::StoreInitializationFailure reason) {
  engine::Log::Info("Billing failed to initialize!");
  switch (reason) {
    case platform::StoreInitializationFailure::PurchasingUnavailable:
      engine::Log::Info("Billing disabled!");
      break;
    case platform::StoreInitializationFailure::NoProductsAvailable:
      engine::Log::Info("No products available for purchase!");
      break;
    case platform::StoreInitializationFailure::AppNotKnown:
      engine::Log::Error("Is your App correctly uploaded on the relevant publisher console?");
      break;
  }
  if (_initializationHandler) {
    _initializationHandler(false);
  }
}

void IAPHelper::LogProductDefinitions() {
  for (const platform::StoreProduct& product : m_Controller->Products()) {
    engine::Log::Info(engine::Format("id: {0}\nstore-specific id: {1}\ntype: {2}\nenabled: {3}\n", product.id,
                                     product.storeSpecificId, platform::ToString(product.type),
                                     product.enabled ? "enabled" : "disabled"));
  }
}

// [Purchases]

void IAPHelper::Purchase(const std::string& productID, PurchaseResultHandler handler) {
  // Stays empty when the purchase may start. The controller is tested before the product search,
  // which dereferences it.
  std::string refusal;
  if (m_PurchaseInProgress) {
    refusal = "Please wait, purchase in progress";
  } else if (!m_Controller) {
    refusal = "Purchasing is not initialized";
  } else {
    const auto& products = m_Controller->Products();
    if (std::none_of(products.begin(), products.end(),
                     [&](const platform::StoreProduct& product) { return product.id == productID; })) {
      refusal = "No product has id " + productID;
    }
  }
  if (!refusal.empty()) {
    engine::Log::Error(refusal);
    if (handler) {
      // A refusal passes no product, so a handler must check the pointer before reading it. A
      // purchase already in progress keeps its own handler.
      handler(false, nullptr);
    }
    return;
  }
  // The state is set before the store is called: an answer arriving inside InitiatePurchase clears
  // the flag, and raising it afterwards would leave later purchases refused.
  _purchaseHandler = std::move(handler);
  m_PurchaseInProgress = true;
  m_Controller->InitiatePurchase(productID);
}

// Empties the member before the handler runs, so a handler that starts another purchase can store
// the next one without replacing the function being executed.
IAPHelper::PurchaseResultHandler IAPHelper::TakeHandler() { return std::exchange(_purchaseHandler, nullptr); }

void IAPHelper::ProcessPurchase(const platform::StoreProduct& product) {
  platform::StoreSdk& store = platform::StoreSdk::Instance();
  // insert reports false for an id already in the set. That path leaves the flag and the waiting
  // handler alone, since they may belong to another purchase.
  if (!_processedTransactions.insert(product.transactionId).second) {
    // The store delivered it again: it was reported and credited the first time.
    engine::Log::Warning("[IAPHelper] transaction " + product.transactionId + " of " + product.id +
                         " was processed before; it is not credited again");
    store.ConfirmPendingPurchase(product.transactionId);
    return;
  }
  engine::Log::Info("Purchase OK: " + product.id);
  // Lowered before the handler runs, which may then call Purchase again without being refused.
  m_PurchaseInProgress = false;
  if (PurchaseResultHandler handler = TakeHandler()) {
    const PurchasedProductInfo info = ToPurchasedProductInfo(product);
    // info is a local, so the handler must copy whatever it wants to keep.
    handler(true, &info);
  }
  // Confirmed after the handler returns, so the purchase has been reported before the store is
  // told it is done.
  store.ConfirmPendingPurchase(product.transactionId);
}

void IAPHelper::OnPurchaseFailed(const platform::StoreProduct& product, platform::StorePurchaseFailure reason) {
  engine::Log::Info("Purchase failed: " + product.id);
  engine::Log::Info(platform::ToString(reason));
  platform::StoreSdk& store = platform::StoreSdk::Instance();
  engine::Log::Info("Store specific error code: " + store.LastStoreSpecificPurchaseErrorCode());
  if (const auto description = store.LastPurchaseFailureDescription()) {
    engine::Log::Info("Purchase failure description message: " + *description);
  }
  m_PurchaseInProgress = false;
  if (PurchaseResultHandler handler = TakeHandler()) {
    const PurchasedProductInfo info = ToPurchasedProductInfo(product);
    handler(false, &info);
  }
}

void IAPHelper::OnDeferred(const platform::StoreProduct& product) {
  // The flag and handler stay as they are, so new purchases are refused until the store reports
  // success or failure.
  engine::Log::Info("Purchase deferred: " + product.id);
}

void IAPHelper::RestoreButtonClick() {
  // The answer may come after this component is gone, so the callback checks the reference as the
  // listener does.
  const engine::Ref<IAPHelper> self(this);
  platform::StoreSdk::Instance().RestoreTransactions([self](bool success) {
    if (self) {
      self->OnTransactionsRestored(success);
    }
  });
}

void IAPHelper::OnTransactionsRestored(bool) { engine::Log::Info("Transactions restored."); }

}  // namespace game
