#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "game/app/LifecycleHooks.h"
#include "game/core/MonoSingleton.h"

namespace game {

class AccountChannel;
class BasicBackgroundWorker;
class DataManagerEconomyConfig;
class DataManagerPlayerConfig;
class FeedbackChannel;
class ObjectPool;
class TimerService;
class UserData;
struct LoginAPOutput;

// Holds the game's lifecycle: the start-up in its fixed order, the save and upload cadences,
// pause and resume with the validity window, the soft restart, the town switches and the
// season move. Lives on the loading scene's object, kept across scene loads, for the whole
// process. Main thread, but for the worker's load and save of the player data.
class GameManager : public MonoSingleton<GameManager> {
 public:
  static constexpr const char* MainSceneName = "MainScene";
  static constexpr const char* LoadingSceneName = "LoadingScene";
  static constexpr const char* TransitionSceneName = "TransitionScene";
  static constexpr int TargetFrameRate = 30;
  // Seconds between two local save requests and between two cloud upload requests.
  static constexpr float SaveLocalInterval = 3.0f;
  static constexpr float SaveRemoteInterval = 90.0f;

  // One service start of the fixed start order.
  struct StartupStep {
    const char* name;
    std::function<void(GameManager&)> start;
  };

  engine::Event<bool> onApplicationPause;
  engine::Event<bool> onLoadingResponse;
  engine::Event<> onTransitionComplete;
  engine::Event<> onAppUpgradeResponse;

  GameManager();
  ~GameManager() override;

  // The player data: none until its load completes (the worker stores it, then the flag).
  game::UserData* UserData() const {
    return _finishedLoadUserData.load(std::memory_order_acquire) ? _userData.get() : nullptr;
  }
  TimerService& Timer() const { return *_timer; }
  bool IsInitialized() const { return _isInitialized; }
  bool InRestartGame() const { return _inRestartGame; }
  bool FinishedLogin() const { return _finishedLogin; }

  void Login();
  void SaveUserData();
  engine::Routine EnterActivity(int eventId);
  engine::Routine EnterMainGame();
  void EnterNextSeason();
  void SimulationEnterSeason(int seasonIndex);
  engine::Routine RestartGame();
  engine::Routine LoadSceneAdditive(std::string sceneName);
  engine::Routine AfterMainSceneLoaded();

  // [Start-up sub-steps]
  void APIConfig();
  void HandleDebugMode(bool remoteDebugScene);
  void StartupTracker();
  engine::Routine SetupGame();
  void StartupManagers();
  // The remote configuration's consumables registered with the store.
  void InitializeIap();

  // The service starts in their fixed order; a service that lands takes its slot here.
  static const std::vector<StartupStep>& StartupOrder();
  static LifecycleHooks& Hooks();
  // Whether the backend's debug switch may turn debug mode on in this build.
  static bool DebugToolsAllowed();
  // The log filter of the debug switch: every message in debug mode, else warnings and errors.
  static void ApplyLogFilter();
  // Adds delta to the accumulated time; true once it reaches the interval, which is then taken
  // off (the remainder is kept). One true per call, however large delta is.
  static bool AdvanceCadence(float& accumulated, float delta, float interval);
  // Builders of the loading, main and transition scenes.
  static void RegisterScenes();

  // Runs the worker's queue to its end and stops it: the process's last save is written.
  void FinishBackgroundWork();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  void OnLoginSuccess(const LoginAPOutput& output);
  void LoadUserDataOnWorker();
  void StartGame();
  void InstallPlayerHooks();
  // The settings dialogs' channels to the account and feedback services.
  void InstallSettingsChannels();
  // The screens of the new town, the transition screen's finish, the transition scene gone.
  engine::Routine FinishTownSwitch();

  std::shared_ptr<game::UserData> _userData;
  std::unique_ptr<DataManagerPlayerConfig> _playerConfig;
  std::unique_ptr<DataManagerEconomyConfig> _economyConfig;
  bool _isInitialized = false;
  float _saveLocalIntervalTime = 0.0f;
  float _saveRemoteIntervalTime = 0.0f;
  bool _finishedLogin = false;
  std::atomic<bool> _finishedLoadUserData{false};
  bool _inRestartGame = false;
  bool _isRunningCopy = false;
  engine::Ref<TimerService> _timer;
  engine::Ref<ObjectPool> _objectPool;
  std::unique_ptr<AccountChannel> _accountChannel;
  std::unique_ptr<FeedbackChannel> _feedbackChannel;
  // Last, so it finishes its queue while the rest is still there.
  std::unique_ptr<BasicBackgroundWorker> _backgroundWorker;
};

}  // namespace game
