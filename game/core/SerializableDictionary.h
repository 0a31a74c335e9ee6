#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace engine::json {
class RecordReader;
}

namespace game {

// A map kept inside a settings asset as two arrays of the same length, "keys" and "values".
// After the asset is read the arrays become the run-time map (a later equal key replaces an
// earlier one's value and keeps its place) and are dropped; before it is written they are
// rebuilt from the map in its order. Configuration dictionaries derive from it.
template <class TKey, class TValue>
class SerializableDictionary {
 public:
  std::vector<TKey> keys;
  std::vector<TValue> values;

  // A derived dictionary type with an empty map.
  template <class Derived>
  static Derived New() {
    static_assert(std::is_base_of_v<SerializableDictionary, Derived>);
    return Derived{};
  }

  bool ContainsKey(const TKey& key) const { return index_.count(key) != 0; }
  // The value under the key, or none.
  const TValue* Find(const TKey& key) const {
    const auto it = index_.find(key);
    return it == index_.end() ? nullptr : &dictionary_[it->second].second;
  }
  void Set(const TKey& key, TValue value) {
    const auto [it, added] = index_.emplace(key, dictionary_.size());
    if (added) {
      dictionary_.emplace_back(key, std::move(value));
    } else {
      dictionary_[it->second].second = std::move(value);
    }
  }
  std::size_t Count() const { return dictionary_.size(); }
  // The entries in map order: each key where it first came.
  const std::vector<std::pair<TKey, TValue>>& Entries() const { return dictionary_; }

  // The after-load step.
  void OnAfterDeserialize() {
    if (keys.size() != values.size()) {
      engine::Log::Warning("[SerializableDictionary] " + std::to_string(keys.size()) + " keys but " +
                           std::to_string(values.size()) + " values; the extra ones are dropped");
    }
    dictionary_.clear();
    index_.clear();
    const std::size_t count = std::min(keys.size(), values.size());
    dictionary_.reserve(count);
    index_.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
      Set(keys[i], std::move(values[i]));
    }
    keys.clear();
    values.clear();
  }

  // The before-store step.
  void OnBeforeSerialize() {
    keys.clear();
    values.clear();
    for (const auto& [key, value] : dictionary_) {
      keys.push_back(key);
      values.push_back(value);
    }
  }

  template <class V>
  void Fields(V& v) {
    if constexpr (std::is_same_v<V, engine::json::RecordReader>) {
      v("keys", keys);
      v("values", values);
      OnAfterDeserialize();
    } else {
      // Writers only read: the arrays are built aside, so a const dictionary stays untouched.
      SerializableDictionary stored = *this;
      stored.OnBeforeSerialize();
      v("keys", stored.keys);
      v("values", stored.values);
    }
  }

 private:
  std::vector<std::pair<TKey, TValue>> dictionary_;
  std::unordered_map<TKey, std::size_t> index_;
};

}  // namespace game
