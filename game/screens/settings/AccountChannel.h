#pragma once

#include "engine/core/Event.h"

namespace game {

// What the settings dialog asks of the account service: the Facebook binding, logging in and
// out, and the binding's changes. The start-up installs the service's; without one the
// account buttons log in nowhere.
class AccountChannel {
 public:
  virtual ~AccountChannel() = default;

  virtual bool HasBindFbAccount() = 0;
  virtual void LoginViaFacebook() = 0;
  virtual void LogoutFacebook() = 0;
  // Raised with whether an account is bound now.
  engine::Event<bool> OnFbBindedStateUpdate;

  static AccountChannel* Current();
  static void Install(AccountChannel* channel);
};

}  // namespace game
