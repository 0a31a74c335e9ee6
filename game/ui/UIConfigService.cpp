/*
 * Serves the view settings through two loaders that share one pattern: return what the getter's
 * handle still holds, or else load the asset, store it in the handle and return it. Each getter is
 * just a pairing of one handle with one asset name. The loaders differ in their source, built-in
 * resources or the current content bundle, and that choice decides how long an entry lasts. The
 * static helpers at the end read the player data and the goal texts for the views.
 */
#include "game/ui/UIConfigService.h"

#include "engine/resources/Resources.h"
#include "engine/resources/SettingsAssetJson.h"
#include "game/core/EventAssetService.h"
#include "game/core/config/BusinessConfigPathConfig.h"
#include "game/core/config/CharacterIconBgSetting.h"
#include "game/core/config/CharacterIconSetting.h"
#include "game/core/config/CustomerConfig.h"
#include "game/economy/EconomyContext.h"
#include "game/player/UserData.h"
#include "game/ui/UILocalizationSettings.h"
#include "game/ui/settings/ArrangelIconSetting.h"
#include "game/ui/settings/AudioSetting.h"
#include "game/ui/settings/AwardSkinIconSetting.h"
#include "game/ui/settings/BusinessIconConfig.h"
#include "game/ui/settings/CharacterViewConfig.h"
#include "game/ui/settings/CommonSpriteSetting.h"
#include "game/ui/settings/EventIconSetting.h"
#include "game/ui/settings/EventUILocalizationSettings.h"
#include "game/ui/settings/GoalAwardIconConfig.h"
#include "game/ui/settings/GoalIconConfig.h"
#include "game/ui/settings/LootConfigurationSettings.h"
#include "game/ui/settings/MapBusinessWallFloorSetting.h"
#include "game/ui/settings/MaterialSetting.h"
#include "game/ui/settings/NewGoalViewSetting.h"
#include "game/ui/settings/PrefabSetting.h"
#include "game/ui/settings/ScreenSetting.h"
#include "game/ui/settings/SkinColorSetting.h"
#include "game/ui/settings/SkinSpriteSetting.h"
#include "game/ui/settings/StoreSetting.h"
#include "game/ui/settings/UIColorSetting.h"

// Each settings type that a getter below returns has its line here, outside the namespace and
// ahead of the loaders that use it. Keep this list, the handles and the getters in step when a
// setting is added.
TYCOON_SETTINGS_ASSET(game::ScreenSetting);
TYCOON_SETTINGS_ASSET(game::CommonSpriteSetting);
TYCOON_SETTINGS_ASSET(game::UIColorSetting);
TYCOON_SETTINGS_ASSET(game::CharacterViewConfig);
TYCOON_SETTINGS_ASSET(game::BusinessIconConfig);
TYCOON_SETTINGS_ASSET(game::GoalIconConfig);
TYCOON_SETTINGS_ASSET(game::BusinessConfigPathConfig);
TYCOON_SETTINGS_ASSET(game::GoalAwardIconConfig);
TYCOON_SETTINGS_ASSET(game::StoreSetting);
TYCOON_SETTINGS_ASSET(game::LootConfigurationSettings);
TYCOON_SETTINGS_ASSET(game::MaterialSetting);
TYCOON_SETTINGS_ASSET(game::CustomerConfig);
TYCOON_SETTINGS_ASSET(game::PrefabSetting);
TYCOON_SETTINGS_ASSET(game::AudioSetting);
TYCOON_SETTINGS_ASSET(game::NewGoalViewSetting);
TYCOON_SETTINGS_ASSET(game::UILocalizationSettings);
TYCOON_SETTINGS_ASSET(game::SkinSpriteSetting);
TYCOON_SETTINGS_ASSET(game::SkinColorSetting);
TYCOON_SETTINGS_ASSET(game::CharacterIconSetting);
TYCOON_SETTINGS_ASSET(game::ArrangelIconSetting);
TYCOON_SETTINGS_ASSET(game::AwardSkinIconSetting);
TYCOON_SETTINGS_ASSET(game::EventIconSetting);
TYCOON_SETTINGS_ASSET(game::EventUILocalizationSettings);
TYCOON_SETTINGS_ASSET(game::MapBusinessWallFloorSetting);
TYCOON_SETTINGS_ASSET(game::CharacterIconBgSetting);

namespace game {

// T is deduced from the handle, so a path is not checked against its type when compiling. The
// loaders are private templates defined in this file, which works because the getters that use
// them are here too.
template <class T>
std::shared_ptr<const T> UIConfigService::FromResources(engine::AssetHandle<T>& entry, std::string_view path) {
  // Locking gives a shared pointer that is tested and returned as one value, so the asset can't go
  // away between the check and the return.
  if (auto held = entry.lock()) {
    return held;
  }
  auto loaded = engine::Resources::Load<T>(path);
  // Stored even when the load found nothing: the next call then fails the check above and loads
  // again, so a missing asset costs a load at each call.
  entry = loaded;
  return loaded;
}

// Same steps as FromResources, but the asset comes from whichever bundle the event asset service
// has at the time of the call. The name alone doesn't tell which town's asset is returned.
template <class T>
std::shared_ptr<const T> UIConfigService::FromBundle(engine::AssetHandle<T>& entry, std::string_view assetName) {
  if (auto held = entry.lock()) {
    return held;
  }
  entry = EventAssetService::Instance().GetAssetFromBundle<T>(assetName);
  // Read back through the handle, so the caller gets what the handle holds, or null when the
  // bundle had no such asset.
  return entry.lock();
}

// [Built-in resources]
std::shared_ptr<const ScreenSetting> UIConfigService::ScreenSetting() {
  return FromResources(_screenSetting, "GameData/View/ScreenSetting");
}
// The return type stands before the class scope opens, so the plain name means the struct. Inside
// the class the same name is the getter, which is why the header writes ::game:: there.
std::shared_ptr<const CommonSpriteSetting> UIConfigService::CommonSpriteSetting() {
  return FromResources(_commonSpriteSetting, "GameData/View/CommonSpriteSetting");
}
std::shared_ptr<const UIColorSetting> UIConfigService::ColorSetting() {
  return FromResources(_colorSetting, "GameData/View/UIColorSetting");
}
// The spaces belong to the asset's name. Some paths here have them and others, such as
// GoalIconConfig, don't, so copy a path exactly.
std::shared_ptr<const BusinessIconConfig> UIConfigService::BusinessIconConfig() {
  return FromResources(_businessIconConfig, "GameData/View/Business Icon Config");
}
std::shared_ptr<const GoalIconConfig> UIConfigService::GoalIconConfig() {
  return FromResources(_goalIconConfig, "GameData/View/GoalIconConfig");
}
// Kept under Business, not GameData/View like most of the others.
std::shared_ptr<const BusinessConfigPathConfig> UIConfigService::BusinessConfigPathConfig() {
  return FromResources(_businessConfigPathConfig, "Business/Business Config Path Config");
}
std::shared_ptr<const GoalAwardIconConfig> UIConfigService::GoalAwardIconConfig() {
  return FromResources(_goalAwardIconConfig, "GameData/View/Goal Award Icon Config");
}
std::shared_ptr<const StoreSetting> UIConfigService::StoreSetting() {
  return FromResources(_storeSetting, "GameData/View/Store Setting");
}
// The asset's name ends in Data although the type and the getter end in Settings.
std::shared_ptr<const LootConfigurationSettings> UIConfigService::LootConfigurationSettings() {
  return FromResources(_lootConfigurationSettings, "GameData/View/LootConfigurationData");
}
std::shared_ptr<const MaterialSetting> UIConfigService::MaterialSetting() {
  return FromResources(_materialSetting, "GameData/View/MaterialSetting");
}
std::shared_ptr<const CustomerConfig> UIConfigService::CustomerConfig() {
  return FromResources(_customerConfig, "GameData/View/Customer Config");
}
std::shared_ptr<const PrefabSetting> UIConfigService::Prefabsetting() {
  return FromResources(_prefabSetting, "GameData/View/PrefabSetting");
}
// UIButtonPro reads its default click sound from here and stays silent when this gives null.
std::shared_ptr<const AudioSetting> UIConfigService::AudioSetting() {
  return FromResources(_audioSetting, "Audio/AudioSetting");
}
std::shared_ptr<const NewGoalViewSetting> UIConfigService::NewGoalViewSetting() {
  return FromResources(_newGoalViewSetting, "GameData/View/NewGoalViewSetting");
}
// GoalDescFormat below takes its texts from this entry.
std::shared_ptr<const UILocalizationSettings> UIConfigService::UiLocalizationSettings() {
  return FromResources(_uiLocalizationSettings, "GameData/View/UILocalizationSettings");
}
std::shared_ptr<const ArrangelIconSetting> UIConfigService::ArrangelIconSetting() {
  return FromResources(_arrangelIconSetting, "GameData/View/ArrangelIconSetting");
}
std::shared_ptr<const MapBusinessWallFloorSetting> UIConfigService::MapBusinessWallFloorSetting() {
  return FromResources(_mapBusinessWallFloorSetting, "GameData/View/MapBusinessWallFloorSetting");
}

// [Current content bundle]
std::shared_ptr<const CharacterViewConfig> UIConfigService::CharacterViewSetting() {
  // Bundle assets are named by file name with the .asset ending and no folder, unlike the resource
  // paths above, which have a folder and no ending.
  return FromBundle(_characterViewSetting, "CharacterViewConfig.asset");
}
// This entry and the skin colours below are the two that OnActivityChange empties.
std::shared_ptr<const SkinSpriteSetting> UIConfigService::SkinSpriteSetting() {
  return FromBundle(_skinSpriteSetting, "SkinSpriteSetting.asset");
}
std::shared_ptr<const SkinColorSetting> UIConfigService::SkinColorSetting() {
  return FromBundle(_skinColorSetting, "SkinColorSetting.asset");
}
std::shared_ptr<const CharacterIconSetting> UIConfigService::CharacterIconSetting() {
  return FromBundle(_characterIconSetting, "CharacterIconSetting.asset");
}
std::shared_ptr<const AwardSkinIconSetting> UIConfigService::AwardSkinIconSetting() {
  return FromBundle(_awardSkinIconSetting, "AwardSkinIconSetting.asset");
}
std::shared_ptr<const EventIconSetting> UIConfigService::EventIconSetting() {
  return FromBundle(_eventIconSetting, "EventIconSetting.asset");
}
std::shared_ptr<const EventUILocalizationSettings> UIConfigService::EventUiLocalizationSettings() {
  return FromBundle(_eventUiLocalizationSettings, "EventUILocalizationSettings.asset");
}
std::shared_ptr<const CharacterIconBgSetting> UIConfigService::CharacterIconBgSetting() {
  return FromBundle(_characterIconBgSetting, "CharacterIconBgSetting.asset");
}

// Drops the handles without loading anything; the next call of either skin getter asks the bundle
// again. The other bundle entries are left as they are and depend on their handles emptying when
// the bundle is unloaded.
void UIConfigService::OnActivityChange() {
  _skinSpriteSetting.reset();
  _skinColorSetting.reset();
}

std::string UIConfigService::GoalDescFormat(GoalType type) {
  // The local pointer keeps the texts alive during the lookup. An empty result can mean that the
  // texts did not load, so callers should not take it for a usable format.
  const auto texts = Instance().UiLocalizationSettings();
  return texts ? texts->GetGoalDesc(type) : std::string();
}

// Asked from the economy context at each call and not cached, so a change of context shows at
// once. Callers must check for null, as CurrentContentTheme does.
UserData* UIConfigService::CurrentUserData() { return EconomyContext::Current().userData; }

int UIConfigService::CurrentContentTheme() {
  UserData* userData = CurrentUserData();
  // The fallback equals a real theme, so a caller can't tell missing player data from the main
  // town by this value; check CurrentUserData where that matters.
  return userData != nullptr ? userData->CurrentContentTheme() : 0;
}

}  // namespace game
