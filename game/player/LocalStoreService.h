#pragma once

#include <atomic>
#include <filesystem>
#include <string>

#include "game/player/IStoreService.h"

namespace game {

// The save file "local_user_data": one line, the Base64 text of AES-256-ECB (PKCS7) over the
// UTF-8 JSON. Used on the worker only, one call at a time.
class LocalStoreService : public IStoreService {
 public:
  static constexpr const char* FileName = "local_user_data";

  explicit LocalStoreService(std::filesystem::path localSavePath);

  void Load(const LoadCallback& onComplete) override;
  void Save(const std::string& text, const SaveCallback& onComplete) override;

  // True once a load found a save file it could not read; the file stays where it is until
  // it is kept aside, so that no save of a new player replaces it.
  bool HasUnreadableSave() const { return _hasUnreadableSave.load(std::memory_order_acquire); }
  // For a file whose text came out but is no save (not JSON, or the wrong members).
  void MarkUnreadable() { _hasUnreadableSave.store(true, std::memory_order_release); }
  // Moves the unreadable file to "local_user_data.bad-<Unix ms>" beside it; true when
  // there was nothing to move or the move worked.
  bool KeepUnreadableAside();

  const std::filesystem::path& LocalSavePath() const { return _localSavePath; }

 private:
  std::filesystem::path _localSavePath;
  std::atomic<bool> _hasUnreadableSave{false};
};

}  // namespace game
