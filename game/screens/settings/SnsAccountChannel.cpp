#include "game/screens/settings/SnsAccountChannel.h"

#include "game/online/account/SnsAccountService.h"

namespace game {

SnsAccountChannel::SnsAccountChannel() {
  _bindToken = SnsAccountService::Instance().OnFbBindedStateUpdate.Add([this](bool bound) { OnFbBindedStateUpdate.Invoke(bound); });
}

// The service a test reset made anew holds no such token, which removes nothing.
SnsAccountChannel::~SnsAccountChannel() { SnsAccountService::Instance().OnFbBindedStateUpdate.Remove(_bindToken); }

bool SnsAccountChannel::HasBindFbAccount() { return SnsAccountService::Instance().HasBindFbAccount(); }

void SnsAccountChannel::LoginViaFacebook() { SnsAccountService::Instance().LoginViaFacebook(); }

void SnsAccountChannel::LogoutFacebook() { SnsAccountService::Instance().LogoutFacebook(); }

}  // namespace game
