#include "engine/crypto/Base64.h"

#include <openssl/evp.h>

namespace engine {
namespace {

bool IsAlphabet(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
  std::string out(4 * ((bytes.size() + 2) / 3), '\0');
  if (!bytes.empty()) {
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), reinterpret_cast<const unsigned char*>(bytes.data()),
                    static_cast<int>(bytes.size()));
  }
  return out;
}

CryptoResult Base64::Decode(std::string_view text) {
  if (text.size() % 4 != 0) {
    return CryptoResult::Failure("Base64 text length is not a multiple of 4");
  }
  std::size_t padding = 0;
  if (!text.empty() && text.back() == '=') {
    padding = text[text.size() - 2] == '=' ? 2 : 1;
  }
  for (std::size_t i = 0; i < text.size() - padding; ++i) {
    if (!IsAlphabet(text[i])) {
      return CryptoResult::Failure("Base64 text holds a character outside the alphabet");
    }
  }
  if (text.empty()) {
    return CryptoResult::Success({});
  }
  // EVP_DecodeBlock decodes whole groups and counts the padding as zero bytes.
  std::string out(text.size() / 4 * 3, '\0');
  const int written = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                      reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  if (written < 0 || static_cast<std::size_t>(written) != out.size()) {
    return CryptoResult::Failure("Base64 text could not be decoded");
  }
  out.resize(out.size() - padding);
  return CryptoResult::Success(std::move(out));
}

}  // namespace engine
