/*
 * Declares AppConfigModel a settings asset, the type that AppConfig loads.
 */
#include "game/core/AppConfigModel.h"

#include "engine/resources/SettingsAssetJson.h"

TYCOON_SETTINGS_ASSET(game::AppConfigModel);
