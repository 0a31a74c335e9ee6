#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game::KoEventSystem {

// AES-128 (ECB, PKCS7) of UTF-8 text as standard Base64. The 16-character key is a setting.
class SimpleEncryption {
 public:
  static void SetKey(std::string key);
  // None (with a log line) when the key is not 16 bytes.
  static std::optional<std::string> EncryptString(std::string_view text);
  // None when the text is not Base64 of a cipher made with the key.
  static std::optional<std::string> DecryptString(std::string_view base64);
};

}  // namespace game::KoEventSystem
