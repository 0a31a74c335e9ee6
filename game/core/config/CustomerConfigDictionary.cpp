/*
 * Copies the map's keys into a vector once, so ids can be picked by position.
 */
#include "game/core/config/CustomerConfigDictionary.h"

namespace game {

const std::vector<int>& CustomerConfigDictionary::Ids() const {
  // A separate flag marks the list as built, so an empty table isn't walked again; entries added
  // later don't appear.
  if (!_idsBuilt) {
    for (const auto& [id, customer] : Entries()) {
      _ids.push_back(id);
    }
    _idsBuilt = true;
  }
  return _ids;
}

}  // namespace game
