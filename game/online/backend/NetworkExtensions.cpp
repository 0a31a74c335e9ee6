/*
 * Signs request bodies and prepares text for the log. Encrpt cuts the query from a URL and puts
 * the body's salted MD5 in its place, while ForLog parses text as JSON and masks it in a recursive
 * walk driven by two key lists. Text that does not parse is searched for the same keys instead.
 */
#include "game/online/backend/NetworkExtensions.h"

#include <array>

#include "engine/core/StringFormat.h"
#include "engine/crypto/Md5.h"
#include "engine/json/JsonRecord.h"
#include "game/core/AppConfig.h"

namespace game {
namespace {

// Keys are compared whole and case-sensitively, so a new field name needs its own entry.
constexpr std::array<std::string_view, 9> kSecretKeys = {
    "auth_token", "purchase_token", "purchase_data", "signature", "sec", "app_id", "api_key", "client_secret", "token"};

// Identifiers that sign back into an account: the log keeps their first characters only.
constexpr std::array<std::string_view, 1> kIdentifierKeys = {"device_id"};
constexpr std::size_t kShownIdentifierCharacters = 4;

template <std::size_t N>
bool IsOneOf(std::string_view key, const std::array<std::string_view, N>& keys) {
  for (const auto listed : keys) {
    if (key == listed) {
      return true;
    }
  }
  return false;
}

void Mask(engine::json::Json& value) {
  if (value.is_object()) {
    for (auto& [key, item] : value.items()) {
      if (IsOneOf(key, kSecretKeys)) {
        // The whole value is replaced, even an object or array, so nothing below such a key is
        // visited.
        item = "***";
      } else if (IsOneOf(key, kIdentifierKeys)) {
        item = item.is_string() ? NetworkExtensions::MaskIdentifier(item.get<std::string>()) : "***";
      } else {
        Mask(item);
      }
    }
  } else if (value.is_array()) {
    for (auto& item : value) {
      Mask(item);
    }
  }
}

}  // namespace

std::string NetworkExtensions::Encrpt(const std::string& url, std::string_view body) {
  return WithoutQuery(url) + "?accesskey=" + MD5EncrptWithSand(body);
}

std::string NetworkExtensions::MD5EncrptWithSand(std::string_view text) {
  return MD5EncrptWithSand(text, AppConfig::Model().SigningSalt);
}

std::string NetworkExtensions::MD5EncrptWithSand(std::string_view text, std::string_view salt) {
  std::string salted(text);
  salted += engine::Md5::Hex(salt);
  return engine::Md5::Hex(salted);
}

std::string NetworkExtensions::WithoutQuery(const std::string& url) {
  // Cuts at whichever character comes first: "/a?x=1#top" gives "/a", and so does "/a#top?x".
  const auto end = url.find_first_of("?#");
  return end == std::string::npos ? url : url.substr(0, end);
}

std::string NetworkExtensions::ForLog(const std::string& text) {
  engine::json::Json parsed;
  if (engine::json::Parse(text, parsed)) {
    Mask(parsed);
    return engine::json::Dump(parsed);
  }
  const auto namesAny = [&text](const auto& keys) {
    for (const auto key : keys) {
      // The quotes are part of the search, so the bare word token in a sentence does not hide the
      // text.
      std::string quoted(1, '"');
      quoted.append(key).push_back('"');
      if (text.find(quoted) != std::string::npos) {
        return true;
      }
    }
    return false;
  };
  if (namesAny(kSecretKeys) || namesAny(kIdentifierKeys)) {
    return engine::Format("[{0} bytes]", text.size());
  }
  return text;
}

std::string NetworkExtensions::MaskIdentifier(std::string_view id) {
  // substr stops at the end of a short id instead of failing; "abcdefgh" gives "abcd***".
  return std::string(id.substr(0, kShownIdentifierCharacters)) + "***";
}

}  // namespace game
