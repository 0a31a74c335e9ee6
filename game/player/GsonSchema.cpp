/*
 * Writes a property-bag record as JSON and reads it back, driven by a table that pairs each member
 * name with its functions. ToText runs Write in table order; FromText parses, screens out foreign
 * objects and hands over to Read, which follows the order of the text instead. Nested records come
 * back into Write and Read through their own type's schema, sharing one error string.
 */
#include "game/player/GsonSchema.h"

#include <algorithm>
#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/json/JsonRecord.h"

namespace game {

GsonSchema::GsonSchema(const char* typeName, std::initializer_list<GsonMember> members, const GsonSchema& base)
    : _typeName(typeName), _members(members) {
  // Own members stay in front, so Find settles a name shared with the base in favour of the
  // derived type.
  _members.insert(_members.end(), base._members.begin(), base._members.end());
}

const GsonMember* GsonSchema::Find(std::string_view name) const {
  for (const GsonMember& member : _members) {
    if (name == member.name) {
      return &member;
    }
  }
  return nullptr;
}

void GsonSchema::Write(GsonObject& record, SaveJsonWriter& out) const {
  out.BeginObject();
  for (const GsonMember& member : _members) {
    out.Key(member.name);
    member.write(record, member.property, out);
  }
  out.EndObject();
}

bool GsonSchema::Read(GsonObject& record, const GsonMember::Json& in, std::string& error) const {
  if (!in.is_object()) {
    error = SaveJsonReader::Mismatch("object", _typeName, in);
    return false;
  }
  for (const auto& [name, value] : in.items()) {
    const GsonMember* member = Find(name);
    if (member == nullptr || member->read == nullptr) {
      continue;
    }
    if (!member->read(record, member->property, value, error)) {
      // A nested record has already named the member that failed, so that closer message is kept.
      if (error.empty()) {
        error = SaveJsonReader::Mismatch(member->name, _typeName, value);
      }
      // Members set before the failure stay in the record; the caller should not use it as
      // complete.
      return false;
    }
  }
  return true;
}

std::string GsonSchema::ToText(GsonObject& record) const {
  SaveJsonWriter out;
  Write(record, out);
  return out.Take();
}

bool GsonSchema::FromText(std::string_view text, GsonObject& record, std::string& error) const {
  GsonMember::Json parsed;
  if (!engine::json::Parse(text, parsed)) {
    error = "the text is not JSON";
    return false;
  }
  // An object of none of the members is some other text, not an empty record: reading it would
  // pass a reset off as the record.
  if (parsed.is_object() && std::none_of(parsed.items().begin(), parsed.items().end(),
                                         [this](const auto& item) { return Find(item.key()) != nullptr; })) {
    // An empty object ends here too, because none_of holds over no items; a non-object skips this
    // test and is refused by Read.
    error = std::string("the object names none of the members of ") + _typeName;
    return false;
  }
  return Read(record, parsed, error);
}

}  // namespace game
