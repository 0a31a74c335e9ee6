#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// The persistent key-value store for device-only values: typed values under text keys, kept
// in memory and written as one JSON file with an atomic write on Flush. A getter answers its
// fallback when the key is missing or holds another kind of value (int and 64-bit int share
// the integer kind, float and double the number kind; numbers also read integers).
// A file that cannot be parsed loads as empty, with a log line, and is moved aside so a later
// flush does not overwrite it; a file that cannot be read at all is left alone and never written.
class KeyValueStore {
 public:
  // Reads the file now; a missing file is an empty store.
  explicit KeyValueStore(std::filesystem::path file);

  // The game's store: "prefs.json" in the data folder, read at the first call.
  static KeyValueStore& Default();

  int GetInt(std::string_view key, int fallback = 0) const;
  std::int64_t GetInt64(std::string_view key, std::int64_t fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0.0f) const;
  double GetDouble(std::string_view key, double fallback = 0.0) const;
  bool GetBool(std::string_view key, bool fallback = false) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;

  void SetInt(std::string_view key, int value);
  void SetInt64(std::string_view key, std::int64_t value);
  // Infinity and NaN have no JSON form: they are refused with a log line.
  void SetFloat(std::string_view key, float value);
  void SetDouble(std::string_view key, double value);
  void SetBool(std::string_view key, bool value);
  void SetString(std::string_view key, std::string_view value);

  bool Has(std::string_view key) const;
  void Delete(std::string_view key);
  void DeleteAll();

  // Writes the file when something changed since the last flush; false when the write failed
  // (the changes stay pending for the next flush).
  bool Flush();

  const std::filesystem::path& file() const { return file_; }

 private:
  using Value = std::variant<std::int64_t, double, bool, std::string>;

  void Load();
  void Put(std::string_view key, Value value);
  template <class T>
  const T* Find(std::string_view key) const;

  std::filesystem::path file_;
  mutable std::mutex mutex_;
  std::map<std::string, Value, std::less<>> values_;
  bool dirty_ = false;
  // A file that could not be read, or could not be moved aside, is never overwritten.
  bool writable_ = true;
};

}  // namespace engine
