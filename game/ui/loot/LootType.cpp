/*
 * Gives access to the five loot kinds as shared assets, each loaded on first request from the path
 * the loot settings hold for it. The accessors differ just in the asset class and the settings
 * field they pass to Load. Since a kind is one object for the whole run, its address can serve as
 * its identity, as in the lookup of LootHudManager.
 */
#include "game/ui/loot/LootType.h"

#include <memory>

#include "engine/resources/Resources.h"
#include "engine/resources/SettingsAssetJson.h"
#include "game/ui/UIConfigService.h"
#include "game/ui/loot/BusinessCardLootType.h"
#include "game/ui/loot/CharacterCardLootType.h"
#include "game/ui/loot/CurrencyLootType.h"
#include "game/ui/settings/LootConfigurationSettings.h"

TYCOON_SETTINGS_ASSET(game::CurrencyLootType);
TYCOON_SETTINGS_ASSET(game::BusinessCardLootType);
TYCOON_SETTINGS_ASSET(game::CharacterCardLootType);

namespace game {
namespace {

// The kinds stay loaded for the run, so the denominations and their sprites resolve once.
template <class T, std::string LootConfigurationSettings::*Path>
const LootType* Load() {
  // There is one such pointer per pair of class and path field. Cash, Coin and Cola share a class,
  // so without Path as a template argument they would share one cached asset.
  static std::shared_ptr<const T> kept;
  // A failed load leaves this empty and is tried again on the next call, so null may turn into a
  // kind later.
  if (!kept) {
    if (auto settings = UIConfigService::Instance().LootConfigurationSettings()) {
      kept = engine::Resources::Load<T>((*settings).*Path);
    }
  }
  return kept.get();
}

}  // namespace

const LootType* LootType::Cash() { return Load<CurrencyLootType, &LootConfigurationSettings::_cashType>(); }
const LootType* LootType::Coin() { return Load<CurrencyLootType, &LootConfigurationSettings::_coinType>(); }
const LootType* LootType::Cola() { return Load<CurrencyLootType, &LootConfigurationSettings::_colaType>(); }
const LootType* LootType::BusinessCard() {
  return Load<BusinessCardLootType, &LootConfigurationSettings::_businessCardType>();
}
const LootType* LootType::CharacterCard() {
  return Load<CharacterCardLootType, &LootConfigurationSettings::_characterCardType>();
}

// Callers must expect null, both for other currencies and for a kind that could not be loaded.
const LootType* LootType::GetCurrencyLootType(UserData::Currency currency) {
  switch (currency) {
    case UserData::Currency::Cash: return Cash();
    case UserData::Currency::Coins: return Coin();
    case UserData::Currency::Cola: return Cola();
    default: return nullptr;
  }
}

}  // namespace game
