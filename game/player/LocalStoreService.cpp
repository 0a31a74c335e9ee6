/*
 * Reads and writes the encrypted save file, reporting each result through the callback before the
 * call returns. A load that finds a file it cannot read or decrypt sets a flag, and the next save
 * then renames that file before it writes. The flag is cleared only once the file is moved or
 * found to be gone. Load calls its callback unconditionally, while Save accepts an empty one.
 */
#include "game/player/LocalStoreService.h"

#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "game/core/Extensions.h"
#include "game/core/FormatUtils.h"

namespace game {

LocalStoreService::LocalStoreService(std::filesystem::path localSavePath)
    : _localSavePath(std::move(localSavePath)) {}

void LocalStoreService::Load(const LoadCallback& onComplete) {
  std::error_code ignored;
  if (!std::filesystem::exists(_localSavePath, ignored)) {
    // A missing file is reported as an error but not marked unreadable, as there is nothing to
    // keep aside.
    onComplete(ActionException{ActionException::LOAD_DATA_ERROR, ActionException::ErrorMsg_SavePathNotExsit},
               std::nullopt);
    return;
  }
  const auto fail = [&](const std::string& message) {
    // Marked before the callback runs, so a save started from inside it already moves the file
    // away.
    MarkUnreadable();
    engine::Log::Error("[DataStore] cannot load " + _localSavePath.string() + ": " + message);
    onComplete(ActionException{ActionException::LOAD_DATA_ERROR, message}, std::nullopt);
  };
  const std::optional<std::string> content = engine::Files::ReadAll(_localSavePath);
  if (!content) {
    fail("the file cannot be read");
    return;
  }
  engine::CryptoResult plain = Extensions::DecryptWithAES(*content);
  if (!plain) {
    fail(plain.error);
    return;
  }
  onComplete(std::nullopt, std::move(plain.value));
}

void LocalStoreService::Save(const std::string& text, const SaveCallback& onComplete) {
  const auto fail = [&](const std::string& message) {
    engine::Log::Error("[DataStore] cannot save " + _localSavePath.string() + ": " + message);
    if (onComplete) {
      onComplete(ActionException{ActionException::SAVE_DATA_ERROR, message});
    }
  };
  // This must come before the write, which would otherwise replace the only copy of the unreadable
  // save.
  if (!KeepUnreadableAside()) {
    fail("the unreadable save file cannot be kept aside");
    return;
  }
  const engine::CryptoResult cipher = Extensions::EncryptWithAES(text);
  if (!cipher) {
    fail(cipher.error);
    return;
  }
  if (!engine::Files::WriteAtomic(_localSavePath, cipher.value)) {
    fail("the file cannot be written");
    return;
  }
  if (onComplete) {
    onComplete(std::nullopt);
  }
}

bool LocalStoreService::KeepUnreadableAside() {
  if (!HasUnreadableSave()) {
    return true;
  }
  std::error_code error;
  if (!std::filesystem::exists(_localSavePath, error)) {
    _hasUnreadableSave.store(false, std::memory_order_release);
    return true;
  }
  std::filesystem::path aside = _localSavePath;
  // Appending with += extends the file name itself, where /= would add a path component.
  aside += ".bad-" + std::to_string(FormatUtils::GetTimestamp());
  std::filesystem::rename(_localSavePath, aside, error);
  if (error) {
    engine::Log::Error("[DataStore] cannot keep " + _localSavePath.string() + " aside: " + error.message());
    // The flag stays set, so this save is refused and the next one tries the move again.
    return false;
  }
  engine::Log::Warning("[DataStore] kept the unreadable save aside as " + aside.string());
  _hasUnreadableSave.store(false, std::memory_order_release);
  return true;
}

}  // namespace game
