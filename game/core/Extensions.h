#pragma once

#include <string>
#include <string_view>

#include "engine/crypto/CryptoResult.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

class Extensions {
 public:
  // The save key: 32 ASCII characters, set once at start-up from the build's settings.
  static void SetSaveKey(std::string key);

  // AES-256 (ECB, PKCS7) over the text's bytes under the save key, as Base64 text. Any thread.
  static engine::CryptoResult EncryptWithAES(std::string_view text);
  static engine::CryptoResult DecryptWithAES(std::string_view base64);

  // Empties a text builder and gives back its room.
  static void ContentClear(std::string& builder);

  // Set a trigger or play a state only while the animator's object is active in the hierarchy.
  static void SetAnimationTrigger(engine::Animator& animator, std::string_view trigger);
  static void PlayAnimationState(engine::Animator& animator, std::string_view state);
};

}  // namespace game
