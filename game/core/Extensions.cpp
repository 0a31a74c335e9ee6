/*
 * Encrypts and decrypts save text under one process-wide key, and holds small helpers for text
 * builders and animators. SetSaveKey stores the key in a mutex-guarded slot; the two AES calls
 * each take a copy and check its length before calling the engine. The key must therefore be set
 * first: until then the slot is empty and both calls return a failure result.
 */
#include "game/core/Extensions.h"

#include <mutex>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/crypto/Aes.h"
#include "engine/scene/SceneObject.h"

namespace game {
namespace {

constexpr std::size_t SaveKeyLength = 32;

struct SaveKeySlot {
  std::mutex mutex;
  std::string key;
};

SaveKeySlot& Slot() {
  static SaveKeySlot slot;
  return slot;
}

// A copy, so the worker never reads a key that the main thread is replacing.
std::string SaveKey() {
  SaveKeySlot& slot = Slot();
  std::lock_guard lock(slot.mutex);
  return slot.key;
}

engine::CryptoResult BadKey() {
  return engine::CryptoResult::Failure("[Save] the save key must be 32 characters");
}

}  // namespace

void Extensions::SetSaveKey(std::string key) {
  SaveKeySlot& slot = Slot();
  std::lock_guard lock(slot.mutex);
  slot.key = std::move(key);
}

engine::CryptoResult Extensions::EncryptWithAES(std::string_view text) {
  // The lock is released once the copy is made, so a long encryption does not hold up SetSaveKey.
  const std::string key = SaveKey();
  return key.size() == SaveKeyLength ? engine::Aes::EncryptToBase64(text, key) : BadKey();
}

engine::CryptoResult Extensions::DecryptWithAES(std::string_view base64) {
  const std::string key = SaveKey();
  return key.size() == SaveKeyLength ? engine::Aes::DecryptFromBase64(base64, key) : BadKey();
}

void Extensions::ContentClear(std::string& builder) {
  // Clearing alone may keep the capacity; the next call asks for it to be released.
  builder.clear();
  builder.shrink_to_fit();
}

void Extensions::SetAnimationTrigger(engine::Animator& animator, std::string_view trigger) {
  if (animator.sceneObject().activeInHierarchy()) {
    animator.SetTrigger(trigger);
  }
}

void Extensions::PlayAnimationState(engine::Animator& animator, std::string_view state) {
  if (animator.sceneObject().activeInHierarchy()) {
    animator.Play(state);
  }
}

}  // namespace game
