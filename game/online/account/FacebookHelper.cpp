/*
 * Wraps the social SDK's singleton in static calls that first check whether it is initialised.
 * Login and the friends fetch answer through callbacks, which stay silent on cancellation or
 * error. The profile picture address is built from a base that has to be set beforehand.
 */
#include "game/online/account/FacebookHelper.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "platform/social/SocialLogin.h"

namespace game {

namespace {

// Percent-encodes each byte outside the unreserved set: "a b" becomes "a%20b". The loop variable
// is unsigned so that bytes above 127 give two hex digits; as negative values they would widen and
// not fit.
std::string EscapeForPath(const std::string& text) {
  std::string escaped;
  for (const unsigned char c : text) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
        c == '.' || c == '~') {
      escaped += static_cast<char>(c);
    } else {
      // Room for the percent sign, two digits and the terminating zero.
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      escaped += hex;
    }
  }
  return escaped;
}

}  // namespace

void FacebookHelper::Initialize() {
  platform::SocialLogin& sdk = platform::SocialLogin::Instance();
  if (!sdk.IsInitialized()) {
    sdk.Initialize(nullptr);
  }
}

bool FacebookHelper::IsInitialized() { return platform::SocialLogin::Instance().IsInitialized(); }

bool FacebookHelper::IsLogged() { return IsInitialized() && platform::SocialLogin::Instance().IsLoggedIn(); }

std::optional<std::string> FacebookHelper::CurrentAccessToken() {
  return platform::SocialLogin::Instance().CurrentAccessToken();
}

void FacebookHelper::Login(std::function<void(const std::string& token)> onFBLogged) {
  if (!IsInitialized()) {
    return;
  }
  platform::SocialLogin::Instance().LogIn(
      {"public_profile", "email", "user_friends"}, [onFBLogged = std::move(onFBLogged)](bool loggedIn) {
        if (!loggedIn) {
          engine::Log::Info("User cancelled login");
          return;
        }
        if (onFBLogged) {
          // A login without a current token passes an empty string, so the receiver must expect
          // one.
          onFBLogged(CurrentAccessToken().value_or(""));
        }
      });
}

bool FacebookHelper::Logout() {
  if (!IsInitialized()) {
    return false;
  }
  platform::SocialLogin::Instance().LogOut();
  return true;
}

void FacebookHelper::FetchFriendsList(std::function<void(int count)> onCount) {
  if (!IsInitialized()) {
    return;
  }
  platform::SocialLogin::Instance().FetchFriends(
      [onCount = std::move(onCount)](const std::vector<platform::SocialLogin::Friend>& friends,
                                     const std::string& error) {
        // The callback is skipped, so a caller that stores the count keeps its previous value.
        if (!error.empty()) {
          return;
        }
        // Names and ids stay out of the log.
        engine::Log::Info("【facebook】FetchFriendsList: " + std::to_string(friends.size()) + " friends");
        if (onCount) {
          onCount(static_cast<int>(friends.size()));
        }
      });
}

// A function-local static shared by the setter and the address builder; it is empty until set.
std::string& FacebookHelper::GraphBase() {
  static std::string base;
  return base;
}

// Id "42" gives the base followed by "/42/picture?type=large".
std::string FacebookHelper::GetProfilePictureUrl(const std::string& socialId) {
  return GraphBase() + "/" + EscapeForPath(socialId) + "/picture?type=large";
}

}  // namespace game
