#pragma once

// Include in .cpp files only: it brings in the JSON library.

#include "engine/json/JsonRecord.h"

namespace game {

// Takes over a record of another type by field name, through its JSON form: fields with the
// same name are copied, fields the target lacks are dropped, the rest keep their defaults.
template <class To, class From>
To CopyByFieldName(const From& from) {
  To to{};
  engine::json::Read(engine::json::ToJson(from), to);
  return to;
}

}  // namespace game
