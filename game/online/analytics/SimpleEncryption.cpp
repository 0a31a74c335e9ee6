#include "game/online/analytics/SimpleEncryption.h"

#include "engine/core/Log.h"
#include "engine/crypto/Aes.h"

namespace game::KoEventSystem {
namespace {

std::string& Key() {
  static std::string key;
  return key;
}

}  // namespace

void SimpleEncryption::SetKey(std::string key) { Key() = std::move(key); }

std::optional<std::string> SimpleEncryption::EncryptString(std::string_view text) {
  if (Key().size() != 16) {
    engine::Log::Error("【KoEvent】:the analytics key must be 16 characters; batch not sent");
    return std::nullopt;
  }
  engine::CryptoResult result = engine::Aes::EncryptToBase64(text, Key());
  if (!result) {
    engine::Log::Error("【KoEvent】:encryption failed: " + result.error);
    return std::nullopt;
  }
  return std::move(result.value);
}

std::optional<std::string> SimpleEncryption::DecryptString(std::string_view base64) {
  engine::CryptoResult result = engine::Aes::DecryptFromBase64(base64, Key());
  if (!result) {
    return std::nullopt;
  }
  return std::move(result.value);
}

}  // namespace game::KoEventSystem
