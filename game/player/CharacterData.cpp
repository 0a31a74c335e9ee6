/*
 * Supplies the schema for the three saved fields of a character card, built once on the first
 * call.
 */
#include "game/player/CharacterData.h"

namespace game {

const GsonSchema& CharacterData::Schema() {
  static const GsonSchema schema("CharacterData",
                                 {GsonMember::Of(CharacterIDProperty), GsonMember::Of(CharacterLevelProperty),
                                  GsonMember::Of(NumOfCharacterCardProperty)});
  return schema;
}

}  // namespace game
