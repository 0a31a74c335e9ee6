#pragma once

#include "game/online/backend/LumoVideoSingleSDKConfig.h"

namespace game {

// One network's settings as the SDK keeps them: the remote record's six fields as they stand
// (app_id, api_key, id_failure_retry_interval, id_max_failure_count,
// id_max_continous_failure_count, max_concurrent_placement_number).
using LumoVideoInitializationSDK = LumoVideoSingleSDKConfig;

}  // namespace game
