/*
 * Translates network values to names and back through one table that both enumerations share. A
 * value's number is its index in the table, so ToName is a plain lookup and parsing is a search
 * through the same entries. Analytics values are matched by name instead of number, so that
 * enumeration may be ordered differently.
 */
#include "game/ads/config/LumoAdNetworkName.h"

#include <array>
#include <cctype>
#include <cstddef>

namespace game {
namespace {

// The order must match both enumerations: value 7 is fb_an and entry 7 is "fb_an". A network added
// to them needs its name at the same position.
constexpr std::array<std::string_view, 11> NetworkNames = {
    "vungle", "applovin", "adcolony", "ironsource", "fyber", "unity", "admob", "fb_an", "chartboost", "bytedance_union", "count"};

std::string_view NameAt(int index) {
  // A value outside the table gives an empty name. The negative case is tested first because the
  // cast would turn it into a huge index.
  return index >= 0 && static_cast<std::size_t>(index) < NetworkNames.size() ? NetworkNames[static_cast<std::size_t>(index)]
                                                                              : std::string_view();
}

bool SameName(std::string_view a, std::string_view b, NameCase match) {
  if (a.size() != b.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.size(); ++i) {
    // std::tolower is undefined for negative values other than EOF, which a plain char may hold,
    // hence the unsigned bytes.
    const auto ca = static_cast<unsigned char>(a[i]);
    const auto cb = static_cast<unsigned char>(b[i]);
    if (match == NameCase::Exact ? ca != cb : std::tolower(ca) != std::tolower(cb)) {
      return false;
    }
  }
  return true;
}

template <class Network>
std::optional<Network> Parse(std::string_view name, NameCase match) {
  for (std::size_t i = 0; i < NetworkNames.size(); ++i) {
    if (SameName(NetworkNames[i], name, match)) {
      // The text "count" matches too, so a caller that needs a real network must reject that value
      // itself.
      return static_cast<Network>(i);
    }
  }
  return std::nullopt;
}

KoEventSystem::KoEventAdPlatformEnum KoPlatformNamed(std::string_view name) {
  using KoEventSystem::KoEventAdPlatformEnum;
  for (int i = 0; i < static_cast<int>(KoEventAdPlatformEnum::count); ++i) {
    if (ToName(static_cast<KoEventAdPlatformEnum>(i)) == name) {
      return static_cast<KoEventAdPlatformEnum>(i);
    }
  }
  return KoEventAdPlatformEnum::count;
}

}  // namespace

std::string_view ToName(LumoVideoAdType network) { return NameAt(static_cast<int>(network)); }
std::string_view ToName(JxInterstitialAdPlatform network) { return NameAt(static_cast<int>(network)); }

std::optional<LumoVideoAdType> ParseLumoVideoAdType(std::string_view name, NameCase match) {
  return Parse<LumoVideoAdType>(name, match);
}
std::optional<JxInterstitialAdPlatform> ParseJxInterstitialAdPlatform(std::string_view name, NameCase match) {
  return Parse<JxInterstitialAdPlatform>(name, match);
}

KoEventSystem::KoEventAdPlatformEnum ToKoPlatform(LumoVideoAdType network) { return KoPlatformNamed(ToName(network)); }
KoEventSystem::KoEventAdPlatformEnum ToKoPlatform(JxInterstitialAdPlatform network) {
  return KoPlatformNamed(ToName(network));
}

}  // namespace game
