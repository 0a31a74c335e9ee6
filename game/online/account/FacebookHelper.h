#pragma once

#include <string>

namespace game {

// The social network's side of the game: profile pictures come from its graph address.
class FacebookHelper {
 public:
  // The graph address; the boot points it at the backend's social stand-in.
  static void SetGraphBaseAddress(std::string address) { GraphBase() = std::move(address); }
  // The large profile picture of a social id, the id escaped for the address.
  static std::string GetProfilePictureUrl(const std::string& socialId);

 private:
  static std::string& GraphBase();
};

}  // namespace game
