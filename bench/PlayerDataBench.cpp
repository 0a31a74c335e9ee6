/*
 * Times what happens to a player's progress: turning it into text, writing that text through the
 * local store, and loading the saved player back. Each benchmark fills the same late-game player
 * before its loop, so building the data is not timed. The two that touch the disk first create a
 * BenchFolder, which points the global data folder at a temporary directory and has to outlive
 * their use of the store.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

#include "engine/storage/DataFolder.h"
#include "game/core/AppConfig.h"
#include "game/player/DataStore.h"
#include "game/player/UserData.h"

namespace {

namespace fs = std::filesystem;
using game::DateTime;
using game::UserData;

// A late-game town: ten seasons played, every business and character card owned.
void FillLateGameTown(game::UserVariedData& town, int seasons) {
  const DateTime when = DateTime::FromCivil(2026, 12, 26, 12, 0, 0);
  // Seasons 1 to `seasons` are finished and fill the gallery below; the one after them is active.
  town.SetActiveSeasonIndex(seasons + 1);
  for (int i = 0; i < 10; ++i) {
    auto business = std::make_shared<game::BusinessData>();
    business->SetBusinessID(seasons * 100 + i);
    business->SetCustomerCount(150 + i);
    business->SetIsBuilt(true);
    business->SetHasAutoCollect(true);
    business->SetNumOfCollect(4000 + i);
    business->SetProductionStartingTime(when);
    town.ActiveBusinessesData()->push_back(business);
  }
  for (int season = 1; season <= seasons; ++season) {
    for (int i = 0; i < 10; ++i) {
      auto card = std::make_shared<game::GalleryBusinessData>();
      // Season 1 gives IDs 100 to 109 and season 10 gives 1000 to 1009, so no two cards share an
      // ID.
      card->SetBusinessID(season * 100 + i);
      card->SetBusinessLevel(8);
      card->SetNumOfBusinessCard(37);
      town.GalleryBusinessesData()->push_back(card);
    }
  }
  for (int i = 0; i < 60; ++i) {
    auto character = std::make_shared<game::CharacterData>();
    character->SetCharacterID(i + 1);
    character->SetCharacterLevel(6);
    character->SetNumOfCharacterCard(21);
    town.CharactersData()->push_back(character);
  }
  for (int i = 0; i < 6; ++i) {
    auto offered = std::make_shared<game::StoreGalleryPropItemData>();
    offered->SetPropType(game::PropType::BusinessCard);
    offered->SetPropId(100 + i);
    offered->SetPropAmount(3);
    town.StoreData()->StoreGalleryData()->PropsInGallery()->push_back(offered);
  }
  // Both amounts lie beyond the range of a float (about 3.4e38), so they have to stay doubles on
  // the way to text.
  town.SetCash(1.23456789012345e42);
  town.SetHistoryObtainedCash(9.87654321e40);
  town.SetCola(12345);
  town.SetLastActiveTime(when);
  for (int i = 1; i <= 60; ++i) {
    town.UiDisplayer()->GuideDisplayerData()->AddFinishedGuidStepId(i);
  }
  for (int season = 1; season <= seasons; ++season) {
    for (int goal = 0; goal < 15; ++goal) {
      // Goal IDs stay distinct across seasons because a season has fewer than 1000 goals: season
      // 3, goal 14 gives 3014.
      town.UiDisplayer()->NewGoalDisplayerData()->OnShowNewGoalDialog(season * 1000 + goal, season);
    }
  }
}

std::shared_ptr<UserData> LateGamePlayer() {
  auto data = std::make_shared<UserData>();
  FillLateGameTown(*data->PermanentUserData(), 10);
  FillLateGameTown(*data->EventUserData(), 3);
  data->SetCoins(98765);
  data->SetAppVersion("1.4.2");
  UserData::Schema().ToText(*data);  // every record present, as after the first save
  return data;
}

struct BenchFolder {
  BenchFolder() {
    // The process ID keeps two runs at the same time out of each other's folder.
    path = fs::temp_directory_path() / ("player-bench-" + std::to_string(::getpid()));
    fs::create_directories(path);
    engine::DataFolder::Set(path);
    game::DataStore::Instance().Configure({});
  }
  ~BenchFolder() {
    // Unset the folder before deleting it, so the global setting doesn't name a directory that is
    // gone.
    engine::DataFolder::Set({});
    fs::remove_all(path);
  }
  fs::path path;
};

void BM_PlayerSnapshot(benchmark::State& state) {
  const auto data = LateGamePlayer();
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string text = UserData::Schema().ToText(*data);
    bytes = text.size();
    benchmark::DoNotOptimize(text);
  }
  state.counters["json_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_PlayerSnapshot)->Unit(benchmark::kMicrosecond);

void BM_PlayerEncryptAndWrite(benchmark::State& state) {
  BenchFolder folder;
  const auto data = LateGamePlayer();
  const std::string text = UserData::Schema().ToText(*data);
  game::LocalStoreService& store = game::DataStore::Instance().LocalStore();
  for (auto _ : state) {
    bool ok = false;
    // ok is read right after Save returns, so the callback has to run before that; if it doesn't,
    // the benchmark stops with an error.
    store.Save(text, [&](std::optional<game::ActionException> error) { ok = !error; });
    if (!ok) {
      state.SkipWithError("the save failed");
      break;
    }
  }
}
BENCHMARK(BM_PlayerEncryptAndWrite)->Unit(benchmark::kMicrosecond);

void BM_PlayerLoad(benchmark::State& state) {
  BenchFolder folder;
  const auto data = LateGamePlayer();
  game::DataStore& store = game::DataStore::Instance();
  store.SetIsDirty(true);
  store.Save(data.get());
  for (auto _ : state) {
    // Starts null in each pass, so a failed load cannot pass for the previous one's result.
    std::shared_ptr<UserData> loaded;
    store.LoadAsync([&](auto, std::shared_ptr<UserData> result) { loaded = std::move(result); });
    if (!loaded) {
      state.SkipWithError("the load failed");
      break;
    }
    benchmark::DoNotOptimize(loaded);
  }
}
BENCHMARK(BM_PlayerLoad)->Unit(benchmark::kMicrosecond);

}  // namespace
