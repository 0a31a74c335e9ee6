#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/player/ActionException.h"
#include "game/player/LocalStoreService.h"

namespace game {

class UserData;

// The one store of the player data: whether it changed since the last save snapshot, the
// load on the worker and the save (snapshot on the main thread, encryption and write on the
// worker).
class DataStore {
 public:
  using LoadCallback = std::function<void(std::optional<ActionException> error, std::shared_ptr<UserData> data)>;
  using SaveCallback = std::function<void(std::optional<ActionException> error)>;
  // Runs an action on the background worker, in order, one at a time.
  using WorkerPost = std::function<void(std::function<void()> action)>;

  static DataStore& Instance();

  void Initialize() {}
  void ResetOnContentChanged() {}

  // Takes the save key from the app configuration and the worker to write on; without a
  // worker the write runs at once. Main thread, before the first load or save.
  void Configure(WorkerPost postToWorker);

  // Written by every record write on the main thread and by the worker's load.
  bool IsDirty() const { return _isDirty.load(std::memory_order_acquire); }
  void SetIsDirty(bool dirty) { _isDirty.store(dirty, std::memory_order_release); }
  static void MarkDirty() { Instance().SetIsDirty(true); }

  // On the worker: reads, decrypts and parses the save; calls back there with the player data,
  // or with none (and an error, except for a file that holds no text) to start a new player.
  void LoadAsync(const LoadCallback& onComplete);
  // On the main thread: when dirty, takes the JSON snapshot, clears the flag and has the worker
  // encrypt and write it. A failed write marks the data dirty again so the next request retries.
  void Save(UserData* record, const SaveCallback& onComplete = {});

  // The save text of the file and the cloud copy (Base64 of AES of the JSON); none with a log
  // line when the key is unusable.
  std::optional<std::string> ToSaveText(UserData& record) const;
  // The player data of a save text; none with the error when it cannot be read.
  std::shared_ptr<UserData> FromSaveText(const std::string& saveText, ActionException& error) const;

  LocalStoreService& LocalStore() { return *_localStoreService; }

 private:
  DataStore();

  std::atomic<bool> _isDirty{false};
  bool _isInitialized = false;
  WorkerPost _postToWorker;
  std::unique_ptr<LocalStoreService> _localStoreService;
};

}  // namespace game
