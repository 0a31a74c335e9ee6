#include "engine/crypto/Aes.h"

#include <openssl/evp.h>

#include <memory>

#include "engine/crypto/Base64.h"

namespace engine {
namespace {

const EVP_CIPHER* CipherFor(std::size_t keyLength) {
  switch (keyLength) {
    case 16:
      return EVP_aes_128_ecb();
    case 24:
      return EVP_aes_192_ecb();
    case 32:
      return EVP_aes_256_ecb();
    default:
      return nullptr;
  }
}

CryptoResult Run(std::string_view input, std::string_view key, bool encrypt) {
  const EVP_CIPHER* cipher = CipherFor(key.size());
  if (cipher == nullptr) {
    return CryptoResult::Failure("AES key must be 16, 24 or 32 bytes, not " + std::to_string(key.size()));
  }
  if (!encrypt && (input.empty() || input.size() % Aes::kBlockSize != 0)) {
    return CryptoResult::Failure("AES cipher length " + std::to_string(input.size()) +
                                 " is not a whole number of blocks");
  }
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.data());
  if (!context || EVP_CipherInit_ex(context.get(), cipher, nullptr, keyBytes, nullptr, encrypt ? 1 : 0) != 1) {
    return CryptoResult::Failure("AES could not be set up");
  }
  std::string out(input.size() + Aes::kBlockSize, '\0');
  auto* outBytes = reinterpret_cast<unsigned char*>(out.data());
  int written = 0;
  int finalWritten = 0;
  if (EVP_CipherUpdate(context.get(), outBytes, &written, reinterpret_cast<const unsigned char*>(input.data()),
                       static_cast<int>(input.size())) != 1 ||
      EVP_CipherFinal_ex(context.get(), outBytes + written, &finalWritten) != 1) {
    return CryptoResult::Failure(encrypt ? "AES encryption failed" : "AES padding is invalid (wrong key or damaged data)");
  }
  out.resize(static_cast<std::size_t>(written + finalWritten));
  return CryptoResult::Success(std::move(out));
}

}  // namespace

CryptoResult Aes::EncryptEcb(std::string_view plain, std::string_view key) { return Run(plain, key, true); }

CryptoResult Aes::DecryptEcb(std::string_view cipher, std::string_view key) { return Run(cipher, key, false); }

CryptoResult Aes::EncryptToBase64(std::string_view plain, std::string_view key) {
  CryptoResult cipher = EncryptEcb(plain, key);
  if (cipher) {
    cipher.value = Base64::Encode(cipher.value);
  }
  return cipher;
}

CryptoResult Aes::DecryptFromBase64(std::string_view base64, std::string_view key) {
  CryptoResult cipher = Base64::Decode(base64);
  if (!cipher) {
    return cipher;
  }
  return DecryptEcb(cipher.value, key);
}

}  // namespace engine
