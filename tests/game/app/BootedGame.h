#pragma once

// The whole game in this process, headless with a manual device clock, signed in against the
// devserver on loopback: the loading scene loaded and frames stepped until a condition holds.

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/DeviceClock.h"
#include "engine/app/ManualClock.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "game/core/AppConfig.h"
#include "game/app/GameManager.h"
#include "game/core/SingletonRegistry.h"
#include "game/player/UserData.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/game/online/backend/BackendTestSetup.h"
#include "tests/tools/devserver/DevServerProcess.h"
#include "tests/tools/devserver/DevServerConfigFile.h"

namespace tests {

class BootedGame {
 public:
  // A non-empty minimum version switches the backend's update rule on with it.
  explicit BootedGame(const std::string& minAppVersion = {})
      : BootedGame([&](const std::filesystem::path& folder) {
          return minAppVersion.empty() ? std::string() : WriteGatedDevServerConfig(folder, minAppVersion);
        }) {}

  // A devserver with the configuration written into the given folder, and these arguments.
  explicit BootedGame(const std::function<std::string(const std::filesystem::path&)>& writeConfig,
                      std::vector<std::string> serverArguments = {}) {
    engine::Application::ResetForTests();
    server_ = std::make_unique<DevServerProcess>((databaseFolder_ / "devserver.sqlite").string(),
                                                 writeConfig(configFolder_.path()), std::move(serverArguments));
    setup_ = std::make_unique<BackendTestSetup>(server_->Domain());
    PointAt(server_->Domain());
    game::GameManager::RegisterScenes();
    // The worker logs too (a new player's load), so the lines are kept under a lock.
    engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
      if (level >= engine::LogLevel::Warning) {
        std::lock_guard lock(warningsMutex_);
        warnings_.emplace_back(line);
      }
    });
  }

  ~BootedGame() {
    engine::Application::ResetForTests();
    engine::Log::SetSink(nullptr);
    engine::Log::SetFilter(filter_);
    game::AppConfig::Override("DevDomain", devDomain_);
    game::AppConfig::Override("ProductionDomain", productionDomain_);
    game::UserData::Services() = {};
    game::GameManager::Hooks() = {};
    setup_.reset();
    game::SingletonRegistry::ResetAllForTests();
  }

  void Start() { engine::SceneManager::LoadScene(game::GameManager::LoadingSceneName); }

  // Frames with real-time pumping: the replies come over loopback sockets.
  static bool StepUntil(const std::function<bool()>& done) {
    return BackendTestSetup::PumpUntil(done, [] { engine::Application::StepFrame(); });
  }
  static void StepFrames(int count) { engine::Application::RunFrames(count); }
  // Runs the routine on the game manager to its end (true) or gives up (false).
  static bool Await(engine::Routine routine) {
    bool done = false;
    auto run = [&](engine::Routine inner) -> engine::Routine {
      co_await std::move(inner);
      done = true;
    };
    Manager().StartRoutine(run(std::move(routine)));
    return StepUntil([&] { return done; });
  }

  static game::GameManager& Manager() { return game::GameManager::Instance(); }
  static bool SceneLoaded(const char* name) { return static_cast<bool>(engine::SceneManager::GetSceneByName(name)); }
  static bool MainSceneReady() {
    return SceneLoaded(game::GameManager::MainSceneName) && !SceneLoaded(game::GameManager::LoadingSceneName);
  }
  bool Boot() {
    Start();
    return StepUntil(MainSceneReady);
  }
  static engine::ManualClock& Clock() { return dynamic_cast<engine::ManualClock&>(*engine::DeviceClock::Current()); }

  bool Logged(const std::string& text) const {
    std::lock_guard lock(warningsMutex_);
    for (const auto& line : warnings_) {
      if (line.find(text) != std::string::npos) {
        return true;
      }
    }
    return false;
  }

  DevServerProcess& Server() { return *server_; }
  // Points the game's backend settings at another domain (a restarted server's new port).
  static void PointAt(const std::string& domain) {
    game::AppConfig::Override("DevDomain", domain);
    game::AppConfig::Override("ProductionDomain", domain);
    game::LumoAPIBaseHelper::ConfigAPIBaseInfo({domain, domain, game::AppConfig::ClientName()});
  }


 private:
  mutable std::mutex warningsMutex_;
  std::vector<std::string> warnings_;
  engine::LogLevel filter_ = engine::Log::Filter();
  std::string devDomain_ = game::AppConfig::DevDomain();
  std::string productionDomain_ = game::AppConfig::ProductionDomain();
  TempFolder databaseFolder_;
  TempFolder configFolder_;
  std::unique_ptr<DevServerProcess> server_;
  std::unique_ptr<BackendTestSetup> setup_;
};

}  // namespace tests
