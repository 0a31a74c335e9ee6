/*
 * Binds the shared ad templates to rewarded video at compile time: LumoAdMediationCore and
 * LumoAdWorkDispatcher take the struct as their Format argument and use its static members, so no
 * object of it is needed. Some members read the configuration model, others pass load and play
 * calls to a network's LumoAdTurk or a failure to the delegate. The references it returns point
 * into the model passed in, which must outlive them.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/ads/adapters/IVnRewardVideoManager.h"
#include "game/ads/adapters/LumoAdTurk.h"
#include "game/ads/config/LumoAdNetworkName.h"
#include "game/ads/config/LumoVideoInitializationModel.h"
#include "game/ads/foundation/LumoAdDebug.h"
#include "game/online/analytics/KoAdFormatNameEnum.h"

namespace game {

// What the shared bookkeeping and work dispatcher need to know of the rewarded-video format.
struct LumoVideoFormat {
  using Network = LumoVideoAdType;
  using Model = LumoVideoInitializationModel;
  using SDKModels = LumoVideoInitializationSDKModels;
  using Settings = LumoVideoInitializationSDK;
  using PlacementModel = LumoVideoPlacementModel;
  using Unit = LumoVideoPlacementIdModel;
  using Delegate = IVnRewardVideoManager;

  // Seconds between cap resets until the configuration gives another interval.
  static constexpr double DefaultCapResetInterval = 1800;
  static constexpr std::string_view Noun = "video";
  // The work dispatcher logs it through LogStrategyError, which gives the line
  // "【LumoAdLog:VideoStrategy】:No Video Config".
  static constexpr std::string_view NoConfigMessage = "No Video Config";
  static constexpr KoEventSystem::KoAdFormatNameEnum AnalyticsFormat = KoEventSystem::KoAdFormatNameEnum::video;

  static void LogStrategyError(std::string_view message) { LumoAdDebug::LogVideoStrategyError(message); }
  // Letter case counts here, and a key that names no network gives nullopt instead of a default.
  static std::optional<Network> NetworkNamed(std::string_view key) { return ParseLumoVideoAdType(key, NameCase::Exact); }

  static const std::vector<PlacementModel>& Placements(const Model& model) { return model.placementModels; }
  static const SDKModels& SDKs(const Model& model) { return model.SDKs; }
  static std::int32_t CapResetInterval(const Model& model) { return model.management_config.cap_reset_interval; }
  // A pointer, unlike the accessors around it, so a caller has to allow for a network without
  // settings.
  static const Settings* SettingsOf(const SDKModels& sdks, Network network) { return sdks.GetSDKConfig(network); }
  static const std::string& Key(const PlacementModel& placement) { return placement.placementKey; }
  static const std::vector<Unit>& Units(const PlacementModel& placement) { return placement.placementIdModels; }
  static Network NetworkOf(const Unit& unit) { return unit.platform; }
  static const std::string& IdOf(const Unit& unit) { return unit.placementId; }
  static std::int32_t CapOf(const Unit& unit) { return unit.cap; }

  static void Init(LumoAdTurk& turk, Delegate& delegate, const Settings& settings, const std::vector<std::string>& ids) {
    // Set before InitVideo so that a callback made during initialisation already has a receiver.
    // Only the address is passed, so the delegate has to live as long as the turk may report.
    turk.SetVideoDelegate(&delegate);
    turk.InitVideo(settings, ids);
  }
  static bool CanLoad(LumoAdTurk& turk, const std::string& id) { return turk.CanExplicitLoadVideo(id); }
  static void Load(LumoAdTurk& turk, const std::string& id) { turk.LoadVideo(id); }
  static bool CanPlay(LumoAdTurk& turk, const std::string& id) { return turk.CanPlayVideo(id); }
  static void Play(LumoAdTurk& turk, const std::string& id) { turk.PlayVideo(id); }
  // The dispatcher uses this for a load that timed out, so the delegate hears of it like a failure
  // reported by the network.
  static void ReportLoadFailed(Delegate& delegate, Network network, const std::string& id, const std::string& error) {
    delegate.videoDidLoadFailed(network, id, error);
  }
};

}  // namespace game
