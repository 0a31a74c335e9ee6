/*
 * Copies the start-up settings into the shared statics; app_version is not among them and is set
 * separately.
 */
#include "game/online/backend/LumoAPIBaseHelper.h"

namespace game {

void LumoAPIBaseHelper::ConfigAPIBaseInfo(const LumoAPIBaseInfo& info) {
  lumo_domain_development = info.lumo_domain_development;
  lumo_domain_production = info.lumo_domain_production;
  lumo_client_name = info.lumo_client_name;
}

}  // namespace game
