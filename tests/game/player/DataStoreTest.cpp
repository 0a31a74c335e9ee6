/*
 * Exercises the path from a UserData to the encrypted file on disk and back, along with the
 * errors, dirty flag and set-aside copies that go with it. The fixture gives the shared DataStore
 * a fresh folder and key for each test, and its Load and Save helpers turn the callbacks into
 * return values. Later tests run the same store on a worker thread and feed it randomly damaged
 * saves. The last test checks the JSON of the upload record built from a player.
 */
#include "game/player/DataStore.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <thread>

#include "engine/crypto/Aes.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "game/core/AppConfig.h"
#include "game/player/SamplePlayers.h"
#include "game/player/UploadData.h"
#include "game/player/UserData.h"

namespace {

namespace fs = std::filesystem;
using game::ActionException;
using game::DataStore;
using game::UserData;

// Both keys are 32 characters, which used as raw bytes is the 256-bit length AES-256 needs. They
// differ so that a save made with one can be tried with the other.
constexpr const char* TestKey = "73051946208315790264185730926481";
constexpr const char* OtherKey = "11111111112222222222333333333344";

struct LoadResult {
  std::optional<ActionException> error;
  std::shared_ptr<UserData> data;
};

class DataStoreTest : public ::testing::Test {
 protected:
  // The process id and test name keep concurrent runs out of each other's folder. The store is a
  // singleton, so the key and the dirty flag left by an earlier test are reset here too.
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("player-store-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    engine::DataFolder::Set(folder_);
    Configure(TestKey);
    Store().SetIsDirty(false);
  }
  // Puts the usual key back for tests that changed it, and detaches the data folder before
  // deleting it.
  void TearDown() override {
    Configure(TestKey);
    engine::DataFolder::Set({});
    fs::remove_all(folder_);
  }

  static DataStore& Store() { return DataStore::Instance(); }
  // Overrides the key before configuring the store, and passes an empty executor. The helpers
  // below depend on callbacks then running before the call returns.
  static void Configure(const char* key) {
    game::AppConfig::Override("SaveKey", key);
    Store().Configure({});
  }
  fs::path SavePath() const { return folder_ / "local_user_data"; }

  // The callback writes to locals by reference, so it must run before LoadAsync returns; the check
  // on called guards that.
  LoadResult Load() {
    LoadResult result;
    bool called = false;
    Store().LoadAsync([&](std::optional<ActionException> error, std::shared_ptr<UserData> data) {
      called = true;
      result.error = std::move(error);
      result.data = std::move(data);
    });
    EXPECT_TRUE(called);
    return result;
  }

  // Marks the store dirty first, because a clean store skips the save and never calls back. An
  // empty result stands for success.
  std::optional<ActionException> Save(UserData* data) {
    std::optional<ActionException> result;
    Store().SetIsDirty(true);
    Store().Save(data, [&](std::optional<ActionException> error) { result = std::move(error); });
    return result;
  }

  void WriteFile(const std::string& content) { ASSERT_TRUE(engine::Files::WriteAtomic(SavePath(), content)); }
  std::string ReadFile() { return engine::Files::ReadAll(SavePath()).value_or("<missing>"); }

  fs::path folder_;
};

// Writes two lowercase digits per byte, so the character '7' (0x37) becomes "37". Reading each
// byte as unsigned keeps values from 0x80 up from being sign-extended, and the buffer holds two
// digits plus the terminator.
std::string Hex(std::string_view bytes) {
  std::string out;
  char buffer[3];
  for (unsigned char c : bytes) {
    std::snprintf(buffer, sizeof buffer, "%02x", c);
    out += buffer;
  }
  return out;
}

// Collects the command's standard output until end of file; if the pipe cannot be opened the
// result is empty.
std::string RunCommand(const std::string& command) {
  std::string out;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
      out.append(buffer, n);
    }
    ::pclose(pipe);
  }
  return out;
}

TEST_F(DataStoreTest, SaveFileDecryptsWithOpensslToTheSnapshot) {
  // Covers a player with nothing set as well as a filled one.
  for (const bool twoTowns : {false, true}) {
    UserData data;
    if (twoTowns) {
      game::test::FillTwoTowns(data);
    }
    ASSERT_EQ(Save(&data), std::nullopt);
    const std::string expected = UserData::Schema().ToText(data);
    const std::string file = ReadFile();
    EXPECT_EQ(file.find_first_of("\r\n"), std::string::npos) << "one line of Base64";
    // The -K option takes the key as hex digits, hence Hex, and -A accepts Base64 on a single
    // line. Redirecting the error stream puts any openssl message into the failed comparison.
    const std::string plain = RunCommand("openssl enc -d -aes-256-ecb -K " + Hex(TestKey) + " -base64 -A -in " +
                                  SavePath().string() + " 2>&1");
    EXPECT_EQ(plain, expected);
  }
}

TEST_F(DataStoreTest, EveryRecordSurvivesTheFile) {
  UserData data;
  game::test::FillTwoTowns(data);
  ASSERT_EQ(Save(&data), std::nullopt);
  const LoadResult loaded = Load();
  ASSERT_EQ(loaded.error, std::nullopt);
  ASSERT_NE(loaded.data, nullptr);
  EXPECT_EQ(UserData::Schema().ToText(*loaded.data), UserData::Schema().ToText(data));
  EXPECT_TRUE(Store().IsDirty()) << "parsing calls the setters";
}

// A missing file reports an error but does not count as an unreadable save, so there is nothing to
// set aside later.
TEST_F(DataStoreTest, NoFileIsANewPlayer) {
  const LoadResult loaded = Load();
  ASSERT_TRUE(loaded.error.has_value());
  EXPECT_EQ(loaded.error->ErrorCode, ActionException::LOAD_DATA_ERROR);
  EXPECT_EQ(loaded.error->Message, "local save path does not exsit!");
  EXPECT_EQ(loaded.data, nullptr);
  EXPECT_FALSE(Store().LocalStore().HasUnreadableSave());
}

TEST_F(DataStoreTest, BadFilesLoadAsANewPlayerAndStayInPlace) {
  UserData sample;
  game::test::FillTwoTowns(sample);
  const std::string json = UserData::Schema().ToText(sample);
  const std::string good = engine::Aes::EncryptToBase64(json, TestKey).value;
  // A fixed seed gives the same noise on every run.
  std::mt19937 random(7);
  std::string noise(700, '\0');
  for (char& c : noise) {
    c = static_cast<char>(random());
  }
  // The cut at 64 Base64 characters decodes to 48 bytes, three whole AES blocks, so neither the
  // Base64 nor the block length gives it away. The final row decrypts properly to an empty text:
  // it yields no data and no error, yet is still flagged as unreadable.
  const struct {
    const char* name;
    std::string content;
    bool errorExpected;
  } cases[] = {
      {"empty", "", true},
      {"truncated", good.substr(0, good.size() / 2), true},
      {"truncated on a block", good.substr(0, 64), true},
      {"random bytes", noise, true},
      {"wrong key", engine::Aes::EncryptToBase64(json, OtherKey).value, true},
      {"not JSON", engine::Aes::EncryptToBase64("{\"Coins\":", TestKey).value, true},
      {"a text for Coins", engine::Aes::EncryptToBase64(R"({"Coins":"12"})", TestKey).value, true},
      {"an empty object", engine::Aes::EncryptToBase64("{}", TestKey).value, true},
      {"unknown keys only", engine::Aes::EncryptToBase64(R"({"coins":5,"Town":{"Cash":1}})", TestKey).value, true},
      {"no text", engine::Aes::EncryptToBase64("", TestKey).value, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Runs the fixture setup again so that each case starts with an empty folder and a newly
    // configured store.
    SetUp();
    WriteFile(c.content);
    const LoadResult loaded = Load();
    EXPECT_EQ(loaded.data, nullptr);
    ASSERT_EQ(loaded.error.has_value(), c.errorExpected);
    if (loaded.error) {
      EXPECT_EQ(loaded.error->ErrorCode, ActionException::LOAD_DATA_ERROR);
    }
    EXPECT_EQ(ReadFile(), c.content) << "left in place";
    EXPECT_TRUE(Store().LocalStore().HasUnreadableSave());
  }
}

// One recognised field is enough for acceptance, whereas the table above shows an object with
// unknown keys only being rejected.
TEST_F(DataStoreTest, SaveWithSomeKnownFieldsLoadsWithDefaultsForTheRest) {
  WriteFile(engine::Aes::EncryptToBase64(R"({"Unknown":1,"Coins":7})", TestKey).value);
  const LoadResult loaded = Load();
  ASSERT_EQ(loaded.error, std::nullopt);
  ASSERT_NE(loaded.data, nullptr);
  EXPECT_EQ(loaded.data->Coins(), 7);
  EXPECT_FALSE(Store().LocalStore().HasUnreadableSave());
}

TEST_F(DataStoreTest, SaveOfANewPlayerKeepsAnUnreadableFileAside) {
  WriteFile("not a save");
  // The load comes first so that the store has met the unreadable file before the save replaces
  // it.
  ASSERT_EQ(Load().data, nullptr);
  UserData fresh;
  ASSERT_EQ(Save(&fresh), std::nullopt);
  int kept = 0;
  for (const auto& entry : fs::directory_iterator(folder_)) {
    // The suffix after "bad-" varies, so the copy is found by its prefix. Exactly one copy must
    // exist, with its bytes unchanged.
    if (entry.path().filename().string().starts_with("local_user_data.bad-")) {
      ++kept;
      EXPECT_EQ(engine::Files::ReadAll(entry.path()), "not a save");
    }
  }
  EXPECT_EQ(kept, 1);
  EXPECT_NE(Load().data, nullptr);
}

// Defaults apply at both levels: the nested town lacks ActiveSeasonIndex and gets 1, and the
// absent settings record appears with music on.
TEST_F(DataStoreTest, MissingMembersLoadWithTheirDefaults) {
  WriteFile(engine::Aes::EncryptToBase64(R"({"Coins":5,"PermanentUserData":{"Cash":2.5}})", TestKey).value);
  const LoadResult loaded = Load();
  ASSERT_NE(loaded.data, nullptr);
  EXPECT_EQ(loaded.data->Coins(), 5);
  EXPECT_EQ(loaded.data->PermanentUserData()->Cash(), 2.5);
  EXPECT_EQ(loaded.data->PermanentUserData()->ActiveSeasonIndex(), 1);
  EXPECT_TRUE(loaded.data->SettingSwicher()->MusicOn());
}

// Calls the store directly, since the Save helper would mark it dirty.
TEST_F(DataStoreTest, CleanStoreWritesNothingAndCallsNoOne) {
  UserData data;
  Store().SetIsDirty(false);
  bool called = false;
  Store().Save(&data, [&](auto) { called = true; });
  EXPECT_FALSE(called);
  EXPECT_FALSE(fs::exists(SavePath()));
}

// Goes through three causes in turn: null data, an unusable key and a folder that cannot be
// created. The last two must leave the store dirty so that the change is not forgotten.
TEST_F(DataStoreTest, RefusedAndFailedSavesReportTheirError) {
  const auto saved = Save(nullptr);
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->ErrorCode, ActionException::SAVE_DATA_ERROR);
  EXPECT_EQ(saved->Message, "Cannot save null T here!");

  UserData data;
  // Nine characters match none of the AES key lengths of 16, 24 or 32 bytes.
  Configure("short key");
  const auto badKey = Save(&data);
  ASSERT_TRUE(badKey.has_value());
  EXPECT_EQ(badKey->ErrorCode, ActionException::SAVE_DATA_ERROR);
  EXPECT_TRUE(Store().IsDirty()) << "the next save request retries";
  EXPECT_FALSE(fs::exists(SavePath()));

  // A data folder below a plain file cannot be created.
  WriteFile("old");
  engine::DataFolder::Set(SavePath() / "inner");
  // Restores a valid key, leaving the folder as the only cause of failure.
  Configure(TestKey);
  const auto denied = Save(&data);
  ASSERT_TRUE(denied.has_value());
  EXPECT_EQ(denied->ErrorCode, ActionException::SAVE_DATA_ERROR);
  EXPECT_TRUE(Store().IsDirty());
  // SavePath is built from folder_ and not from the redirected data folder, so this still reads
  // the file written above.
  EXPECT_EQ(ReadFile(), "old");
}

// Uses the text form without touching the disk. Bad text gives a null result and fills in the
// error passed by reference.
TEST_F(DataStoreTest, SaveTextRoundTripForTheCloudCopy) {
  UserData data;
  game::test::FillTwoTowns(data);
  const auto text = Store().ToSaveText(data);
  ASSERT_TRUE(text.has_value());
  ActionException error;
  const auto restored = Store().FromSaveText(*text, error);
  ASSERT_NE(restored, nullptr) << error.Message;
  EXPECT_EQ(UserData::Schema().ToText(*restored), UserData::Schema().ToText(data));
  EXPECT_EQ(Store().FromSaveText("garbage", error), nullptr);
  EXPECT_EQ(error.ErrorCode, ActionException::LOAD_DATA_ERROR);
  EXPECT_FALSE(error.Message.empty());
}

// A worker thread like the game's: one action at a time, in order.
class TestWorker {
 public:
  TestWorker() : thread_([this] { Run(); }) {}
  // Setting stop_ under the lock keeps the worker from missing it between testing its condition
  // and going to sleep. Joining here ends the thread before the members it uses are destroyed;
  // actions already queued still run.
  ~TestWorker() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }
  void Post(std::function<void()> action) {
    {
      std::lock_guard lock(mutex_);
      queue_.push_back(std::move(action));
    }
    wake_.notify_all();
  }
  // An empty queue is not enough, because the last action may have been taken off and still be
  // running; busy_ covers that gap.
  void Drain() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
  }

 private:
  void Run() {
    std::unique_lock lock(mutex_);
    while (true) {
      wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
      // The wait ends with an empty queue only when stop_ is set, so the thread leaves after
      // finishing all the work it was given.
      if (queue_.empty()) {
        return;
      }
      auto action = std::move(queue_.front());
      queue_.pop_front();
      // Set under the same lock as the pop, so Drain cannot see an empty queue and an idle worker
      // before the action has run.
      busy_ = true;
      // Released while the action runs, so that other threads, or the action itself, can post more
      // work.
      lock.unlock();
      action();
      lock.lock();
      busy_ = false;
      idle_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<std::function<void()>> queue_;
  bool stop_ = false, busy_ = false;
  // Declared last because the thread starts in the constructor and uses the members above at once.
  std::thread thread_;
};

TEST_F(DataStoreTest, WorkerWritesWhileTheMainThreadKeepsPlaying) {
  TestWorker worker;
  game::AppConfig::Override("SaveKey", TestKey);
  // The executor refers to the local worker, which is gone when the test body ends; TearDown
  // configures the store again without it.
  Store().Configure([&worker](std::function<void()> action) { worker.Post(std::move(action)); });
  UserData data;
  // Atomic because the callbacks may run on the worker while the loop is still going.
  std::atomic<int> failures{0};
  for (int i = 1; i <= 50; ++i) {
    data.PermanentUserData()->SetCash(i * 1.5);
    data.SetCoins(i);
    Store().Save(&data, [&](std::optional<ActionException> error) { failures += error ? 1 : 0; });
  }
  worker.Drain();
  EXPECT_EQ(failures.load(), 0);
  EXPECT_FALSE(Store().IsDirty());

  std::shared_ptr<UserData> loaded;
  // Queued behind the saves, so it reads their final result: 50 coins and 50 * 1.5 = 75.0 cash.
  // Draining before the checks ensures that loaded has been set.
  worker.Post([&] { Store().LoadAsync([&](auto, std::shared_ptr<UserData> result) { loaded = std::move(result); }); });
  worker.Drain();
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->Coins(), 50);
  EXPECT_EQ(loaded->PermanentUserData()->Cash(), 75.0);
}

TEST_F(DataStoreTest, FuzzedSavesNeverCrashTheLoader) {
  UserData sample;
  game::test::FillTwoTowns(sample);
  const std::string json = UserData::Schema().ToText(sample);
  const std::string good = engine::Aes::EncryptToBase64(json, TestKey).value;
  std::mt19937 random(20261226);
  // Applies one to four random edits: overwrite a byte, erase up to eight, insert a character or
  // cut the tail. It stops once the text is empty, as the position is taken modulo its size.
  const auto mutate = [&](std::string text) {
    const int edits = 1 + static_cast<int>(random() % 4);
    for (int e = 0; e < edits && !text.empty(); ++e) {
      const std::size_t at = random() % text.size();
      switch (random() % 4) {
        case 0: text[at] = static_cast<char>(random()); break;
        case 1: text.erase(at, 1 + random() % 8); break;
        // The 15 characters are pieces of JSON syntax and numbers, which disturb the structure
        // more often than random bytes would.
        case 2: text.insert(at, 1, "{}[]\",:0-.eE9tn"[random() % 15]); break;
        default: text.resize(at); break;
      }
    }
    return text;
  };
  int loadedCount = 0;
  for (int i = 0; i < 3000; ++i) {
    // Two rounds in three damage the JSON and then encrypt it, so the damage reaches the parser.
    // The other 1000 of the 3000 damage the encrypted text itself.
    const bool mutateJson = i % 3 != 0;
    const std::string saveText = mutateJson ? engine::Aes::EncryptToBase64(mutate(json), TestKey).value : mutate(good);
    ActionException error;
    const auto loaded = Store().FromSaveText(saveText, error);
    if (loaded) {
      ++loadedCount;
      // An accepted save must also be writable again.
      EXPECT_FALSE(UserData::Schema().ToText(*loaded).empty());
    } else {
      EXPECT_EQ(error.ErrorCode, ActionException::LOAD_DATA_ERROR);
    }
  }
  // The file path of the loader on a few of them.
  for (int i = 0; i < 20; ++i) {
    WriteFile(mutate(good));
    const LoadResult loaded = Load();
    EXPECT_TRUE(loaded.data || loaded.error);
  }
  EXPECT_GT(loadedCount, 0) << "some mutations keep a valid save";
}

}  // namespace

namespace {

TEST(UploadData, SummaryOfTheMainTownAndTheSaveText) {
  game::UserData data;
  data.SetCoins(9);
  data.SetLastStoreTimestamp(1772719629750);
  data.PermanentUserData()->SetCola(4);
  data.PermanentUserData()->SetActiveSeasonIndex(2);
  // A different value in the event town shows that the summary takes Cola from the permanent town:
  // 4 and not 99.
  data.EventUserData()->SetCola(99);
  game::UploadData upload{game::UserSummaryData::Of(data), "c2F2ZQ=="};
  game::SaveJsonWriter out;
  out.Value(upload);
  EXPECT_EQ(out.Text(), R"({"summary":{"Coins":9,"Cola":4,"LastSaveTimestamp":1772719629750,"SeasonIndex":2,)"
                        R"("ReachedGoalCount":0},"content":"c2F2ZQ=="})");
}

}  // namespace
