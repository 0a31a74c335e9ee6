/*
 * Makes SampleSettings loadable as a settings asset for the tests.
 */
#include "tests/engine/resources/SampleAssets.h"

#include "engine/resources/SettingsAssetJson.h"

TYCOON_SETTINGS_ASSET(SampleSettings);
