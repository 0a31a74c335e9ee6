#pragma once

#include <string>
#include <string_view>

#include "engine/crypto/CryptoResult.h"

namespace engine {

// AES in ECB mode with PKCS7 padding. The key's length picks the variant: 16, 24 or 32
// bytes for AES-128, -192 or -256. Keeps no state, so any thread may call it.
class Aes {
 public:
  static CryptoResult EncryptEcb(std::string_view plain, std::string_view key);
  // Fails on a bad key length, a cipher that is not whole blocks, or bad padding (which is
  // also what a wrong key usually gives).
  static CryptoResult DecryptEcb(std::string_view cipher, std::string_view key);

  // The text forms: the Base64 text of the cipher bytes.
  static CryptoResult EncryptToBase64(std::string_view plain, std::string_view key);
  static CryptoResult DecryptFromBase64(std::string_view base64, std::string_view key);

  static constexpr std::size_t kBlockSize = 16;
};

}  // namespace engine
