#pragma once

#include "engine/core/Event.h"
#include "game/screens/settings/AccountChannel.h"

namespace game {

// The settings dialog's account channel over the game's account service, raising its binding
// changes for as long as the channel lives.
class SnsAccountChannel : public AccountChannel {
 public:
  SnsAccountChannel();
  ~SnsAccountChannel() override;
  SnsAccountChannel(const SnsAccountChannel&) = delete;
  SnsAccountChannel& operator=(const SnsAccountChannel&) = delete;

  bool HasBindFbAccount() override;
  void LoginViaFacebook() override;
  void LogoutFacebook() override;

 private:
  engine::Event<bool>::Token _bindToken = 0;
};

}  // namespace game
