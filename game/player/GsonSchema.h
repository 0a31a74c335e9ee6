#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "game/player/GsonObject.h"
#include "game/player/SaveJsonReader.h"
#include "game/player/SaveJsonWriter.h"

namespace game {

class GsonSchema;

// One typed property of a saved record: its JSON member name, its bag key and its default.
template <class T>
struct GsonProperty {
  using Default = std::conditional_t<std::is_same_v<T, std::string>, std::string_view, T>;
  const char* name;
  Default defaultValue;
  const char* key = nullptr;  // the bag key, when it differs from the name
  constexpr const char* Key() const { return key ? key : name; }
};

// A nested saved record, created empty on its first read.
template <class T>
struct GsonRecordProperty {
  const char* name;
};

// A list of numbers or of shared saved records, created empty on its first read.
template <class E>
struct GsonListProperty {
  const char* name;
};

// One JSON member of a record: how it is written from the bag and read back into it.
struct GsonMember {
  using Json = nlohmann::ordered_json;
  using WriteFn = void (*)(GsonObject& record, const void* property, SaveJsonWriter& out);
  // False when the value does not fit (a nested record's failure leaves its message in error);
  // null for members that are only written.
  using ReadFn = bool (*)(GsonObject& record, const void* property, const Json& in, std::string& error);

  const char* name = nullptr;
  const void* property = nullptr;
  WriteFn write = nullptr;
  ReadFn read = nullptr;

  template <class T>
  static GsonMember Of(const GsonProperty<T>& property);
  template <class T>
  static GsonMember Of(const GsonRecordProperty<T>& property);
  template <class E>
  static GsonMember Of(const GsonListProperty<E>& property);
  // A computed member: written from the record, ignored when read.
  static GsonMember WrittenOnly(const char* name, WriteFn write) { return GsonMember{name, nullptr, write, nullptr}; }
};

// The members of a saved record type, in the order they are written.
class GsonSchema {
 public:
  GsonSchema(const char* typeName, std::initializer_list<GsonMember> members) : _typeName(typeName), _members(members) {}
  // The record's own members first, then those of its base.
  GsonSchema(const char* typeName, std::initializer_list<GsonMember> members, const GsonSchema& base);

  const char* TypeName() const { return _typeName; }
  const std::vector<GsonMember>& Members() const { return _members; }
  const GsonMember* Find(std::string_view name) const;

  // Writes the record as a JSON object; reading members stores their defaults.
  void Write(GsonObject& record, SaveJsonWriter& out) const;
  // Sets each member of the JSON object in text order; unknown members are dropped.
  bool Read(GsonObject& record, const GsonMember::Json& in, std::string& error) const;

  // The compact save text of the record, and its reading back into an empty record; a text
  // whose object names none of the members is refused.
  std::string ToText(GsonObject& record) const;
  bool FromText(std::string_view text, GsonObject& record, std::string& error) const;

 private:
  const char* _typeName;
  std::vector<GsonMember> _members;
};

namespace gson_detail {

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {
  using Element = T;
};

template <class T>
bool ReadScalar(const GsonMember::Json& in, T& out) {
  if constexpr (std::is_enum_v<T>) {
    std::int32_t number = 0;
    if (!SaveJsonReader::Read(in, number)) {
      return false;
    }
    out = static_cast<T>(number);
    return true;
  } else {
    return SaveJsonReader::Read(in, out);
  }
}

// Reads a nested bag record of type T; null stays null.
template <class T>
std::shared_ptr<T> ReadRecord(const GsonMember::Json& in, std::string& error, bool& ok) {
  ok = true;
  if (SaveJsonReader::IsNull(in)) {
    return nullptr;
  }
  if (!SaveJsonReader::IsObject(in)) {
    ok = false;
    return nullptr;
  }
  auto record = std::make_shared<T>();
  ok = T::Schema().Read(*record, in, error);
  return ok ? record : nullptr;
}

}  // namespace gson_detail

template <class T>
GsonMember GsonMember::Of(const GsonProperty<T>& property) {
  const WriteFn write = [](GsonObject& record, const void* p, SaveJsonWriter& out) {
    const auto& prop = *static_cast<const GsonProperty<T>*>(p);
    out.Value(record.GetProperty(prop.Key(), prop.defaultValue));
  };
  const ReadFn read = [](GsonObject& record, const void* p, const Json& in, std::string&) {
    const auto& prop = *static_cast<const GsonProperty<T>*>(p);
    if constexpr (std::is_same_v<T, std::string>) {
      if (SaveJsonReader::IsNull(in)) {
        return true;  // a null text is ignored by the setter
      }
    }
    T value{};
    if (!gson_detail::ReadScalar(in, value)) {
      return false;
    }
    record.SetProperty(prop.Key(), std::move(value));
    return true;
  };
  return GsonMember{property.name, &property, write, read};
}

template <class T>
GsonMember GsonMember::Of(const GsonRecordProperty<T>& property) {
  const WriteFn write = [](GsonObject& record, const void* p, SaveJsonWriter& out) {
    const auto& prop = *static_cast<const GsonRecordProperty<T>*>(p);
    T::Schema().Write(*record.GetRecord<T>(prop.name), out);
  };
  const ReadFn read = [](GsonObject& record, const void* p, const Json& in, std::string& error) {
    const auto& prop = *static_cast<const GsonRecordProperty<T>*>(p);
    bool ok = false;
    record.SetProperty(prop.name, gson_detail::ReadRecord<T>(in, error, ok));
    return ok;
  };
  return GsonMember{property.name, &property, write, read};
}

template <class E>
GsonMember GsonMember::Of(const GsonListProperty<E>& property) {
  const WriteFn write = [](GsonObject& record, const void* p, SaveJsonWriter& out) {
    const auto& prop = *static_cast<const GsonListProperty<E>*>(p);
    const auto list = record.GetList<E>(prop.name);
    out.BeginArray();
    for (const auto& item : *list) {
      if constexpr (gson_detail::IsSharedPtr<E>::value) {
        E::element_type::Schema().Write(*item, out);
      } else {
        out.Value(item);
      }
    }
    out.EndArray();
  };
  const ReadFn read = [](GsonObject& record, const void* p, const Json& in, std::string& error) {
    const auto& prop = *static_cast<const GsonListProperty<E>*>(p);
    (void)error;
    if (SaveJsonReader::IsNull(in)) {
      return true;
    }
    if (!SaveJsonReader::IsArray(in)) {
      return false;
    }
    auto list = std::make_shared<std::vector<E>>();
    const std::size_t size = SaveJsonReader::Size(in);
    list->reserve(size);
    for (std::size_t i = 0; i < size; ++i) {
      const Json& item = SaveJsonReader::At(in, i);
      if constexpr (gson_detail::IsSharedPtr<E>::value) {
        bool ok = false;
        auto element = gson_detail::ReadRecord<typename E::element_type>(item, error, ok);
        if (!ok) {
          return false;
        }
        if (element) {  // a null element would only trip up its readers
          list->push_back(std::move(element));
        }
      } else {
        E value{};
        if (!gson_detail::ReadScalar(item, value)) {
          return false;
        }
        list->push_back(value);
      }
    }
    record.SetProperty(prop.name, std::move(list));
    return true;
  };
  return GsonMember{property.name, &property, write, read};
}

}  // namespace game

// Declares a typed property Name with its getter Name() and setter SetName(value).
#define GSON_VALUE_KEYED(Type, Name, Default, BagKey)                                          \
  static constexpr ::game::GsonProperty<Type> Name##Property{#Name, Default, BagKey};           \
  Type Name() { return GetProperty(Name##Property.Key(), Name##Property.defaultValue); }        \
  void Set##Name(Type value) { SetProperty(Name##Property.Key(), std::move(value)); }
#define GSON_VALUE(Type, Name, Default) GSON_VALUE_KEYED(Type, Name, Default, nullptr)
#define GSON_RECORD(Type, Name)                                                                 \
  static constexpr ::game::GsonRecordProperty<Type> Name##Property{#Name};                      \
  std::shared_ptr<Type> Name() { return GetRecord<Type>(#Name); }                               \
  void Set##Name(std::shared_ptr<Type> value) { SetProperty(#Name, std::move(value)); }
#define GSON_LIST(Element, Name)                                                                \
  static constexpr ::game::GsonListProperty<Element> Name##Property{#Name};                     \
  ::game::GsonList<Element> Name() { return GetList<Element>(#Name); }                          \
  void Set##Name(::game::GsonList<Element> value) { SetProperty(#Name, std::move(value)); }
