// A gallery's refresh on entry, over the shipped content for a late-game player: the last
// chapter reached, every character and business unlocked above level 1 with cards in hand, so
// every card shows its unlocked view, its progress and its cost. Target: under 2 ms per refresh.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/render/RenderAssetLoaders.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "engine/ui/SortingLayers.h"
#include "engine/ui/UiSystem.h"
#include "game/core/DataManager.h"
#include "game/core/EventAssetService.h"
#include "game/core/SingletonRegistry.h"
#include "game/core/TimerService.h"
#include "game/economy/BusinessService.h"
#include "game/economy/CharacterService.h"
#include "game/economy/DataManagerEconomyConfig.h"
#include "game/economy/EconomyContext.h"
#include "game/player/DataManagerPlayerConfig.h"
#include "game/player/IPlayerConfig.h"
#include "game/player/UserData.h"
#include "game/screens/business/BusinessScreen.h"
#include "game/screens/character/CharacterScreen.h"
#include "game/ui/UITemplates.h"

namespace {

using namespace game;

constexpr int LastChapter = 6;
constexpr int Level = 3;
constexpr int CardsInHand = 5;

// Builds the late-game world in its constructor and takes it down in its destructor. Raise
// prepares each character and business during construction, and Enter then opens a screen on the
// shared canvas. The economy context and the current player config are raw pointers into this
// object, so it must stay at one address and outlive whatever reads them.
class LateGame {
 public:
  LateGame() {
    engine::Application::ResetForTests();
    SingletonRegistry::ResetAllForTests();
    engine::Log::SetFilter(engine::LogLevel::Error);
    engine::Screen::SetSize(engine::Screen::kReferenceWidth, engine::Screen::kReferenceHeight);
    engine::SortingLayers::Reset();
    engine::UiSystem::Install();
    engine::RegisterRenderAssetLoaders();
    engine::Templates::ResetForTests();
    UITemplates::Register();
    CharacterScreen::RegisterTemplates();
    BusinessScreen::RegisterTemplates();
    timer_ = engine::SceneObject::Create("TimerService")->AddComponent<TimerService>().Get();
    user_.PermanentUserData()->SetActiveSeasonIndex(LastChapter);
    // The lambda asks user_ on each call, so the theme follows the season index set just above. It
    // is in place before the bundle load starts.
    EventAssetService::Instance().SetContentThemeProvider([this] { return user_.CurrentContentTheme(); });
    EventAssetService::Instance().LoadBundleSync("main");
    DataManager& data = DataManager::Instance();
    data.Initialize();
    data.LoadSeasonData(false, LastChapter);
    economy_ = std::make_unique<DataManagerEconomyConfig>(data);
    EconomyContext& context = EconomyContext::Current();
    context = EconomyContext{};
    context.userData = &user_;
    context.config = economy_.get();
    context.timer = timer_;
    player_ = std::make_unique<DataManagerPlayerConfig>(user_);
    IPlayerConfig::SetCurrent(player_.get());
    BusinessService::Instance().Initialize();
    CharacterService::Instance().Initialize();
    // Enough gold coins to pay every level raised here.
    user_.SetCoins(2'000'000'000);
    for (Character* character : CharacterService::Instance().AllCharacters()) {
      Raise(*character, UpgradeableType::Character, character->CharacterConfig().Id());
    }
    for (GalleryBusiness* business : BusinessService::Instance().AllGalleryBusinesses()) {
      Raise(*business, UpgradeableType::Business, business->BusinessConfig().Id());
    }
    canvas_ = engine::SceneObject::Create("Canvas");
    canvas_->AddComponent<engine::Canvas>()->FitToScreen();
  }
  ~LateGame() {
    // The current player config is a member, and members are destroyed after this body, so the
    // global is cleared before it could dangle. The economy context is blanked below for the same
    // reason.
    IPlayerConfig::SetCurrent(nullptr);
    engine::Application::ResetForTests();
    EventAssetService::Instance().UnloadAll();
    SingletonRegistry::ResetAllForTests();
    EconomyContext::Current() = EconomyContext{};
    engine::Templates::ResetForTests();
  }

  // The gallery's screen built and entered once, as the first entry makes its cards.
  template <class Screen>
  Screen& Enter(const char* path) {
    // The path must name a template whose top object carries a Screen component, since the
    // component is dereferenced at once.
    engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(path, canvas_);
    Screen& screen = *object->GetComponent<Screen>();
    screen.Initialize();
    screen.OnScreenEnter();
    engine::Application::StepFrame();
    return screen;
  }

 private:
  // Unlocks, then levels, then adds the cards, so these cards cannot go on the upgrades and are
  // still in hand when the gallery shows the item.
  void Raise(IUpgradeable& item, UpgradeableType type, int id) {
    user_.UnlockUpgradeable(type, id);
    // With Level at 3 the body runs for level 1 and 2, so two upgrades at most; an item with fewer
    // levels stops early through HasNextLevel.
    for (int level = 1; level < Level && item.HasNextLevel(); ++level) {
      item.Upgrade();
    }
    user_.AddCard(type, id, CardsInHand);
  }

  // Declared first, so destroyed last: player_ is built from user_ and has to go before it.
  UserData user_;
  TimerService* timer_ = nullptr;
  std::unique_ptr<DataManagerEconomyConfig> economy_;
  std::unique_ptr<DataManagerPlayerConfig> player_;
  engine::Ref<engine::SceneObject> canvas_;
};

// Enter runs before the timed loop, so making the cards is not measured. An iteration is one exit
// and one entry, both timed; no frame is stepped in between, so work left to the next frame is not
// in the result.
template <class Screen>
void RefreshGallery(benchmark::State& state, const char* path) {
  LateGame game;
  Screen& screen = game.Enter<Screen>(path);
  for (auto _ : state) {
    screen.OnScreenExit();
    screen.OnScreenEnter();
  }
  // Reports how many cards the gallery holds, so the time can be judged against its size.
  state.counters["cards"] = static_cast<double>(screen.CardItems().size());
}

void BM_CharacterGalleryRefresh(benchmark::State& state) { RefreshGallery<CharacterScreen>(state, UITemplates::CharacterScreenPath); }
void BM_BusinessGalleryRefresh(benchmark::State& state) { RefreshGallery<BusinessScreen>(state, UITemplates::BusinessScreenPath); }

}  // namespace

BENCHMARK(BM_CharacterGalleryRefresh)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BusinessGalleryRefresh)->Unit(benchmark::kMicrosecond);
