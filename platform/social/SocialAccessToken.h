#pragma once

#include <string>

#include "engine/crypto/Md5.h"

namespace platform {

// The social login stand-in's access token: "<social id>.<md5(social id + ':' + secret)>". The
// backend stand-in checks it the way the real backend asks the social network about a token.
inline std::string MakeSocialAccessToken(const std::string& socialId, const std::string& secret) {
  return socialId + "." + engine::Md5::Hex(socialId + ":" + secret);
}

}  // namespace platform
