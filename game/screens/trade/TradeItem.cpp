/*
 * Fills one side of a trade by prop type: cards use the inherited face setups, currencies also
 * show the player's balance. A prop that cannot be shown has its face hidden but keeps its amount.
 */
#include "game/screens/trade/TradeItem.h"

#include <sstream>

#include "game/services/ServiceContext.h"

namespace game {
namespace {

constexpr int CoinsCurrencyId = 2;
constexpr int ColaCurrencyId = 3;

}  // namespace

std::string TradeItem::AmountText(double amount) {
  std::ostringstream text;
  // Default stream formatting drops trailing zeros and keeps six significant digits.
  text << 'x' << amount;
  return text.str();
}

void TradeItem::InitTradeItem(std::shared_ptr<TradeInfo> tradeInfo, std::shared_ptr<PropInfo> propInfo) {
  _tradeInfo = std::move(tradeInfo);
  _propInfo = std::move(propInfo);
  if (!_propInfo) {
    return;
  }
  const int id = _propInfo->PropId();
  bool shown = true;
  // The balance starts hidden, and only the currency case turns it back on, so a reused item shows
  // no stale balance.
  if (_progressBarNumTMP) {
    _progressBarNumTMP->sceneObject().SetActive(false);
  }
  switch (_propInfo->PropType()) {
    case PropType::Character:
    case PropType::CharacterCard: shown = SetupByCharacter(id) != nullptr; break;
    case PropType::BusinessCard: shown = SetupByBusiness(id) != nullptr; break;
    case PropType::Currency:
      // Any other currency id counts as not shown and skips the setup.
      shown = id == CoinsCurrencyId || id == ColaCurrencyId;
      if (shown) {
        SetupByCurrency(id);
        UserData* user = ServiceContext::Player();
        if (_progressBarNumTMP && user) {
          _progressBarNumTMP->sceneObject().SetActive(true);
          _progressBarNumTMP->text = std::to_string(id == ColaCurrencyId ? user->Cola() : user->Coins());
        }
      }
      break;
    default: shown = false; break;
  }
  if (!shown) {
    for (const engine::Ref<engine::SceneObject>& view : {_characterRoot, _itemRoot, _progressBar}) {
      if (view) {
        view->SetActive(false);
      }
    }
  }
  if (_numTMP) {
    _numTMP->text = AmountText(_propInfo->PropAmount());
  }
}

}  // namespace game
