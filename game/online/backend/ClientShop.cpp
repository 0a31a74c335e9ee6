#include "game/online/backend/Client.h"

#include "engine/crypto/Md5.h"
#include "game/core/AppConfig.h"
#include "game/online/backend/ClientSend.h"
#include "game/online/backend/LumoCardsDataCache.h"
#include "game/online/backend/LumoDeviceCommonInfoFetcher.h"
#include "game/online/backend/LumoUserInfoCache.h"
#include "game/online/backend/ShopPurchaseAPI.h"
#include "game/online/backend/WalletAPI.h"

namespace game {

using client_detail::Send;

// [Purchases]

void Client::CommitIAPPurchase(const LumoIAPProductInfo& product, bool isDebugMode,
                               RequestSuccess<LumoShopPurchaseAPIOutput> onSuccess, RequestFail onFail,
                               bool checkOnly) {
  LumoClientRequest<LumoShopPurchaseAPIOperation, LumoShopPurchaseAPIInput, LumoShopPurchaseAPIOutput> request;
  request.API.operation = LumoShopPurchaseAPIOperation(checkOnly);
  auto& input = request.API.input;
  input.sku = product.sku;
  input.purchase_method = "cash";
  input.product_id = product.productId;
  input.transaction_id = product.transactionId;
  input.language = LumoDeviceCommonInfoFetcher::LocalLanguageCode();
  input.price = product.price;
  input.package_name = product.packageName;
  input.purchase_token = product.purchaseToken;
  auto& receipt = *input.purchase_data;
  receipt.is_sandbox = isDebugMode ? "true" : "false";
  receipt.data = product.base64Receipt;
  receipt.udid = product.productId;
  receipt.sec = engine::Md5::Hex(AppConfig::Model().PurchaseSecPrefix + product.base64Receipt + product.productId +
                                 receipt.is_sandbox);
  Send(request, std::move(onSuccess), std::move(onFail), [](const LumoShopPurchaseAPIOutput& output) {
    LumoUserInfoCache::Instance().UpdateCoinsInfo(output.user);
  });
}

// [Wallet]

void Client::RefreshRedeemAndWalletCard(RequestSuccess<LumoRefreshWalletCardsOutput> onSuccess, RequestFail onFail) {
  LumoClientRequest<LumoRefreshWalletCardsOperation, LumoRefreshWalletCardsInput, LumoRefreshWalletCardsOutput> request;
  Send(request, std::move(onSuccess), std::move(onFail), [](const LumoRefreshWalletCardsOutput& output) {
    auto& cards = LumoCardsDataCache::Instance();
    cards.LoadConfig(output.available_currency_list, output.available_card_type_list);
    cards.LoadCardsInfo(output.card_list, output.wallet);
  });
}

void Client::RedeemCard(const std::string& cardType, const std::string& worth, const std::string& currency,
                        RequestSuccess<LumoRedeemCardOutput> onSuccess, RequestFail onFail) {
  LumoClientRequest<LumoRedeemCardOperation, LumoRedeemCardInput, LumoRedeemCardOutput> request;
  request.API.input.currency = currency;
  request.API.input.worth = worth;
  request.API.input.card_type = cardType;
  Send(request, std::move(onSuccess), std::move(onFail), [](const LumoRedeemCardOutput& output) {
    LumoUserInfoCache::Instance().UpdateCoinsInfo(output.user);
    LumoCardsDataCache::Instance().LoadCardsInfo(output.card_list, output.wallet);
  });
}

void Client::FetchWalletCardCode(std::int32_t card_timestamp, RequestSuccess<LumoWalletCardCodeOutput> onSuccess,
                                 RequestFail onFail) {
  LumoClientRequest<LumoWalletCardCodeOperation, LumoWalletCardCodeInput, LumoWalletCardCodeOutput> request;
  request.API.input.card_timestamp = card_timestamp;
  Send(request, std::move(onSuccess), std::move(onFail), [](const LumoWalletCardCodeOutput& output) {
    LumoCardsDataCache::Instance().UpdateWalletCardCode(output);
  });
}

}  // namespace game
