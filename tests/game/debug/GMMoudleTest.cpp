// The GM console's command lines over the shipped content: their replies and what they change.
#include "game/debug/GMMoudle.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/core/AppConfig.h"
#include "game/core/DebugManager.h"
#include "game/economy/CharacterService.h"
#include "game/online/backend/LumoAPIBaseHelper.h"
#include "game/services/cachetexture/CacheTextureService.h"
#include "platform/notification/NotificationPluginStandIn.h"
#include "tests/game/services/ShippedGameFixture.h"

namespace game {
namespace {

using GMCommand::GMMoudle;
using Plugin = platform::NotificationPluginStandIn;

// Runs command lines straight through the console singleton, with no panel, and compares replies
// and player data. Expected changes are measured against values read just before a call, so the
// shipped starting balances do not matter.
class GMMoudleTest : public testing::ShippedGameFixture {
 protected:
  // The hooks are shared by all cases and the lambdas put there capture a test's locals by
  // reference, so they must be emptied before those locals could be used again.
  void TearDown() override {
    GMMoudle::Hooks() = {};
    ShippedGameFixture::TearDown();
  }
  std::string Call(const std::string& line) { return GMMoudle::Instance().Call(line); }
};

TEST_F(GMMoudleTest, CurrencyLinesAddTheirAmountInItsUnit) {
  struct Case {
    const char* line;
    double cash;
  };
  // The unit is a power of a thousand: 5 with unit 2 gives 5,000,000 and 3 with unit 1 gives
  // 3,000. A missing unit and the unreadable x both count as unit 0, so the amount stays 5.
  for (const Case& c : std::vector<Case>{{"ADD CASH 5 2", 5000000}, {"add cash 5", 5}, {"money 5 x", 5}, {"Money 3 1", 3000}}) {
    const double before = user->Cash();
    const std::string reply = Call(c.line);
    EXPECT_DOUBLE_EQ(user->Cash() - before, c.cash) << c.line;
    EXPECT_EQ(reply.rfind("添加金钱： ", 0), 0u) << c.line << " -> " << reply;
  }
  const int cola = user->Cola();
  EXPECT_EQ(Call("cola 12"), "添加可乐： 12");
  EXPECT_EQ(Call("add cola 3"), "添加可乐： 3");
  // Both spellings feed the same balance: 12 + 3 = 15.
  EXPECT_EQ(user->Cola(), cola + 15);
  const int coins = user->Coins();
  EXPECT_EQ(Call("coin 7"), "添加硬币： 7");
  EXPECT_EQ(user->Coins(), coins + 7);
}

// A line that cannot be read answers and changes nothing.
TEST_F(GMMoudleTest, UnreadableLinesReplyAndChangeNothing) {
  const double cash = user->Cash();
  const int cola = user->Cola();
  const int coins = user->Coins();
  // For money, a missing amount brings the usage line, while an unreadable or non-finite one
  // brings the format error. Unit 400 would mean 5 x 1000^400, far beyond the largest double of
  // about 1.8 x 10^308. The season command answers with its usage line in both situations.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"nothing", "Command Not Found!"},
      {"", "Command Not Found!"},
      {"money", "money <amount> <unit>"},
      {"money x 2", "添加金钱参数格式错误"},
      {"money 5 400", "添加金钱参数格式错误"},  // past every finite amount
      {"money nan 0", "添加金钱参数格式错误"},
      {"add cash", "add <kind> <id or amount> <count or unit>"},
      {"add hat 1 1", "添加物品参数格式错误"},
      {"add charactercard 1", "add <kind> <id or amount> <count or unit>"},
      {"add charactercard x 1", "角色id输入错误"},
      {"add business 99999", "输入错误"},
      {"cola 1x", "添加可乐参数格式错误"},
      {"coin inf", "添加硬币参数格式错误"},
      {"season", "season <season index>"},
      {"season two", "season <season index>"},
      {"dev x", "dev <0/1>"},
      {"cheat 3", "cheat <season> <easy/medium/hard>"},
  };
  for (const auto& [line, reply] : cases) {
    EXPECT_EQ(Call(line), reply) << line;
  }
  // Balances are compared once, after the whole list, so a change made by one of the lines shows
  // up here even when its reply was right.
  EXPECT_DOUBLE_EQ(user->Cash(), cash);
  EXPECT_EQ(user->Cola(), cola);
  EXPECT_EQ(user->Coins(), coins);
  EXPECT_EQ(user->CurrentUserVariedData()->ActiveSeasonIndex(), 1);
}

TEST_F(GMMoudleTest, CheatStartsTheSimulatorOnlyWithASeasonNumber) {
  std::vector<std::pair<int, int>> started;
  GMMoudle::Hooks().startSimulation = [&](int season, int difficulty) { started.emplace_back(season, difficulty); };
  // An unreadable season is reported as 0 with the ordinary reply, so only the untouched list
  // shows that nothing was started.
  EXPECT_EQ(Call("cheat x hard"), "快速通关: 到Season0停止");
  EXPECT_TRUE(started.empty());
  EXPECT_EQ(Call("cheat 3 HARD"), "快速通关: 到Season3停止");
  EXPECT_EQ(Call("cheat 4 medium"), "快速通关: 到Season4停止");
  EXPECT_EQ(Call("cheat 2 brutal"), "快速通关: 到Season2停止");
  // Hard is passed as 3 and medium as 2 in either case, and the unknown word brutal falls back to
  // 1. The season x left no entry.
  EXPECT_EQ(started, (std::vector<std::pair<int, int>>{{3, 3}, {4, 2}, {2, 1}}));
  // With the hook empty the command says so instead of calling it.
  GMMoudle::Hooks().startSimulation = nullptr;
  EXPECT_EQ(Call("cheat 3 easy"), "No simulator in the scene");
}

TEST_F(GMMoudleTest, KeywordsInAnyCaseAndHelpWithWordsAfterIt) {
  // Only the opening of the help text is spelled out; the full reply is then the reference for the
  // second call, which shows that words after the keyword are ignored.
  const std::string help = Call("help");
  EXPECT_EQ(help.rfind("命令列表(忽略大小写) \n0. status", 0), 0u);
  EXPECT_EQ(Call("HELP me please"), help);
  EXPECT_EQ(Call("Status"), "状态列表：\n服务器状态:正式服\n打点:不显示\n");
}

TEST_F(GMMoudleTest, CardsAndUnlocksReachThePlayer) {
  // The last character is used because the test needs one that is still locked, and the assertion
  // below stops it if the content changes that.
  Character* character = CharacterService::Instance().AllCharacters().back();
  const int id = character->GetUpgradeableId();
  ASSERT_FALSE(character->IsUnlocked());
  EXPECT_EQ(Call("add character " + std::to_string(id)),
            "解锁角色" + character->CharacterConfig().DisplayName() + " id=" + std::to_string(id));
  EXPECT_TRUE(character->IsUnlocked());
  // Read after the unlock, so the 4 cards are measured apart from whatever unlocking did to the
  // count.
  const int cards = character->GetNumberOfOwnedCards();
  EXPECT_EQ(Call("add CharacterCard " + std::to_string(id) + " 4"),
            "为角色id=" + std::to_string(id) + " 增加卡片4");
  EXPECT_EQ(character->GetNumberOfOwnedCards(), cards + 4);

  EXPECT_EQ(Call("unlock"), "Unlock");
  EXPECT_TRUE(user->FeatureSwitcher()->IsGoldBoxUnlocked());
  EXPECT_TRUE(user->FeatureSwitcher()->IsLegendaryBoxUnlocked());
  // Read after the unlock command, so the 9999 coins can come only from max.
  const int coins = user->Coins();
  EXPECT_EQ(Call("max"), "作弊模式开启 ");
  EXPECT_EQ(user->Coins(), coins + 9999);
  for (Character* each : CharacterService::Instance().AllCharacters()) {
    EXPECT_TRUE(each->IsUnlocked());
  }
}

TEST_F(GMMoudleTest, LocalSendsANotificationInLowerCaseAfterTheDelay) {
  Plugin::Instance().Reset();
  // A missing, an unreadable and a negative delay all get the usage line, and none of them may
  // leave anything scheduled.
  for (const char* bad : {"local Hello World", "local Hello World soon", "local Hello World -5"}) {
    EXPECT_EQ(Call(bad), "local <title> <message> <delay seconds>") << bad;
  }
  EXPECT_TRUE(Plugin::Instance().ScheduledById().empty());
  EXPECT_EQ(Call("local Hello World 60"), "发送通知 ");
  ASSERT_EQ(Plugin::Instance().ScheduledById().size(), 1u);
  const Plugin::Scheduled& sent = Plugin::Instance().ScheduledById().begin()->second;
  EXPECT_GE(sent.id, 0);
  // The title and message come out in lower case although they were typed with capitals, so the
  // command does not preserve their case.
  EXPECT_EQ(sent.title, "hello");
  EXPECT_EQ(sent.message, "world");
  // The delay is typed in seconds and handed over in milliseconds: 60 becomes 60000.
  EXPECT_EQ(sent.delayMilliseconds, 60000);
  // With flags of 0 or 1, a sum of 3 means that sound, vibration and light are all on.
  EXPECT_EQ(sent.sound + sent.vibrate + sent.light, 3);
  Plugin::Instance().Reset();
}

// The profile-picture disk cache switches only in debug mode.
TEST_F(GMMoudleTest, CacheSwitchesThePictureDiskCacheInDebugModeAndClearCacheEmptiesIt) {
  // The source is asked through a lambda that reads the current switch, so the SetIsDebug calls
  // below need no new registration.
  CacheTextureService::SetDebugModeSource([] { return DebugManager::Instance().IsDebug(); });
  CacheTextureService& pictures = CacheTextureService::Instance();
  DebugManager::Instance().SetIsDebug(false);
  // The reply is the same as in debug mode, so the setting itself has to be checked.
  EXPECT_EQ(Call("cache true"), "Cache");
  EXPECT_FALSE(pictures.FaceBookHeadTextureLocalCache());
  DebugManager::Instance().SetIsDebug(true);
  struct Case {
    const char* line;
    const char* reply;
    bool on;
  };
  // The order matters: maybe follows true, so the expected true shows that a rejected value keeps
  // the earlier setting. The words and the digits 1 and 0 work alike.
  for (const Case& c : std::vector<Case>{{"cache true", "Cache", true},
                                         {"cache maybe", "cache <true/false>", true},
                                         {"Cache FALSE", "Cache", false},
                                         {"cache 1", "Cache", true},
                                         {"cache 0", "Cache", false}}) {
    EXPECT_EQ(Call(c.line), c.reply) << c.line;
    EXPECT_EQ(pictures.FaceBookHeadTextureLocalCache(), c.on) << c.line;
  }
  EXPECT_EQ(Call("clearcache"), "clear");
  EXPECT_EQ(pictures.CachedCount(), 0u);
  DebugManager::Instance().SetIsDebug(false);
  CacheTextureService::SetDebugModeSource(nullptr);
}

// The server and logging switches, in debug mode.
TEST_F(GMMoudleTest, TheServerSwitchSignsInAgainOnlyOnAChange) {
  DebugManager& debug = DebugManager::Instance();
  debug.SetIsDebug(true);
  // The domains are static and outlive the test, so their values are kept here and put back at the
  // end.
  const std::string development = LumoAPIBaseHelper::lumo_domain_development;
  const std::string production = LumoAPIBaseHelper::lumo_domain_production;
  // The two servers get different names because the reported state depends on the domains: when
  // both are the same, it reads as the test server.
  AppConfig::Override("DevDomain", "dev.example");
  AppConfig::Override("ProductionDomain", "prod.example");
  LumoAPIBaseHelper::lumo_domain_production = "prod.example";
  int signIns = 0;
  GMMoudle::Hooks().signIn = [&] { ++signIns; };

  EXPECT_EQ(Call("dev 0"), "目前服务器状态： 正式服");
  // Production is already in use, so the line only reports the state.
  EXPECT_EQ(signIns, 0);
  EXPECT_EQ(Call("dev 1"), "目前服务器状态： 测试服");
  EXPECT_EQ(signIns, 1);
  EXPECT_TRUE(debug.IsDevServer());
  EXPECT_EQ(LumoAPIBaseHelper::lumo_domain_development, "dev.example");
  // Repeating the current state leaves the count at 1; the switch back below is the second change
  // and makes it 2.
  EXPECT_EQ(Call("dev 1"), "目前服务器状态： 测试服");
  EXPECT_EQ(signIns, 1);
  EXPECT_EQ(Call("DEV 0"), "目前服务器状态： 正式服");
  EXPECT_EQ(LumoAPIBaseHelper::lumo_domain_production, "prod.example");
  EXPECT_EQ(signIns, 2);

  EXPECT_EQ(Call("log 1"), "打点模式已开启，会上报变现、自定义打点！！！");
  EXPECT_TRUE(debug.IsLogEvent());
  EXPECT_EQ(Call("log 0"), "打点模式已关闭。");
  EXPECT_FALSE(debug.IsLogEvent());

  // Both switches and all four domain settings are restored, since later tests share them.
  debug.SetIsDevServer(false);
  debug.SetIsDebug(false);
  AppConfig::Override("DevDomain", development);
  AppConfig::Override("ProductionDomain", production);
  LumoAPIBaseHelper::lumo_domain_development = development;
  LumoAPIBaseHelper::lumo_domain_production = production;
}

}  // namespace
}  // namespace game
