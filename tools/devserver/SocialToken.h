#pragma once

#include <optional>
#include <string>

#include "platform/social/SocialAccessToken.h"

namespace devserver {

// The social login stand-in's access token, checked the way the real backend asks the social
// network about a token.
struct SocialToken {
  static std::string Make(const std::string& socialId, const std::string& secret) {
    return platform::MakeSocialAccessToken(socialId, secret);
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
