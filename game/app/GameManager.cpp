/*
 * Runs the game from its first scene to its end: it registers the templates and scenes, starts the
 * services, keeps the player data saved, and moves the player between the main town, the event
 * towns and a restart. OnCreate and OnStart prepare the clock, the hooks, the worker and the
 * store; SetupGame then waits for both the sign-in and the player data before StartGame builds the
 * configurations and runs the start-up steps in order. _isInitialized is set at the end of that
 * and gates the frame updates, the pause handling, the restart and the town switches.
 */
#include "game/app/GameManager.h"

#include <string_view>

#include "engine/app/Application.h"
#include "engine/app/Time.h"
#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"
#include "engine/json/JsonRecord.h"
#include "engine/scene/ObjectLifetime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneQueries.h"
#include "engine/tween/TweenManager.h"
#include "game/core/AppConfig.h"
#include "engine/templates/Templates.h"
#include "game/app/DialogTable.h"
#include "game/app/HudWiring.h"
#include "game/app/LaunchScreen.h"
#include "game/app/LaunchScreenView.h"
#include "game/guide/GuideService.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/UIConfigService.h"
#include "game/ui/UITemplates.h"
#include "game/ui/hud/CurrencyOffsetService.h"
#include "game/app/TransitionScreen.h"
#include "game/core/BasicBackgroundWorker.h"
#include "game/core/CalculateUtil.h"
#include "game/core/DataManager.h"
#include "game/player/DataManagerPlayerConfig.h"
#include "game/core/EventAssetService.h"
#include "game/core/FormatUtils.h"
#include "game/core/ObjectPool.h"
#include "game/core/SingletonRegistry.h"
#include "game/core/TaskManager.h"
#include "game/online/account/FacebookHelper.h"
#include "game/online/account/SnsAccountService.h"
#include "game/core/TimerService.h"
#include "game/core/DebugManager.h"
#include "game/map/MapHudHooks.h"
#include "game/map/MapTemplates.h"
#include "game/screens/deal/DealTemplates.h"
#include "game/screens/store/StoreTemplates.h"
#include "game/debug/ConsoleService.h"
#include "game/debug/EditorDebugHelper.h"
#include "game/debug/GMHelper.h"
#include "game/debug/GMMoudle.h"
#include "game/economy/BusinessService.h"
#include "game/economy/CharacterService.h"
#include "game/economy/DataManagerEconomyConfig.h"
#include "game/economy/EconomyContext.h"
#include "game/online/AppsFlyerDataManager.h"
#include "game/online/AppsFlyerTrackerCallbacks.h"
#include "game/online/TrackHelper.h"
#include "game/online/TrackService.h"
#include "game/online/backend/Client.h"
#include "game/online/backend/LoginAPI.h"
#include "game/online/backend/LumoAPIBaseHelper.h"
#include "game/online/backend/LumoConfigCache.h"
#include "game/online/backend/LumoDeviceCommonInfoFetcher.h"
#include "game/online/backend/LumoUserInfoCache.h"
#include "game/online/backend/NetworkError.h"
#include "game/online/backend/SyncTimeAPI.h"
#include "game/online/purchase/IAPHelper.h"
#include "game/player/DataStore.h"
#include "game/player/IPlayerConfig.h"
#include "game/player/UserData.h"
#include "game/screens/ads/AdsMediationService.h"
#include "game/screens/bonus/FreebonusFlow.h"
#include "game/screens/boss/BossFightFlow.h"
#include "game/screens/boss/NextSeasonDialog.h"
#include "game/screens/business/AutomatePurchaseDialog.h"
#include "game/screens/business/BusinessScreen.h"
#include "game/screens/business/NewBusinessDialog.h"
#include "game/screens/character/CharacterScreen.h"
#include "game/screens/character/NewCharacterDialog.h"
#include "game/screens/character/NotInMapUpgradeResultDialog.h"
#include "game/screens/event/EventHudFlow.h"
#include "game/screens/event/EventTownSwitch.h"
#include "game/screens/goal/GoalCompleteFlow.h"
#include "game/screens/goal/GoalDisplayFlow.h"
#include "game/screens/goal/NewGoalFlow.h"
#include "game/screens/leaderboard/FriendboardFlow.h"
#include "game/screens/offline/WelcomeBackFlow.h"
#include "game/screens/settings/FirstBindFlow.h"
#include "game/screens/settings/FeedbackServiceChannel.h"
#include "game/screens/settings/NotificationConfirmDialog.h"
#include "game/screens/settings/SaveConflictFlow.h"
#include "game/screens/settings/SnsAccountChannel.h"
#include "game/services/notification/NotificationService.h"
#include "game/services/AudioService.h"
#include "game/services/BossService.h"
#include "game/services/EventBus.h"
#include "game/services/GoalProgressReporter.h"
#include "game/services/GoalService.h"
#include "game/services/bonus/DoubleCashService.h"
#include "game/services/bonus/FreeBonusService.h"
#include "game/services/deal/SpecialDealService.h"
#include "game/services/shop/ShopService.h"
#include "game/services/trade/TradeService.h"
#include "game/services/cachetexture/CacheTextureService.h"
#include "game/services/event/EventService.h"
#include "game/services/feedback/FeedbackService.h"
#include "game/services/notification/GameNotificationService.h"
#include "game/services/reddot/RedNotificationService.h"
#include "platform/crashreport/CrashReportSdk.h"

namespace game {
namespace {

// Tween capacities of the start-up.
constexpr std::size_t kTweenCapacity = 100;
constexpr std::size_t kSequenceCapacity = 40;

// The game manager that runs; a second copy made by a restart's loading scene stands down.
engine::Ref<GameManager>& RunningManager() {
  static engine::Ref<GameManager> running;
  return running;
}

// Registered with SingletonRegistry in OnCreate, so the slot can be emptied along with the
// singletons and the next manager created can become the running one.
void ResetRunningManager() { RunningManager() = {}; }

// The remote switch of the debug scene.
bool RemoteDebugScene(const LumoRemoteConfig& remote) {
  // Each level of the remote configuration is optional and is tested before the next is read; a
  // missing section counts as the switch being off.
  return remote.misc_config && remote.misc_config->dev_config && remote.misc_config->dev_config->enable_debug_scene;
}

// True when the backend asks for a newer app than this one.
bool NeedsAppUpgrade(const LumoRemoteConfig& remote) {
  if (!remote.misc_config || !remote.misc_config->app_upgrade_config) {
    return false;
  }
  const AppUpgradeConfig& upgrade = *remote.misc_config->app_upgrade_config;
  if (!upgrade.enable || upgrade.min_app_version.empty()) {
    return false;
  }
  // A text that is no version cannot be compared, and taking it as a demand would stop the boot,
  // so it is logged and ignored.
  if (!CalculateUtil::IsVersionName(upgrade.min_app_version)) {
    engine::Log::Warning(engine::Format("[GameManager] ignoring the minimum app version \"{0}\": not a version",
                                        upgrade.min_app_version));
    return false;
  }
  // A negative result means this app is older. Version 1.4.0 against a minimum of 1.5.0 asks for
  // the upgrade; an equal version does not, as the test is below zero.
  return CalculateUtil::CompareVersionName(AppConfig::Model().AppVersion, upgrade.min_app_version) < 0;
}

// The main scene's screen manager, none while no main scene is loaded.
engine::Ref<ScreenManager> SceneScreens() { return engine::FindInScenes<ScreenManager>(); }

engine::Routine ScreensContentChange() {
  if (engine::Ref<ScreenManager> screens = SceneScreens()) {
    co_await screens->OnContentChange();
  }
}

// The save conflicts and the first binding the account service finds go to their flows on the
// root; a second root (a test's) takes them over.
void FollowAccountService(engine::SceneObject& root) {
  // The tokens live across calls, so each call first takes off what the last one added. Without
  // that, one conflict would reach the flows of the old root and the new.
  static engine::Event<>::Token firstBindToken = 0;
  static engine::Event<>::Token conflictToken = 0;
  SnsAccountService& account = SnsAccountService::Instance();
  account.OnFbFirstTimeBind.Remove(firstBindToken);
  account.OnUserDataConflict.Remove(conflictToken);
  if (engine::Ref<SaveConflictFlow> conflict = root.GetComponent<SaveConflictFlow>()) {
    conflict->recoverUserData = [](RecoverOption option) {
      // The cast goes by number between two separate enums, so the flow's RecoverOption and the
      // account service's must give the same choices the same values; reordering one of them alone
      // would recover the wrong save.
      SnsAccountService::Instance().RecoverUserData(static_cast<SnsAccountService::RecoverOption>(option));
    };
    conflictToken = account.OnUserDataConflict.Add([conflict](const UserSummaryData& local, const std::optional<UserSummaryData>& remote) {
      // The Ref is tested when the event fires, because the subscription stays with the service
      // and the flow may be gone with its scene by then.
      if (conflict) {
        conflict->OnUserDataConflict(local, remote);
      }
    });
  }
  if (engine::Ref<FirstBindFlow> firstBind = root.GetComponent<FirstBindFlow>()) {
    firstBindToken = account.OnFbFirstTimeBind.Add([firstBind] {
      if (firstBind) {
        firstBind->OnFbFirstTimeBind();
      }
    });
  }
}

// The dialogs the map's business places open, set up with their business.
void InstallMapBusinessDialogs() {
  // The map opens these dialogs through hooks and hands over a DialogBase, so each hook casts to
  // the dialog it knows. A dialog of another class is left as it is instead of being set up
  // wrongly.
  MapHudHooks& map = MapHudHooks::Current();
  map.SetUpAutomatePurchaseDialog = [](DialogBase& dialog, Business& business) {
    if (auto* automate = dynamic_cast<AutomatePurchaseDialog*>(&dialog)) {
      automate->StepUp(business);
    }
  };
  map.SetUpNewBusinessDialog = [](DialogBase& dialog, int businessId) {
    if (auto* unlocked = dynamic_cast<NewBusinessDialog*>(&dialog)) {
      unlocked->StepUp(businessId, InfluenceType::OneBusiness, {});
    }
  };
  map.SetUpNewCharacterDialog = [](DialogBase& dialog, Character& character) {
    if (auto* unlocked = dynamic_cast<NewCharacterDialog*>(&dialog)) {
      unlocked->Setup(character, {});
    }
  };
  map.SetUpNotInMapUpgradeResultDialog = [](DialogBase& dialog, const UpgradeBonusInfo& info, Character& character) {
    if (auto* result = dynamic_cast<NotInMapUpgradeResultDialog*>(&dialog)) {
      result->Setup(info, UpgradeableType::Character);
      result->SetCharacterInfo(&character);
    }
  };
}

void AddInterfaceFlows(engine::SceneObject& root) {
  root.AddComponent<WelcomeBackFlow>();
  root.AddComponent<BossFightFlow>();
  root.AddComponent<SaveConflictFlow>();
  root.AddComponent<FirstBindFlow>();
  root.AddComponent<FriendboardFlow>();
  root.AddComponent<EventHudFlow>();
  root.AddComponent<NewGoalFlow>();
  root.AddComponent<GoalCompleteFlow>();
  root.AddComponent<GoalDisplayFlow>();
  root.AddComponent<FreebonusFlow>();
  // Last, because it looks up SaveConflictFlow and FirstBindFlow on the root; called before they
  // are added it would find neither and subscribe to nothing.
  FollowAccountService(root);
}

// Calling an empty std::function throws std::bad_function_call, so a hook nobody has set is
// skipped.
void CallHook(const std::function<void()>& hook) {
  if (hook) {
    hook();
  }
}

}  // namespace

// [Scenes]

GameManager::GameManager() = default;
GameManager::~GameManager() = default;

void GameManager::RegisterScenes() {
  // Templates come before the scenes, whose builders instantiate them by path when a scene loads.
  UITemplates::Register();
  MapTemplates::Register();
  StoreTemplates::Register();
  DealTemplates::Register();
  DialogTable::Install();
  CharacterScreen::RegisterTemplates();
  BusinessScreen::RegisterTemplates();
  InstallMapBusinessDialogs();
  EditorDebugHelper::RegisterDebugScene();
  // The builder runs at each load of the scene, so the restart, which loads it again, makes a
  // second GameManager; OnCreate destroys that one and the new launch screen stays.
  engine::SceneManager::Register(LoadingSceneName, [](engine::Scene&) {
    engine::SceneObject::Create("GameManager")->AddComponent<GameManager>();
    engine::Ref<LaunchScreen> launch = engine::SceneObject::Create("LaunchScreen")->AddComponent<LaunchScreen>();
    if (engine::Ref<engine::SceneObject> view = engine::Templates::Instantiate(UITemplates::LoadingViewPath)) {
      launch->SetView(std::make_unique<LaunchScreenView>(view));
    }
  });
  // The interface root with its flows: the start-up and the town switches build its screens.
  engine::SceneManager::Register(MainSceneName, [](engine::Scene&) {
    if (engine::Ref<engine::SceneObject> root = engine::Templates::Instantiate(UITemplates::UIRootPath)) {
      AddInterfaceFlows(*root);
    }
  });
  engine::SceneManager::Register(TransitionSceneName, [](engine::Scene&) {
    engine::SceneObject::Create("TransitionScreen")->AddComponent<TransitionScreen>();
  });
}

LifecycleHooks& GameManager::Hooks() {
  static LifecycleHooks hooks;
  return hooks;
}

bool GameManager::DebugToolsAllowed() {
#ifdef NDEBUG
  // The setting has to be exactly "true"; "True" or "1" leaves the tools off in a build with
  // NDEBUG.
  return AppConfig::Model().AllowDebugTools == "true";
#else
  return true;
#endif
}

void GameManager::ApplyLogFilter() {
  engine::Log::SetFilter(DebugManager::Instance().IsDebug() ? engine::LogLevel::Debug : engine::LogLevel::Warning);
}

// Says when a repeating job is due and keeps the surplus, so the rhythm does not drift. With an
// interval of 5, 4.9 plus a frame of 0.25 gives 5.15: due, and 0.15 is carried over. One interval
// is taken per call, so a frame of 12 from zero is due now, leaves 7, and is due again on the next
// frame.
bool GameManager::AdvanceCadence(float& accumulated, float delta, float interval) {
  accumulated += delta;
  if (accumulated < interval) {
    return false;
  }
  accumulated -= interval;
  return true;
}

// [Creation and first frame]

void GameManager::OnCreate() {
  engine::Ref<GameManager>& running = RunningManager();
  if (running && running.Get() != this) {
    // Despite its name, the flag marks the copy that stands down. OnStart, OnUpdate,
    // OnApplicationPause and OnDestroy return at once when it is set, so the copy neither starts
    // services nor takes apart those of the running manager.
    _isRunningCopy = true;
    engine::Destroy(engine::Ref<engine::SceneObject>(&sceneObject()));
    return;
  }
  running = engine::Ref<GameManager>(this);
  SingletonRegistry::Add(&ResetRunningManager);
  engine::Application::SetTargetFrameRate(TargetFrameRate);
  // A debug switch left in the store (or edited into it) opens no tools where the build allows none.
  if (DebugManager::Instance().IsDebug() && !DebugToolsAllowed()) {
    HandleDebugMode(false);
  }
  ApplyLogFilter();
  APIConfig();
  // The manager is created in the loading scene, which SetupGame unloads at the end of the boot,
  // so it has to be kept across scene loads.
  engine::KeepAcrossSceneLoads(engine::Ref<engine::SceneObject>(&sceneObject()));
  _timer = sceneObject().AddComponent<TimerService>();
  sceneObject().AddComponent<GameNotificationService>();
  _objectPool = sceneObject().AddComponent<ObjectPool>();
  engine::Ref<EditorDebugHelper> debugHelper = sceneObject().AddComponent<EditorDebugHelper>();
  // The hooks below are stored outside the manager and can be called after it is gone, so they
  // hold this Ref and test it first.
  const engine::Ref<GameManager> self(this);
  NextSeasonDialog::EnterNextSeason() = [self] {
    if (self) {
      self->EnterNextSeason();
    }
  };
  GMHelper::Moves() = {[self] {
                         if (self) {
                           self->EnterNextSeason();
                         }
                       },
                       [self](int seasonIndex) {
                         if (self) {
                           self->SimulationEnterSeason(seasonIndex);
                         }
                       }};
  // The town switches of the event screens and the console run as started default-group tasks.
  EventTownSwitch::Hooks() = {[self](int theme) {
                                if (self) {
                                  TaskManager::CreateTask(self->EnterActivity(theme))->Start();
                                }
                              },
                              [self] {
                                if (self) {
                                  TaskManager::CreateTask(self->EnterMainGame())->Start();
                                }
                              }};
  // A fresh sign-in that only takes the debug switch of its answer; a failure changes nothing.
  GMCommand::GMMoudle::Slots& console = GMCommand::GMMoudle::Hooks();
  console.signIn = [self] {
    Client::Login(
        [self](const LoginAPOutput& output) {
          if (self) {
            self->HandleDebugMode(RemoteDebugScene(output.remote_config.value_or(LumoRemoteConfig{})));
          }
        },
        [](const NetworkError&) {});
  };
  onLoadingResponse.Add([debugHelper](bool success) {
    if (debugHelper) {
      debugHelper->OnLoadingComplete(success);
    }
  });
}

void GameManager::APIConfig() {
  // The domain is chosen once for all the addresses, and the Facebook helper gets it too, so
  // backend requests and Facebook calls follow the same dev-server switch.
  const std::string& domain = DebugManager::Instance().IsDevServer() ? AppConfig::DevDomain() : AppConfig::ProductionDomain();
  LumoAPIBaseHelper::ConfigAPIBaseInfo({domain, domain, AppConfig::ClientName()});
  FacebookHelper::SetGraphBaseAddress(domain);
  LumoAPIBaseHelper::app_version = AppConfig::Model().AppVersion;
}

void GameManager::OnStart() {
  if (_isRunningCopy) {
    return;
  }
  // Crash reporting comes up first, so a failure in a later step of the start can be reported.
  platform::CrashReportSdk& crashReport = platform::CrashReportSdk::Instance();
  crashReport.Init(AppConfig::Model().CrashReportAppId);
  crashReport.EnableUnhandledExceptionHandler();
  AppsFlyerTrackerCallbacks::StartTracker(AppsFlyerDataManager::Instance());
  StartupTracker();
  _backgroundWorker = std::make_unique<BasicBackgroundWorker>();
  DataStore& store = DataStore::Instance();
  // The lambda holds a bare pointer to the worker, so the store must not queue work once the
  // worker is destroyed: SaveUserData tests the worker first and OnDestroy takes the lambda out of
  // the store.
  store.Configure([worker = _backgroundWorker.get()](std::function<void()> action) {
    worker->EnqueueWork(std::move(action));
  });
  store.Initialize();
  InstallPlayerHooks();
  HudWiring::Install();
  InstallSettingsChannels();
  // Last, because the boot uses the worker, the store and the hooks set above; OnLoginSuccess, for
  // one, calls clearBoundAccount.
  StartRoutine(SetupGame());
}

void GameManager::StartupTracker() {
  DebugManager& debug = DebugManager::Instance();
  TrackService& track = TrackService::Instance();
  track.Setup({AppConfig::Model().BundleIdentifier, debug.IsDebug(), debug.IsDevServer()});
  track.OnConsoleLine.Add([](const std::string& line) { ConsoleService::Log(line); });
}

void GameManager::InstallPlayerHooks() {
  TimerService* timer = _timer.Get();
  timer->SetSyncRequest([](TimerService::SyncReply reply) {
    Client::SyncTime([reply](const SyncTimeAPIOutput& output) { reply(true, output.utc_time); },
                     [reply](const NetworkError&) { reply(false, 0); });
  });
  // The game clock hears of a pause first, before the services.
  onApplicationPause.Add([timerRef = _timer](bool paused) {
    if (timerRef) {
      timerRef->HandleApplicationPause(paused);
    }
  });
  PlayerServiceHooks& services = UserData::Services();
  services.utcNow = [timerRef = _timer] { return timerRef ? timerRef->UtcNow() : DateTime::FromUnixMilliseconds(FormatUtils::GetTimestamp()); };
  services.userId = [] { return LumoUserInfoCache::Instance().CurrentUser().user_id.value_or(""); };
  services.themeOfRecentlyEngagedEvent = [] {
    return static_cast<std::int32_t>(EventService::Instance().ThemeOfRecentlyEngagedEvent());
  };
  TimeLimitedLeaderBoard::SetAccessTokenSource([] { return SnsAccountService::Instance().FacebookAccessToken(); });
  Hooks().regularUploadUserData = [] { SnsAccountService::Instance().RegularUploadUserData(); };
  Hooks().clearBoundAccount = [] { SnsAccountService::Instance().SetHasBindFbAccount(false); };
  GameNotificationService::SetTimedEventSource([] {
    EventService& events = EventService::Instance();
    GameNotificationService::TimedEventNotice notice;
    notice.state = events.TimedEventState();
    if (const auto& event = events.TimedEvent()) {
      notice.startTime = FormatUtils::TimestampToDateTime(static_cast<double>(event->start_timestamp));
      notice.title = event->title.value_or("");
    }
    return notice;
  });
  const engine::Ref<GameManager> self(this);
  SnsAccountService::SetRestartSource([self] {
    if (self) {
      // Saved before the restart, which keeps the player data in memory and does not read it again
      // from the store.
      self->SaveUserData();
      self->StartRoutine(self->RestartGame());
    }
  });
  timer->SetLastActiveTimeHook([self](DateTime now) {
    if (self && self->UserData()) {
      self->UserData()->CurrentUserVariedData()->SetLastActiveTime(now);
    }
  });
  EventAssetService::Instance().SetContentThemeProvider([self] {
    return self && self->UserData() ? self->UserData()->CurrentContentTheme() : 0;
  });
}

void GameManager::InstallSettingsChannels() {
  // The manager owns the channels while the static slots hold bare pointers to them, which is why
  // OnDestroy empties the slots.
  _accountChannel = std::make_unique<SnsAccountChannel>();
  _feedbackChannel = std::make_unique<FeedbackServiceChannel>();
  AccountChannel::Install(_accountChannel.get());
  FeedbackChannel::Install(_feedbackChannel.get());
  NotificationConfirmDialog::requestPermission = [] { NotificationService::RequestPermission(); };
}

// [Start-up routine]

engine::Routine GameManager::SetupGame() {
  // The sign-in and the load of the player data are started without waiting, so they run alongside
  // the bundle load; they may finish in either order.
  Login();
  LoadUserDataOnWorker();
  co_await EventAssetService::Instance().LoadBundleAsync(EventAssetService::MainBundleName);
  DataManager& data = DataManager::Instance();
  data.LoadMoneyUnits();
  data.LoadAssets();
  // A wait that already holds costs no frame: each frame of the boot is a paced one.
  const auto signedInWithData = [this] { return _finishedLogin && _finishedLoadUserData.load(std::memory_order_acquire); };
  if (!signedInWithData()) {
    co_await engine::Until{signedInWithData};
  }
  // StartGame dereferences _userData, so it must stay behind the wait above.
  StartGame();
  engine::TweenManager::SetCapacity(kTweenCapacity, kSequenceCapacity);
  _objectPool->CreateStartupPools();
  const auto poolsCreated = [this] { return _objectPool->StartupPoolsCreated(); };
  if (!poolsCreated()) {
    co_await engine::Until{poolsCreated};
  }
  co_await LoadSceneAdditive(MainSceneName);
  co_await AfterMainSceneLoaded();
  GuideService::Instance().Initialize();
  engine::Log::Info("[GameManager] main scene ready");
  // Unloaded only now, so the launch screen is there until the rebuilt main screens and the guide
  // are in place.
  if (auto unload = engine::SceneManager::UnloadSceneAsync(LoadingSceneName)) {
    co_await unload;
  }
}

void GameManager::LoadUserDataOnWorker() {
  _backgroundWorker->EnqueueWork([this] {
    // On the worker; the manager outlives it, since it finishes the queue when destroyed.
    DataStore::Instance().LoadAsync([this](std::optional<ActionException> error, std::shared_ptr<game::UserData> data) {
      // Only the missing data decides: a load that brings none leads to a new player whatever the
      // reason, and the error serves the log line alone.
      if (!data) {
        engine::Log::Warning(std::string("[GameManager] starting a new player: ") +
                             (error ? error->Message : std::string("no save")));
        data = std::make_shared<game::UserData>();
      }
      _userData = std::move(data);
      // The release pairs with the acquire in SetupGame: once the main thread reads true, it also
      // sees the _userData written just before. Storing the flag ahead of the data would lose
      // that.
      _finishedLoadUserData.store(true, std::memory_order_release);
    });
  });
}

void GameManager::Login() {
  // Cleared before the request, so the wait in RestartGame cannot pass on the sign-in of an
  // earlier run.
  _finishedLogin = false;
  const engine::Ref<GameManager> self(this);
  Client::Login(
      [self](const LoginAPOutput& output) {
        if (self) {
          self->OnLoginSuccess(output);
        }
      },
      [self](const NetworkError& error) {
        if (!self) {
          return;
        }
        engine::Log::Warning("[GameManager] sign-in failed: " + error.ToString());
        // _finishedLogin stays false here, so the boot or restart keeps waiting; a later Login
        // that succeeds lets it go on.
        self->onLoadingResponse(false);
      });
}

void GameManager::OnLoginSuccess(const LoginAPOutput& output) {
  const LumoRemoteConfig remote = output.remote_config.value_or(LumoRemoteConfig{});
  // An upgrade demand returns before _finishedLogin is set, which holds the boot at its wait, so
  // StartGame is not reached with an app that is too old.
  if (NeedsAppUpgrade(remote)) {
    engine::Log::Warning("[GameManager] the backend asks for a newer app version");
    onAppUpgradeResponse();
    return;
  }
  _timer->RefreshServerTime(output.utc_time);
  // Only an answer that names a user and says it is not bound clears the binding; an answer
  // without a user leaves it as it was.
  if (output.user && !output.user->bind_status) {
    CallHook(Hooks().clearBoundAccount);
  }
  HandleDebugMode(RemoteDebugScene(remote));
  _finishedLogin = true;
  onLoadingResponse(true);
}

// Takes the switch from the sign-in, the console and OnCreate alike, so the build's rule holds for
// each of them. The log filter is refreshed at the end because it is derived from the stored
// switch.
void GameManager::HandleDebugMode(bool remoteDebugScene) {
  if (remoteDebugScene && !DebugToolsAllowed()) {
    engine::Log::Warning("[GameManager] the backend's debug switch is ignored: this build does not allow debug tools");
    remoteDebugScene = false;
  }
  DebugManager::Instance().SetIsDebug(remoteDebugScene);
  ApplyLogFilter();
}

void GameManager::StartGame() {
  game::UserData& user = *_userData;
  const std::string& version = AppConfig::Model().AppVersion;
  if (user.AppVersion() != version) {
    user.SetAppVersion(version);
  }
  _playerConfig = std::make_unique<DataManagerPlayerConfig>(user);
  _economyConfig = std::make_unique<DataManagerEconomyConfig>(DataManager::Instance());
  IPlayerConfig::SetCurrent(_playerConfig.get());
  // Before the season's unlocks, which set the player's feature flags through it.
  EconomyContext& economy = EconomyContext::Current();
  economy.userData = &user;
  economy.config = _economyConfig.get();
  economy.timer = _timer;
  BossService::RegisterFighterCallbacks();
  GoalService::Instance().goalDescFormat = &UIConfigService::GoalDescFormat;
  _playerConfig->LoadSeasonData();
  const auto permanent = user.PermanentUserData();
  EventBus::Instance().OnEnterNextSeason(permanent->ActiveSeasonIndex());
  TrackService& track = TrackService::Instance();
  // A first start gets its starting cash and the chapter 1 event once. The flag is cleared only
  // after StartupManagers, so a service starting up can still tell a new player.
  if (permanent->IsFirstStart()) {
    user.CurrentUserVariedData()->SetCash(_playerConfig->StartingCash());
    track.LogNewChapterUnlocked(1);
  }
  const std::string advertiseId = LumoDeviceCommonInfoFetcher::AdvertiseId();
  if (!advertiseId.empty()) {
    track.ConfigAdvertiseId(advertiseId);
  }
  track.ConfigUserId(LumoUserInfoCache::Instance().CurrentUser().user_id.value_or(""));
  const LumoRemoteConfig& remote = LumoConfigCache::Instance().RemoteConfig();
  track.ConfigVideoConfig(remote.video_config ? engine::json::ToText(*remote.video_config) : std::string("null"));
  track.ConfigHighVideoPlacementIds(remote.ads_display_config
                                        ? std::optional(remote.ads_display_config->high_value_video_placement_ids)
                                        : std::nullopt);
  StartupManagers();
  track.LogAppLaunch();
  permanent->SetIsFirstStart(false);
  // Set after the services are up, since it lets OnUpdate save, and pauses, restarts and town
  // switches act on the data built above.
  _isInitialized = true;
  engine::Log::Info("[GameManager] services started");
}

// [Service start order]

namespace {

// The feedback mails wait a frame so the first frame after the services stays light.
engine::Routine InitFeedbackNextFrame() {
  co_await engine::NextFrame{};
  FeedbackService::Instance().Init();
}

}  // namespace

// The order is the contract: StartupManagers runs the steps one after another from top to bottom.
// ResumeBusiness, for one, is apart from BusinessService::Initialize and follows the character,
// goal, bonus and shop services, so businesses resume with those in place. The list is static and
// built once; the steps capture nothing and get the manager as an argument, so the list can serve
// a later manager too.
const std::vector<GameManager::StartupStep>& GameManager::StartupOrder() {
  static const std::vector<StartupStep> order{
      {"BusinessService::Initialize",
       [](GameManager& manager) {
         BusinessService::Instance().Initialize();
         manager.onApplicationPause.Add([](bool paused) { BusinessService::Instance().OnPause(paused); });
       }},
      {"CharacterService::Initialize", [](GameManager&) { CharacterService::Instance().Initialize(); }},
      {"GoalService::Initialize", [](GameManager&) { GoalService::Instance().Initialize(); }},
      {"FreeBonusService::Initialize", [](GameManager&) { FreeBonusService::Instance().Initialize(); }},
      {"SpecialDealService::Initialize", [](GameManager&) { SpecialDealService::Instance().Initialize(); }},
      {"DoubleCashService::Initialize", [](GameManager&) { DoubleCashService::Instance().Initialize(); }},
      {"TradeService::Initialize", [](GameManager&) { TradeService::Instance().Initialize(); }},
      {"EventService::Initialize", [](GameManager&) { EventService::Instance().Initialize(); }},
      {"ShopService::Initialize", [](GameManager&) { ShopService::Instance().Initialize(); }},
      {"BusinessService::ResumeBusiness", [](GameManager&) { BusinessService::Instance().ResumeBusiness(); }},
      {"CacheTextureService::Initialize",
       [](GameManager&) {
         CacheTextureService::SetDebugModeSource([] { return DebugManager::Instance().IsDebug(); });
         CacheTextureService::Instance().Initialize();
       }},
      {"AdsMediationService::Initialize", [](GameManager&) { AdsMediationService::Instance().Initialize(); }},
      {"GameManager::InitializeIap", [](GameManager& manager) { manager.InitializeIap(); }},
      {"TrackService::Initialize",
       [](GameManager& manager) {
         TrackService::Instance().Initialize(*manager._userData);
         GoalProgressReporter::Instance().Initialize();
       }},
      {"SnsAccountService::Initialize", [](GameManager&) { SnsAccountService::Instance().Initialize(); }},
      {"RedNotificationService::Initialize", [](GameManager&) { RedNotificationService::Instance().Initialize(); }},
      {"AudioService::Initialize", [](GameManager& manager) { AudioService::Instance().Initialize(*manager._userData); }},
      {"FeedbackService::Init", [](GameManager&) { TaskManager::CreateTask(InitFeedbackNextFrame())->Start(); }},
      {"CurrencyOffsetService::Initialize",
       [](GameManager& manager) { CurrencyOffsetService::Instance().Initialize(*manager._userData); }},
  };
  return order;
}

void GameManager::InitializeIap() {
  std::vector<IAPHelper::IapItem> items;
  const LumoRemoteConfig& remote = LumoConfigCache::Instance().RemoteConfig();
  if (remote.iap_config) {
    for (const std::string& id : remote.iap_config->consumable_product_id_list) {
      items.push_back({id, platform::StoreProductType::Consumable});
    }
  }
  // Without a remote purchase configuration the list stays empty and the purchase helper is still
  // initialised.
  IAPHelper::Instance().InitializeIap(items, nullptr);
}

void GameManager::StartupManagers() {
  for (const StartupStep& step : StartupOrder()) {
    step.start(*this);
  }
}

// [Main loop and saves]

void GameManager::OnUpdate() {
  // Before the boot is done there is nothing to save, and the time does not count toward either
  // interval.
  if (_isRunningCopy || !_isInitialized) {
    return;
  }
  const float delta = engine::Time::deltaTime();
  if (AdvanceCadence(_saveLocalIntervalTime, delta, SaveLocalInterval)) {
    SaveUserData();
  }
  if (AdvanceCadence(_saveRemoteIntervalTime, delta, SaveRemoteInterval)) {
    CallHook(Hooks().regularUploadUserData);
  }
}

void GameManager::SaveUserData() {
  if (!_backgroundWorker || !UserData()) {
    return;
  }
  DataStore& store = DataStore::Instance();
  // An unchanged store ends here, before the timestamp is touched, so an idle player is not
  // written again and the timestamp goes with a real save.
  if (!store.IsDirty()) {
    return;
  }
  _userData->SetLastStoreTimestamp(FormatUtils::GetTimestamp());
  store.Save(_userData.get());
}

// Destroying the worker finishes its queue, so saves already queued are done on return. Later
// SaveUserData calls find no worker and do nothing.
void GameManager::FinishBackgroundWork() { _backgroundWorker.reset(); }

void GameManager::OnDestroy() {
  if (_isRunningCopy) {
    return;
  }
  // First, since a queued load still writes to this manager's members, which have to be alive
  // until the queue is done.
  FinishBackgroundWork();
  // The channel, player configuration and economy slots are emptied only while they still hold
  // this manager's objects; what another owner has installed since is left alone.
  if (AccountChannel::Current() == _accountChannel.get()) {
    AccountChannel::Install(nullptr);
  }
  if (FeedbackChannel::Current() == _feedbackChannel.get()) {
    FeedbackChannel::Install(nullptr);
  }
  DataStore::Instance().Configure({});
  if (IPlayerConfig::Current() == _playerConfig.get()) {
    IPlayerConfig::SetCurrent(nullptr);
  }
  EconomyContext& economy = EconomyContext::Current();
  if (economy.config == _economyConfig.get()) {
    economy = {};
  }
}

// [Pause, resume and restart]

void GameManager::OnApplicationPause(bool paused) {
  if (_isRunningCopy || !_isInitialized) {
    return;
  }
  if (paused) {
    // The listeners come before the save, so what they change in the player data on a pause can go
    // into it.
    onApplicationPause(true);
    SaveUserData();
    return;
  }
  TrackService::Instance().LogAppLaunch();
  // The timer judges the pause. If it accepts, the running game goes on; otherwise the restart
  // signs in again, which brings a fresh server time.
  if (_timer->IsVaildPauseDuration()) {
    onApplicationPause(false);
    return;
  }
  engine::Log::Warning("[GameManager] the pause was too long or the clock moved back: restarting");
  StartRoutine(RestartGame());
}

// Signs in and rebuilds the screens over the running services: StartGame and the start-up steps do
// not run again, and the player data in memory is kept. _inRestartGame turns away a second request
// while one is under way, and the routine clears it at its end.
engine::Routine GameManager::RestartGame() {
  if (!_isInitialized || _inRestartGame) {
    co_return;
  }
  _inRestartGame = true;
  _timer->CancelAllTimerTask();
  co_await LoadSceneAdditive(LoadingSceneName);
  Login();
  co_await engine::Until{[this] { return _finishedLogin; }};
  // The screens are told before the bundles are unloaded, so they can let go of what they show
  // from them.
  co_await ScreensContentChange();
  EventAssetService& assets = EventAssetService::Instance();
  assets.UnloadAll();
  assets.LoadBundleSync(EventAssetService::MainBundleName);
  // A restart from an event town ends in the main town, in line with the main bundle just loaded.
  _userData->SetContentMode(UserData::Content::Permanent);
  co_await AfterMainSceneLoaded();
  engine::SceneManager::UnloadScene(LoadingSceneName);
  _inRestartGame = false;
}

// [Scenes and town switches]

// Built at once: the load is done in this frame, so the boot and the switches wait out no paced
// frame for it.
engine::Routine GameManager::LoadSceneAdditive(std::string sceneName) {
  engine::SceneManager::LoadScene(sceneName);
  co_return;
}

engine::Routine GameManager::AfterMainSceneLoaded() {
  if (engine::Ref<ScreenManager> screens = SceneScreens()) {
    co_await screens->RebuildScreens();
  }
  // Looked up again, since the main scene may have changed while the rebuild was awaited.
  if (engine::Ref<ScreenManager> screens = SceneScreens()) {
    screens->AfterScreensInited();
    screens->ResetOnAsient();
  }
}

engine::Routine GameManager::FinishTownSwitch() {
  co_await AfterMainSceneLoaded();
  // With listeners the transition stays up one more frame for what they start; with none it is
  // removed at once.
  if (!onTransitionComplete.Empty()) {
    onTransitionComplete();
    co_await engine::NextFrame{};
  }
  engine::SceneManager::UnloadScene(TransitionSceneName);
}

engine::Routine GameManager::EnterActivity(int eventId) {
  if (!_isInitialized) {
    co_return;  // no player data to switch yet
  }
  co_await LoadSceneAdditive(TransitionSceneName);
  EventAssetService& assets = EventAssetService::Instance();
  // The new town's bundle is loaded before the old one is unloaded, and the content mode changes
  // after both. The screens are thus told while the old content is still there, and
  // FinishTownSwitch rebuilds them under the new mode.
  co_await assets.LoadBundleAsync(engine::Format(EventAssetService::EventBundleFormat, eventId));
  co_await ScreensContentChange();
  assets.UnloadBundle(EventAssetService::MainBundleName);
  _userData->SetContentMode(UserData::Content::TimeLimitedEvent);
  co_await FinishTownSwitch();
  TrackService::Instance().LogEvent("open_map_event", TrackHelper::CommonEventKey(*_userData), "open");
}

// Mirrors EnterActivity in the same order: load the bundle, tell the screens, unload the other
// bundle, change the mode, rebuild. Keep the two in step when one of them changes.
engine::Routine GameManager::EnterMainGame() {
  if (!_isInitialized) {
    co_return;  // no player data to switch yet
  }
  co_await LoadSceneAdditive(TransitionSceneName);
  EventAssetService& assets = EventAssetService::Instance();
  co_await assets.LoadBundleAsync(EventAssetService::MainBundleName);
  co_await ScreensContentChange();
  const auto& theme = UserData::Services().themeOfRecentlyEngagedEvent;
  assets.UnloadBundle(engine::Format(EventAssetService::EventBundleFormat, theme ? theme() : 0));
  _userData->SetContentMode(UserData::Content::Permanent);
  co_await FinishTownSwitch();
}

// [Season move]

void GameManager::EnterNextSeason() {
  if (UserData()) {
    // From season 3 this asks for season 4. The check for a finished season is left to
    // SimulationEnterSeason, so a call too early does nothing.
    SimulationEnterSeason(_userData->PermanentUserData()->ActiveSeasonIndex() + 1);
  }
}

void GameManager::SimulationEnterSeason(int seasonIndex) {
  // The index is taken as given, so a caller may name a season other than the next, but the move
  // happens only once the current one is completed.
  if (UserData() && _userData->CurrentUserVariedData()->IsCompletedCurrentSeason()) {
    _userData->ResetOnAscension(seasonIndex);
  }
}

}  // namespace game
