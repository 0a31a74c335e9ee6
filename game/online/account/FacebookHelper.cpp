#include "game/online/account/FacebookHelper.h"

#include <cstdio>

namespace game {

namespace {

std::string EscapeForPath(const std::string& text) {
  std::string escaped;
  for (const unsigned char c : text) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
        c == '.' || c == '~') {
      escaped += static_cast<char>(c);
    } else {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      escaped += hex;
    }
  }
  return escaped;
}

}  // namespace

std::string& FacebookHelper::GraphBase() {
  static std::string base;
  return base;
}

std::string FacebookHelper::GetProfilePictureUrl(const std::string& socialId) {
  return GraphBase() + "/" + EscapeForPath(socialId) + "/picture?type=large";
}

}  // namespace game
