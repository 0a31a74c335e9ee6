/*
 * Keeps typed values in an ordered map, loaded from a JSON file by the constructor and written
 * back by Flush. The public getters and setters reach the map through Find and Put, and one mutex
 * guards it. Two flags steer writing: dirty_ records unsaved changes, and writable_ blocks writes
 * over a file whose content could be neither loaded nor moved aside.
 */
#include "engine/storage/KeyValueStore.h"

#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/json/JsonRecord.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

constexpr const char* kDefaultFileName = "prefs.json";

// Moves a file that cannot be parsed out of the way, keeping it for a look by hand.
bool MoveAside(const std::filesystem::path& file) {
  const auto stamp = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
  auto aside = file;
  // The time in milliseconds is appended to the full name, as in prefs.json.corrupt-1234, so files
  // set aside at different moments keep separate names.
  aside += ".corrupt-" + std::to_string(stamp);
  std::error_code error;
  std::filesystem::rename(file, aside, error);
  if (error) {
    Log::Error("[KeyValueStore] cannot move " + file.string() + " aside (" + error.message() +
               "); it will not be overwritten");
    return false;
  }
  Log::Error("[KeyValueStore] " + file.string() + " is not a valid store; kept as " + aside.string() +
             ", starting empty");
  return true;
}

}  // namespace

KeyValueStore::KeyValueStore(std::filesystem::path file) : file_(std::move(file)) { Load(); }

KeyValueStore& KeyValueStore::Default() {
  // Built once, at the first call: a data folder set after that does not move this store.
  static KeyValueStore store(DataFolder::File(kDefaultFileName));
  return store;
}

// Takes no lock because only the constructor calls it. Loaded values go straight into the map, not
// through Put, so a fresh store has nothing to flush.
void KeyValueStore::Load() {
  std::error_code error;
  if (!std::filesystem::exists(file_, error)) {
    return;
  }
  const auto text = Files::ReadAll(file_);
  if (!text) {
    Log::Error("[KeyValueStore] starting empty; " + file_.string() + " will not be overwritten");
    writable_ = false;
    return;
  }
  json::Json parsed;
  if (!json::Parse(*text, parsed) || !parsed.is_object()) {
    // Once the bad file is out of the way its name is free and flushing is allowed; if the move
    // failed, the file stays protected.
    writable_ = MoveAside(file_);
    return;
  }
  for (const auto& [key, item] : parsed.items()) {
    // Must come before the integer test, which also accepts unsigned numbers: 9223372036854775808
    // is one above the int64 maximum and would not survive the conversion.
    if (item.is_number_unsigned() && item.get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max()) {
      Log::Warning("[KeyValueStore] dropped \"" + key + "\": integer out of range");
    } else if (item.is_number_integer()) {
      values_.emplace(key, item.get<std::int64_t>());
    } else if (item.is_number_float()) {
      values_.emplace(key, item.get<double>());
    } else if (item.is_boolean()) {
      values_.emplace(key, item.get<bool>());
    } else if (item.is_string()) {
      values_.emplace(key, item.get<std::string>());
    } else {
      Log::Warning("[KeyValueStore] dropped \"" + key + "\": not an int, number, bool or text");
    }
  }
}

// Returns null both for a missing key and for a value of another type. The pointer leads into the
// map, so the caller must hold mutex_ until it has copied the value.
template <class T>
const T* KeyValueStore::Find(std::string_view key) const {
  const auto it = values_.find(key);
  return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const {
  std::lock_guard lock(mutex_);
  const auto* value = Find<std::int64_t>(key);
  // A stored 3000000000 does not fit a 32-bit int, so GetInt answers the fallback while GetInt64
  // returns the number.
  if (value == nullptr || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max()) {
    return fallback;
  }
  return static_cast<int>(*value);
}

std::int64_t KeyValueStore::GetInt64(std::string_view key, std::int64_t fallback) const {
  std::lock_guard lock(mutex_);
  const auto* value = Find<std::int64_t>(key);
  return value == nullptr ? fallback : *value;
}

// Leaves locking to GetDouble; the mutex is not recursive, so locking here as well would deadlock.
float KeyValueStore::GetFloat(std::string_view key, float fallback) const {
  return static_cast<float>(GetDouble(key, fallback));
}

double KeyValueStore::GetDouble(std::string_view key, double fallback) const {
  std::lock_guard lock(mutex_);
  if (const auto* value = Find<double>(key)) {
    return *value;
  }
  if (const auto* value = Find<std::int64_t>(key)) {
    return static_cast<double>(*value);
  }
  return fallback;
}

bool KeyValueStore::GetBool(std::string_view key, bool fallback) const {
  std::lock_guard lock(mutex_);
  const auto* value = Find<bool>(key);
  return value == nullptr ? fallback : *value;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
  std::lock_guard lock(mutex_);
  const auto* value = Find<std::string>(key);
  return value == nullptr ? std::string(fallback) : *value;
}

// Storing an equal value leaves dirty_ alone and spares a write. The variant's comparison includes
// the type, so replacing the integer 1 with the double 1.0 counts as a change.
void KeyValueStore::Put(std::string_view key, Value value) {
  std::lock_guard lock(mutex_);
  const auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), std::move(value));
  } else if (it->second != value) {
    it->second = std::move(value);
  } else {
    return;
  }
  dirty_ = true;
}

void KeyValueStore::SetInt(std::string_view key, int value) { Put(key, std::int64_t{value}); }

void KeyValueStore::SetInt64(std::string_view key, std::int64_t value) { Put(key, value); }

void KeyValueStore::SetFloat(std::string_view key, float value) { SetDouble(key, value); }

void KeyValueStore::SetDouble(std::string_view key, double value) {
  if (!std::isfinite(value)) {
    Log::Warning("[KeyValueStore] refused a non-finite number for \"" + std::string(key) + "\"");
    return;
  }
  Put(key, value);
}

void KeyValueStore::SetBool(std::string_view key, bool value) { Put(key, value); }

void KeyValueStore::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

bool KeyValueStore::Has(std::string_view key) const {
  std::lock_guard lock(mutex_);
  return values_.find(key) != values_.end();
}

void KeyValueStore::Delete(std::string_view key) {
  std::lock_guard lock(mutex_);
  const auto it = values_.find(key);
  if (it != values_.end()) {
    values_.erase(it);
    dirty_ = true;
  }
}

void KeyValueStore::DeleteAll() {
  std::lock_guard lock(mutex_);
  if (!values_.empty()) {
    values_.clear();
    dirty_ = true;
  }
}

// Holds the mutex through the file write, so no setter can slip a change in between the copy and
// the clearing of dirty_, which would lose it. With nothing pending it succeeds even when the
// store may not write.
bool KeyValueStore::Flush() {
  std::lock_guard lock(mutex_);
  if (!dirty_) {
    return true;
  }
  if (!writable_) {
    Log::Error("[KeyValueStore] not writing " + file_.string() + ": it could not be read or moved aside");
    return false;
  }
  json::Json out = json::Json::object();
  for (const auto& [key, value] : values_) {
    std::visit([&out, &key](const auto& item) { out[key] = item; }, value);
  }
  if (!Files::WriteAtomic(file_, json::Dump(out))) {
    return false;
  }
  dirty_ = false;
  return true;
}

}  // namespace engine
