#include "game/online/analytics/KoEventApiOperation.h"

namespace game::KoEventSystem {
namespace {

std::string& Host() {
  static std::string host;
  return host;
}

}  // namespace

void KoEventApiOperation::ConfigHost(std::string host) { Host() = std::move(host); }

const std::string& KoEventApiOperation::host() { return Host(); }

std::string KoEventApiOperation::Uri() const { return host() + "/v2" + route; }

}  // namespace game::KoEventSystem
