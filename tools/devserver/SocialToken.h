#pragma once

#include <optional>
#include <string>

#include "engine/crypto/Md5.h"

namespace devserver {

// The social login stand-in's access token: "<social id>.<md5(social id + ':' + secret)>".
// The stand-in checks it the way the real backend asks the social network about a token.
struct SocialToken {
  static std::string Make(const std::string& socialId, const std::string& secret) {
    return socialId + "." + engine::Md5::Hex(socialId + ":" + secret);
  }
  // The social id the token was made for, or absent for a token that was not.
  static std::optional<std::string> Verify(const std::string& token, const std::string& secret) {
    const auto dot = token.rfind('.');
    if (dot == std::string::npos || dot == 0 || secret.empty()) {
      return std::nullopt;
    }
    std::string socialId = token.substr(0, dot);
    if (Make(socialId, secret) != token) {
      return std::nullopt;
    }
    return socialId;
  }
};

}  // namespace devserver
