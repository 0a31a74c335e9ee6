#pragma once

#include <string>
#include <string_view>

#include "engine/crypto/CryptoResult.h"

namespace engine {

// Standard Base64 (RFC 4648 section 4: A-Z a-z 0-9 + /, "=" padding, no line breaks).
class Base64 {
 public:
  static std::string Encode(std::string_view bytes);
  // Strict: anything but whole padded groups of the standard alphabet (line breaks and
  // spaces included) fails.
  static CryptoResult Decode(std::string_view text);
};

}  // namespace engine
