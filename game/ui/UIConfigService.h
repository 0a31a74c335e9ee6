#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/resources/AssetHandle.h"
#include "game/core/Singleton.h"
#include "game/core/config/GoalType.h"

namespace game {

struct ArrangelIconSetting;
struct AudioSetting;
struct AwardSkinIconSetting;
struct BusinessConfigPathConfig;
struct BusinessIconConfig;
struct CharacterIconBgSetting;
struct CharacterIconSetting;
struct CharacterViewConfig;
struct CommonSpriteSetting;
struct CustomerConfig;
struct EventIconSetting;
struct EventUILocalizationSettings;
struct GoalAwardIconConfig;
struct GoalIconConfig;
struct LootConfigurationSettings;
struct MapBusinessWallFloorSetting;
struct MaterialSetting;
struct NewGoalViewSetting;
struct PrefabSetting;
struct ScreenSetting;
struct StoreSetting;
struct SkinColorSetting;
struct SkinSpriteSetting;
struct UIColorSetting;
struct UILocalizationSettings;
class UserData;

// The view settings, each read at its first use and then served from the cache. Settings the
// two towns share come from built-in resources and stay; those of a town come from the
// current content bundle and count as empty once that bundle is unloaded, so the next read
// takes the new town's. A read that finds nothing gives none and is tried again next time.
// Main thread.
class UIConfigService : public Singleton<UIConfigService> {
 public:
  std::shared_ptr<const ::game::ScreenSetting> ScreenSetting();
  std::shared_ptr<const ::game::CommonSpriteSetting> CommonSpriteSetting();
  std::shared_ptr<const ::game::UIColorSetting> ColorSetting();
  std::shared_ptr<const ::game::CharacterViewConfig> CharacterViewSetting();
  std::shared_ptr<const ::game::BusinessIconConfig> BusinessIconConfig();
  std::shared_ptr<const ::game::GoalIconConfig> GoalIconConfig();
  std::shared_ptr<const ::game::BusinessConfigPathConfig> BusinessConfigPathConfig();
  std::shared_ptr<const ::game::GoalAwardIconConfig> GoalAwardIconConfig();
  std::shared_ptr<const ::game::StoreSetting> StoreSetting();
  std::shared_ptr<const ::game::LootConfigurationSettings> LootConfigurationSettings();
  std::shared_ptr<const ::game::MaterialSetting> MaterialSetting();
  std::shared_ptr<const ::game::CustomerConfig> CustomerConfig();
  std::shared_ptr<const ::game::PrefabSetting> Prefabsetting();
  std::shared_ptr<const ::game::AudioSetting> AudioSetting();
  std::shared_ptr<const ::game::NewGoalViewSetting> NewGoalViewSetting();
  std::shared_ptr<const ::game::UILocalizationSettings> UiLocalizationSettings();
  std::shared_ptr<const ::game::SkinSpriteSetting> SkinSpriteSetting();
  std::shared_ptr<const ::game::SkinColorSetting> SkinColorSetting();
  std::shared_ptr<const ::game::CharacterIconSetting> CharacterIconSetting();
  std::shared_ptr<const ::game::ArrangelIconSetting> ArrangelIconSetting();
  std::shared_ptr<const ::game::AwardSkinIconSetting> AwardSkinIconSetting();
  std::shared_ptr<const ::game::EventIconSetting> EventIconSetting();
  std::shared_ptr<const ::game::EventUILocalizationSettings> EventUiLocalizationSettings();
  std::shared_ptr<const ::game::MapBusinessWallFloorSetting> MapBusinessWallFloorSetting();
  std::shared_ptr<const ::game::CharacterIconBgSetting> CharacterIconBgSetting();

  // Empties the two skin entries; the screen manager calls it while it tears the UI down.
  void OnActivityChange();

  // The description format of a goal type from the interface's texts; empty without them.
  static std::string GoalDescFormat(GoalType type);

  // The player data the views read (the one the boot handed over), or none before it exists.
  static UserData* CurrentUserData();
  // The theme of the town in play; 0, the main town, without player data.
  static int CurrentContentTheme();

 private:
  template <class T>
  static std::shared_ptr<const T> FromResources(engine::AssetHandle<T>& entry, std::string_view path);
  template <class T>
  static std::shared_ptr<const T> FromBundle(engine::AssetHandle<T>& entry, std::string_view assetName);

  engine::AssetHandle<::game::ScreenSetting> _screenSetting;
  engine::AssetHandle<::game::CommonSpriteSetting> _commonSpriteSetting;
  engine::AssetHandle<::game::UIColorSetting> _colorSetting;
  engine::AssetHandle<::game::CharacterViewConfig> _characterViewSetting;
  engine::AssetHandle<::game::BusinessIconConfig> _businessIconConfig;
  engine::AssetHandle<::game::GoalIconConfig> _goalIconConfig;
  engine::AssetHandle<::game::BusinessConfigPathConfig> _businessConfigPathConfig;
  engine::AssetHandle<::game::GoalAwardIconConfig> _goalAwardIconConfig;
  engine::AssetHandle<::game::StoreSetting> _storeSetting;
  engine::AssetHandle<::game::LootConfigurationSettings> _lootConfigurationSettings;
  engine::AssetHandle<::game::MaterialSetting> _materialSetting;
  engine::AssetHandle<::game::CustomerConfig> _customerConfig;
  engine::AssetHandle<::game::PrefabSetting> _prefabSetting;
  engine::AssetHandle<::game::AudioSetting> _audioSetting;
  engine::AssetHandle<::game::NewGoalViewSetting> _newGoalViewSetting;
  engine::AssetHandle<::game::UILocalizationSettings> _uiLocalizationSettings;
  engine::AssetHandle<::game::SkinSpriteSetting> _skinSpriteSetting;
  engine::AssetHandle<::game::SkinColorSetting> _skinColorSetting;
  engine::AssetHandle<::game::CharacterIconSetting> _characterIconSetting;
  engine::AssetHandle<::game::ArrangelIconSetting> _arrangelIconSetting;
  engine::AssetHandle<::game::AwardSkinIconSetting> _awardSkinIconSetting;
  engine::AssetHandle<::game::EventIconSetting> _eventIconSetting;
  engine::AssetHandle<::game::EventUILocalizationSettings> _eventUiLocalizationSettings;
  engine::AssetHandle<::game::MapBusinessWallFloorSetting> _mapBusinessWallFloorSetting;
  engine::AssetHandle<::game::CharacterIconBgSetting> _characterIconBgSetting;
};

}  // namespace game
