/*
 * Moves the player data between its record tree and the save text. Loading parses the text that
 * the local store delivers; saving takes a JSON snapshot on the calling thread and passes the
 * write to the worker, if there is one. The dirty flag links both: record changes set it, and Save
 * clears it.
 */
#include "game/player/DataStore.h"

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "game/core/AppConfig.h"
#include "game/core/Extensions.h"
#include "game/player/UserData.h"

namespace game {
namespace {

// Parses the JSON text into new player data; none with the error's message when it does not fit.
std::shared_ptr<UserData> Parse(const std::string& text, std::string& error) {
  auto data = std::make_shared<UserData>();
  if (!UserData::Schema().FromText(text, *data, error)) {
    return nullptr;
  }
  return data;
}

}  // namespace

DataStore& DataStore::Instance() {
  static DataStore store;
  return store;
}

DataStore::DataStore()
    : _isInitialized(true),
      _localStoreService(std::make_unique<LocalStoreService>(engine::DataFolder::File(LocalStoreService::FileName))) {}

// Replaces the service built by the constructor, so a reference obtained earlier from LocalStore()
// is no longer valid.
void DataStore::Configure(WorkerPost postToWorker) {
  Extensions::SetSaveKey(AppConfig::Model().SaveKey);
  _postToWorker = std::move(postToWorker);
  _localStoreService = std::make_unique<LocalStoreService>(engine::DataFolder::File(LocalStoreService::FileName));
}

void DataStore::LoadAsync(const LoadCallback& onComplete) {
  if (!onComplete) {
    return;
  }
  std::optional<ActionException> loadError;
  std::optional<std::string> text;
  // The lambda fills locals that are read right below, so Load has to call back before it returns.
  _localStoreService->Load([&](std::optional<ActionException> error, std::optional<std::string> loaded) {
    loadError = std::move(error);
    text = std::move(loaded);
  });
  // Missing text and empty text both report neither error nor data, but only the empty one marks
  // the file unreadable.
  if (loadError || !text || text->empty()) {
    if (!loadError && text) {
      _localStoreService->MarkUnreadable();  // a file that holds no save
    }
    onComplete(std::move(loadError), nullptr);
    return;
  }
  std::string message;
  std::shared_ptr<UserData> data = Parse(*text, message);
  if (!data) {
    _localStoreService->MarkUnreadable();
    engine::Log::Error("[DataStore] cannot parse the save: " + message);
    onComplete(ActionException{ActionException::LOAD_DATA_ERROR, message}, nullptr);
    return;
  }
  onComplete(std::nullopt, std::move(data));
}

void DataStore::Save(UserData* record, const SaveCallback& onComplete) {
  if (!IsDirty()) {
    return;
  }
  const auto refuse = [&](const char* message) {
    engine::Log::Error(std::string("[DataStore] ") + message);
    if (onComplete) {
      onComplete(ActionException{ActionException::SAVE_DATA_ERROR, message});
    }
  };
  // Both refusals return before the flag is cleared, so the data stays dirty for a later request.
  if (record == nullptr) {
    refuse("Cannot save null T here!");
    return;
  }
  std::string snapshot = UserData::Schema().ToText(*record);
  if (snapshot.empty()) {
    refuse("Cannot save empty JsonT here!");
    return;
  }
  // Cleared before the write is handed over; clearing later could wipe the mark set by a failed
  // write or by a change made after the snapshot.
  SetIsDirty(false);
  // Holds its own snapshot and callback, since it may run after Save has returned.
  auto write = [this, snapshot = std::move(snapshot), onComplete] {
    _localStoreService->Save(snapshot, [this, &onComplete](std::optional<ActionException> error) {
      if (error) {
        SetIsDirty(true);  // the next save request writes the whole tree again
      }
      if (onComplete) {
        onComplete(std::move(error));
      }
    });
  };
  if (_postToWorker) {
    _postToWorker(std::move(write));
  } else {
    write();
  }
}

std::optional<std::string> DataStore::ToSaveText(UserData& record) const {
  engine::CryptoResult cipher = Extensions::EncryptWithAES(UserData::Schema().ToText(record));
  if (!cipher) {
    engine::Log::Error("[DataStore] cannot build the save text: " + cipher.error);
    return std::nullopt;
  }
  return std::move(cipher.value);
}

std::shared_ptr<UserData> DataStore::FromSaveText(const std::string& saveText, ActionException& error) const {
  const engine::CryptoResult plain = Extensions::DecryptWithAES(saveText);
  // Filled in ahead for both failures: Parse puts its own message over this one, and success
  // resets the code to 0.
  error = ActionException{ActionException::LOAD_DATA_ERROR, plain.error};
  if (!plain) {
    return nullptr;
  }
  std::shared_ptr<UserData> data = Parse(plain.value, error.Message);
  if (data) {
    error = ActionException{};
  }
  return data;
}

}  // namespace game
