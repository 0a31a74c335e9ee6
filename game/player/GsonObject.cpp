/*
 * Implements the key-to-value bag beneath the saved records. Reads look the key up and fall back
 * to storing the default; writes and such fallbacks all pass through Store, which marks the player
 * data dirty. Even a read can therefore cause the next save.
 */
#include "game/player/GsonObject.h"

#include "game/player/DataStore.h"

namespace game {

// The pointer leads into the bag itself, so use it before the next Store, which may move the
// entries.
const GsonValue* GsonObject::Find(std::string_view key) const {
  for (const auto& [name, value] : _data) {
    if (name == key) {
      return &value;
    }
  }
  return nullptr;
}

// Overwrites a known key in place, keeping its position, and appends a new one. Storing an equal
// value still marks dirty.
void GsonObject::Store(std::string_view key, GsonValue value) {
  DataStore::MarkDirty();
  for (auto& [name, held] : _data) {
    if (name == key) {
      held = std::move(value);
      return;
    }
  }
  _data.emplace_back(std::string(key), std::move(value));
}

// Converts between number kinds without changing the held value: a stored 2.7 read as int32 gives
// 2 and stays 2.7. A value of another kind, such as a string, is replaced by the default.
template <class T>
T GsonObject::GetNumber(std::string_view key, T defaultValue) {
  if (const GsonValue* value = Find(key)) {
    if (const auto* v = std::get_if<bool>(value)) return static_cast<T>(*v);
    if (const auto* v = std::get_if<std::int32_t>(value)) return static_cast<T>(*v);
    if (const auto* v = std::get_if<std::int64_t>(value)) return static_cast<T>(*v);
    if (const auto* v = std::get_if<double>(value)) return static_cast<T>(*v);
    if (const auto* v = std::get_if<GsonEnum>(value)) return static_cast<T>(v->value);
  }
  Store(key, defaultValue);
  return defaultValue;
}

bool GsonObject::GetProperty(std::string_view key, bool defaultValue) { return GetNumber(key, defaultValue); }
std::int32_t GsonObject::GetProperty(std::string_view key, std::int32_t defaultValue) {
  return GetNumber(key, defaultValue);
}
std::int64_t GsonObject::GetProperty(std::string_view key, std::int64_t defaultValue) {
  return GetNumber(key, defaultValue);
}
double GsonObject::GetProperty(std::string_view key, double defaultValue) { return GetNumber(key, defaultValue); }

// Accepts a plain int32 as well as an enum; any other held kind is replaced by the default.
std::int32_t GsonObject::GetEnum(std::string_view key, std::int32_t defaultValue) {
  if (const GsonValue* value = Find(key)) {
    if (const auto* v = std::get_if<GsonEnum>(value)) return v->value;
    if (const auto* v = std::get_if<std::int32_t>(value)) return *v;
  }
  Store(key, GsonEnum{defaultValue});
  return defaultValue;
}

DateTime GsonObject::GetProperty(std::string_view key, DateTime defaultValue) {
  if (const GsonValue* value = Find(key)) {
    if (const auto* v = std::get_if<DateTime>(value)) return *v;
  }
  Store(key, defaultValue);
  return defaultValue;
}

std::string GsonObject::GetProperty(std::string_view key, std::string_view defaultValue) {
  if (const GsonValue* value = Find(key)) {
    if (const auto* v = std::get_if<std::string>(value)) return *v;
  }
  Store(key, std::string(defaultValue));
  return std::string(defaultValue);
}

void GsonObject::SetProperty(std::string_view key, bool value) { Store(key, value); }
void GsonObject::SetProperty(std::string_view key, std::int32_t value) { Store(key, value); }
void GsonObject::SetProperty(std::string_view key, std::int64_t value) { Store(key, value); }
void GsonObject::SetProperty(std::string_view key, double value) { Store(key, value); }
void GsonObject::SetProperty(std::string_view key, DateTime value) { Store(key, value); }
void GsonObject::SetProperty(std::string_view key, std::string value) { Store(key, std::move(value)); }

bool GsonObject::CopyFrom(const GsonObject* source) {
  if (source == nullptr) {
    return false;
  }
  // Copying a bag onto itself skips the assignment but still marks dirty and returns true.
  if (source != this) {
    _data = source->_data;
  }
  DataStore::MarkDirty();
  return true;
}

}  // namespace game
