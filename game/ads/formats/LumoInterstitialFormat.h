/*
 * Describes the interstitial format to shared code through type aliases, constants and static
 * functions, and holds no state. One group of functions reads the configuration model, the other
 * drives a network adapter and its delegate. Code written against these names needs to know
 * neither the interstitial field names nor the adapter's interstitial methods.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/ads/adapters/IJxInterstitialAdDelegate.h"
#include "game/ads/adapters/LumoAdTurk.h"
#include "game/ads/config/LumoAdNetworkName.h"
#include "game/ads/config/LumoInterstitialInitializationModel.h"
#include "game/ads/foundation/LumoAdDebug.h"
#include "game/online/analytics/KoAdFormatNameEnum.h"

namespace game {

// What the shared bookkeeping and work dispatcher need to know of the interstitial format.
struct LumoInterstitialFormat {
  using Network = JxInterstitialAdPlatform;
  using Model = LumoInterstitialInitializationModel;
  using SDKModels = LumoInterstitialSDKConfigModel;
  using Settings = LumoInterstitialSinglePlatformSDKConfigModel;
  using PlacementModel = JxInterstitialPlacementModel;
  using Unit = JxInterstitialPlacementIdModel;
  using Delegate = IJxInterstitialAdDelegate;

  // Seconds between cap resets until the configuration gives another interval.
  static constexpr double DefaultCapResetInterval = 1200;
  static constexpr std::string_view Noun = "intertitial";
  static constexpr std::string_view NoConfigMessage = "No Interstitial Config";
  static constexpr KoEventSystem::KoAdFormatNameEnum AnalyticsFormat = KoEventSystem::KoAdFormatNameEnum::interstitials;

  static void LogStrategyError(std::string_view message) { LumoAdDebug::LogInterstitialStrategyError(message); }
  // The key must match in exact case; a name that is not recognised is expected to come back as an
  // empty optional.
  static std::optional<Network> NetworkNamed(std::string_view key) { return ParseJxInterstitialAdPlatform(key, NameCase::Exact); }

  // The accessors that return references point into the object passed in, so that object must
  // outlive their use.
  static const std::vector<PlacementModel>& Placements(const Model& model) { return model.placementModels; }
  static const SDKModels& SDKs(const Model& model) { return model.SDKs; }
  // Gives the configured number unchanged, 0 included; DefaultCapResetInterval is not applied
  // here.
  static std::int32_t CapResetInterval(const Model& model) { return model.management_config.cap_reset_interval; }
  static const Settings* SettingsOf(const SDKModels& sdks, Network network) { return sdks.GetSDKConfig(network); }
  // The interstitial fields are spelled PlacementKey and PlacementIdsArray where the video model
  // has placementKey and placementIdModels; these accessors keep that difference away from shared
  // code.
  static const std::string& Key(const PlacementModel& placement) { return placement.PlacementKey; }
  static const std::vector<Unit>& Units(const PlacementModel& placement) { return placement.PlacementIdsArray; }
  static Network NetworkOf(const Unit& unit) { return unit.Platform; }
  static const std::string& IdOf(const Unit& unit) { return unit.PlacementId; }
  static std::int32_t CapOf(const Unit& unit) { return unit.Cap; }

  static void Init(LumoAdTurk& turk, Delegate& delegate, const Settings& settings, const std::vector<std::string>& ids) {
    // The delegate is set before initialisation, so a report raised while the network starts up
    // already has a receiver. It is passed by address and stays owned by the caller.
    turk.SetInterstitialDelegate(&delegate);
    turk.InitInterstitial(settings, ids);
  }
  // Permission to load and permission to show are separate questions to the adapter: this one
  // belongs before Load, CanPlay before Play.
  static bool CanLoad(LumoAdTurk& turk, const std::string& id) { return turk.CanExplicitLoadInterstitial(id); }
  static void Load(LumoAdTurk& turk, const std::string& id) { turk.LoadInterstitial(id); }
  static bool CanPlay(LumoAdTurk& turk, const std::string& id) { return turk.CanShowInterstitial(id); }
  static void Play(LumoAdTurk& turk, const std::string& id) { turk.ShowInterstitial(id); }
  // Needs no adapter: the caller can report a failed load itself, through the delegate's own
  // failure method.
  static void ReportLoadFailed(Delegate& delegate, Network network, const std::string& id, const std::string& error) {
    delegate.InterstitialAdFailToLoad(network, id, error);
  }
};

}  // namespace game
