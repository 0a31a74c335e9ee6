#include "game/player/DataStore.h"

namespace game {

DataStore& DataStore::Instance() {
  static DataStore store;
  return store;
}

}  // namespace game
