#include "game/online/analytics/KoEventApiOperation.h"

#include "engine/core/StringFormat.h"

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

std::string KoEventApiOperation::ToString() const { return engine::Format("[{0}]:{1}", method, Uri()); }

}  // namespace game::KoEventSystem
