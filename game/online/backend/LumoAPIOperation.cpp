/*
 * Supplies the user id and the escaping used to build routes.
 */
#include "game/online/backend/LumoAPIOperation.h"

#include <cctype>
#include <cstdio>

#include "game/online/backend/LumoUserInfoCache.h"

namespace game {

std::string LumoAPIOperation::UserIdOrNone() {
  const auto& id = LumoUserInfoCache::Instance().CurrentUser().user_id;
  return id ? *id : "no_user_id";
}

std::string LumoAPIOperation::UserIdOrEmpty() {
  const auto& id = LumoUserInfoCache::Instance().CurrentUser().user_id;
  return id ? *id : "";
}

std::string LumoAPIOperation::Escape(const std::string& value) {
  std::string escaped;
  // Bytes from 0x80 up must stay positive, both for std::isalnum and to print as two hex digits.
  for (const unsigned char c : value) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      escaped += static_cast<char>(c);
    } else {
      // Room for "%", two digits and the closing null: a space becomes "%20".
      char hex[4];
      std::snprintf(hex, sizeof(hex), "%%%02X", c);
      escaped += hex;
    }
  }
  return escaped;
}

}  // namespace game
