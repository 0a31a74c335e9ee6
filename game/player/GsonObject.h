#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/core/DateTime.h"
#include "game/player/GsonValue.h"

namespace game {

// A list kept in a bag: records are shared, numbers by value.
template <class T>
using GsonList = std::shared_ptr<std::vector<T>>;

// Base of every saved record: a bag from key to typed value. A read of a missing key stores
// and returns the default; every write marks the player data dirty.
class GsonObject {
 public:
  using Bag = std::vector<std::pair<std::string, GsonValue>>;

  GsonObject() = default;
  GsonObject(const GsonObject&) = delete;
  GsonObject& operator=(const GsonObject&) = delete;
  virtual ~GsonObject() = default;

  bool GetProperty(std::string_view key, bool defaultValue);
  std::int32_t GetProperty(std::string_view key, std::int32_t defaultValue);
  std::int64_t GetProperty(std::string_view key, std::int64_t defaultValue);
  double GetProperty(std::string_view key, double defaultValue);
  DateTime GetProperty(std::string_view key, DateTime defaultValue);
  std::string GetProperty(std::string_view key, std::string_view defaultValue);
  std::string GetProperty(std::string_view key, const char* defaultValue) {
    return GetProperty(key, std::string_view(defaultValue));
  }
  template <class E>
    requires std::is_enum_v<E>
  E GetProperty(std::string_view key, E defaultValue) {
    return static_cast<E>(GetEnum(key, static_cast<std::int32_t>(defaultValue)));
  }

  // Nested bag record; a missing key stores a new empty record.
  template <class T>
  std::shared_ptr<T> GetRecord(std::string_view key) {
    if (const GsonValue* value = Find(key)) {
      if (const auto* held = std::get_if<std::shared_ptr<GsonObject>>(value)) {
        if (auto record = std::dynamic_pointer_cast<T>(*held)) {
          return record;
        }
      }
    }
    auto created = std::make_shared<T>();
    Store(key, std::shared_ptr<GsonObject>(created));
    return created;
  }

  // A list, or a plain record that is not a bag; a missing key stores a new empty one.
  template <class T>
  std::shared_ptr<T> GetShared(std::string_view key) {
    return GetShared<T>(key, [] { return std::make_shared<T>(); });
  }
  template <class T, class Make>
  std::shared_ptr<T> GetShared(std::string_view key, Make makeDefault) {
    if (const GsonValue* value = Find(key)) {
      if (const auto* held = std::get_if<GsonRef>(value); held && held->type == typeid(T)) {
        return std::static_pointer_cast<T>(held->object);
      }
    }
    std::shared_ptr<T> created = makeDefault();
    Store(key, GsonRef{created, typeid(T)});
    return created;
  }
  template <class T>
  GsonList<T> GetList(std::string_view key) {
    return GetShared<std::vector<T>>(key);
  }

  void SetProperty(std::string_view key, bool value);
  void SetProperty(std::string_view key, std::int32_t value);
  void SetProperty(std::string_view key, std::int64_t value);
  void SetProperty(std::string_view key, double value);
  void SetProperty(std::string_view key, DateTime value);
  void SetProperty(std::string_view key, std::string value);
  void SetProperty(std::string_view key, const char* value) { SetProperty(key, std::string(value)); }
  template <class E>
    requires std::is_enum_v<E>
  void SetProperty(std::string_view key, E value) {
    Store(key, GsonEnum{static_cast<std::int32_t>(value)});
  }
  // A null record or list is ignored: nothing stored, nothing marked.
  template <class T>
    requires std::is_base_of_v<GsonObject, T>
  void SetProperty(std::string_view key, std::shared_ptr<T> record) {
    if (record) {
      Store(key, std::shared_ptr<GsonObject>(std::move(record)));
    }
  }
  template <class T>
    requires(!std::is_base_of_v<GsonObject, T>)
  void SetProperty(std::string_view key, std::shared_ptr<T> object) {
    if (object) {
      Store(key, GsonRef{std::move(object), typeid(T)});
    }
  }

  // Replaces this bag with the source's keys and values (nested values shared). False for null.
  bool CopyFrom(const GsonObject* source);

  const Bag& GetCachedDictionary() const { return _data; }

 private:
  const GsonValue* Find(std::string_view key) const;
  void Store(std::string_view key, GsonValue value);
  std::int32_t GetEnum(std::string_view key, std::int32_t defaultValue);
  template <class T>
  T GetNumber(std::string_view key, T defaultValue);

  Bag _data;
};

}  // namespace game
