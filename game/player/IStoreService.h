#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/player/ActionException.h"

namespace game {

// Where the save text lives.
class IStoreService {
 public:
  using LoadCallback = std::function<void(std::optional<ActionException> error, std::optional<std::string> text)>;
  using SaveCallback = std::function<void(std::optional<ActionException> error)>;

  virtual ~IStoreService() = default;
  // The decrypted JSON text, or an error.
  virtual void Load(const LoadCallback& onComplete) = 0;
  // Encrypts and writes the JSON text; no error on success.
  virtual void Save(const std::string& text, const SaveCallback& onComplete) = 0;
};

}  // namespace game
