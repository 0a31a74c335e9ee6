/*
 * Reads one console line, finds its command in a static table and runs the matching handler, whose
 * return value is the reply text. Call() lower-cases and splits the line and checks the word count
 * before a handler runs, so handlers index their required words without testing for them. They
 * then parse the words, look up the player where one is needed and act through the game's
 * services, through GMHelper for season play, or through the Hooks() slots for what the app
 * supplies. "add" is a second dispatcher, which passes its remaining words on to the currency,
 * card and unlock handlers.
 */
#include "game/debug/GMMoudle.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <exception>
#include <optional>
#include <random>

#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"
#include "game/core/AppConfig.h"
#include "game/core/DebugManager.h"
#include "game/core/FormatUtils.h"
#include "game/debug/ConsoleService.h"
#include "game/debug/DebugText.h"
#include "game/debug/GMHelper.h"
#include "game/economy/BusinessService.h"
#include "game/economy/CharacterService.h"
#include "game/economy/EconomyContext.h"
#include "game/online/backend/LumoAPIBaseHelper.h"
#include "game/online/backend/LumoUserInfoCache.h"
#include "game/player/UserData.h"
#include "game/screens/event/EventTownSwitch.h"
#include "game/services/cachetexture/CacheTextureService.h"
#include "game/services/notification/NotificationService.h"

namespace game::GMCommand {

namespace {

constexpr const char* NoPlayer = "No player data";
constexpr const char* NoSimulator = "No simulator in the scene";

// Finite numbers only: a cash amount of "inf" or "nan" would spoil the balance.
std::optional<double> ParseDouble(const std::string& word) {
  double value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // from_chars stops at the first character it cannot use, so the end test is what rejects "5k",
  // which would otherwise read as 5.
  if (word.empty() || error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

// Looked up afresh on each call and possibly null, so commands that change player data test it and
// reply NoPlayer.
UserData* User() { return EconomyContext::Current().userData; }

// Written by hand apart from Commands(), so an entry added to that table does not appear here by
// itself.
const char* HelpText =
    "命令列表(忽略大小写) \n"
    "0. status 应用测试参数配置状态\n"
    "1、Season <要跳转的Season>\n"
    "2、Add Cash/Cola/Coin/BusinessCard/CharacterCard/Character/Business <对应的ID，货币类型省略该字段> "
    "<要添加的数目，整卡省略该字段> <数值单位，仅Cash可用>\n"
    "4、BossFight\n"
    "5、解锁经理、产业、商店页面\n"
    "6、dev <0/1> 变更服务器状态 正式服：0/测试服：1\n"
    "7、log <0/1/clear> 开启打点模式，测试各种打点 不显示/显示/清屏\n"
    "8、cheat <season序号> <easy/medium/hard> 快速通关到指定season 难度优先级\n"
    "9、cache <0/1> 是否开启排行榜的头像本地缓存 开启：1/不开启：0\n"
    "10、clearcache 清理排行榜的头像内存缓存\n";

// Both the table's usage text and AddItem()'s own reply when a card kind lacks its count.
constexpr const char* AddUsage = "add <kind> <id or amount> <count or unit>";
constexpr const char* CacheUsage = "cache <true/false>";
// One below the int32 maximum. The distribution that uses it includes both ends, so ids run from 0
// to this value.
constexpr std::int32_t MaxNotificationId = 2147483646;

// The switch word of "cache": "true" or "false", or the help text's 1 or 0.
std::optional<bool> ParseSwitch(const std::string& word) {
  // Call() has lower-cased the line, so "TRUE" arrives as "true". Other words, such as "yes" or
  // "2", give no value rather than false.
  if (word == "true" || word == "1") {
    return true;
  }
  if (word == "false" || word == "0") {
    return false;
  }
  return std::nullopt;
}

}  // namespace

// The slots start empty, and calling an empty std::function throws, so each handler tests its slot
// first.
GMMoudle::Slots& GMMoudle::Hooks() {
  static Slots slots;
  return slots;
}

// Keywords must be lower case, because Call() lower-cases the line before the lookup. The vector
// is static and const, so the Entry pointers that Init() stores stay valid. The final 1 in the
// "add" entry is OptionalParams: 3 - 1 = 2 words are enough, so "add cash 5" passes and "add cash"
// gets the usage text.
const std::vector<GMMoudle::Entry>& GMMoudle::Commands() {
  static const std::vector<Entry> commands = {
      {{"help", 0, "help"}, &GMMoudle::Help},
      {{"local", 3, "local <title> <message> <delay seconds>"}, &GMMoudle::LocalNotification},
      {{"cheat", 2, "cheat <season> <easy/medium/hard>"}, &GMMoudle::Simulation},
      {{"status", 0, "status"}, &GMMoudle::Status},
      {{"event", 1, "event <0/1>"}, &GMMoudle::Event},
      {{"log", 1, "log <0/1/clear>"}, &GMMoudle::Track},
      {{"dev", 1, "dev <0/1>"}, &GMMoudle::Server},
      {{"max", 0, "max"}, &GMMoudle::BuyProduct},
      {{"add", 3, AddUsage, 1}, &GMMoudle::AddItem},
      {{"cola", 1, "cola <amount>"}, &GMMoudle::AddCola},
      {{"money", 2, "money <amount> <unit>"}, &GMMoudle::AddMoney},
      {{"coin", 1, "coin <amount>"}, &GMMoudle::AddCoin},
      {{"season", 1, "season <season index>"}, &GMMoudle::GoToSeason},
      {{"bossfight", 0, "bossfight"}, &GMMoudle::BossFight},
      {{"unlock", 0, "unlock"}, &GMMoudle::Unlock},
      {{"cache", 1, CacheUsage}, &GMMoudle::FaceBookHeadTextureCache},
      {{"clearcache", 0, "clearcache"}, &GMMoudle::ClearFaceBookCache},
      {{"stop", 0, "stop"}, &GMMoudle::StopSimulation},
  };
  return commands;
}

// Safe to repeat, since the map is emptied first. If two entries shared a keyword, the later one
// would win.
void GMMoudle::Init() {
  m_methods.clear();
  for (const Entry& entry : Commands()) {
    m_methods[entry.attribute.Cmd] = &entry;
  }
}

std::string GMMoudle::Call(const std::string& input) {
  std::string line = input;
  // The unsigned char parameter matters: tolower is undefined for most negative values, which
  // bytes of non-ASCII text give where char is signed.
  std::transform(line.begin(), line.end(), line.begin(), [](unsigned char c) { return std::tolower(c); });
  std::vector<std::string> words = SplitAt(line, ' ');
  const auto found = m_methods.find(words.front());
  if (found == m_methods.end()) {
    return NotFound;
  }
  const GMCommandAtrribute& attribute = found->second->attribute;
  const Args args(words.begin() + 1, words.end());
  // Only too few words are refused. Extra ones reach the handler and are ignored there, so "coin 5
  // 6" adds 5.
  if (static_cast<int>(args.size()) < attribute.ParamNum - attribute.OptionalParams) {
    return attribute.Usage;
  }
  // A console line must never take the game down with it.
  try {
    // A std::exception from the handler ends as a log entry and the usage reply, but whatever the
    // handler changed before the throw stays changed.
    return (this->*found->second->method)(args);
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("[GMCommand] ") + attribute.Cmd + " failed: " + error.what());
    return attribute.Usage;
  }
}

// [Commands]

std::string GMMoudle::Help(const Args&) { return HelpText; }

// The line is lower-cased, so the title and message arrive in lower case.
std::string GMMoudle::LocalNotification(const Args& args) {
  // The line was split at spaces, so title and message are one word each: "local hi big news 5"
  // takes "news" as the delay and gets the usage text.
  const std::optional<int> delay = ParseWholeNumber(args[2]);
  if (!delay || *delay < 0) {
    return "local <title> <message> <delay seconds>";
  }
  // Seeded once, on the first accepted notification, then kept between calls. It has no lock and
  // relies on the main-thread rule.
  static std::mt19937 random{std::random_device{}()};
  NotificationInfo info;
  info.Id = std::uniform_int_distribution<std::int32_t>(0, MaxNotificationId)(random);
  info.Delay = TimeSpan::FromSeconds(*delay);
  info.Title = args[0];
  info.Message = args[1];
  NotificationService::SendNotification(info);
  return "发送通知 ";
}

std::string GMMoudle::Simulation(const Args& args) {
  const std::optional<int> season = ParseWholeNumber(args[0]);
  const std::string reply = engine::Format("快速通关: 到Season{0}停止", season.value_or(0));
  if (!season) {
    return reply;
  }
  // Words other than "medium" and "hard" all mean 1, the easy setting.
  const int difficulty = args[1] == "medium" ? 2 : args[1] == "hard" ? 3 : 1;
  if (!Hooks().startSimulation) {
    return NoSimulator;
  }
  Hooks().startSimulation(*season, difficulty);
  return reply;
}

std::string GMMoudle::StopSimulation(const Args&) {
  if (!Hooks().stopSimulation) {
    return NoSimulator;
  }
  Hooks().stopSimulation();
  return "快速通关已停止";
}

// Judged by the domain in use, not by DebugManager's flag: Server() writes the chosen domain into
// lumo_domain_production, so a match with DevDomain() means the test server.
std::string GMMoudle::ServerState() {
  return LumoAPIBaseHelper::lumo_domain_production == AppConfig::DevDomain() ? "测试服" : "正式服";
}

std::string GMMoudle::Status(const Args&) {
  return "状态列表：\n" + engine::Format("服务器状态:{0}", ServerState()) + "\n" +
         engine::Format("打点:{0}", DebugManager::Instance().IsLogEvent() ? "显示" : "不显示") + "\n";
}

std::string GMMoudle::Event(const Args& args) {
  // A word that is not a number counts as 0 and so leads to the main game.
  const int n = ParseWholeNumber(args[0]).value_or(0);
  if (n != 0) {
    EventTownSwitch::EnterActivity(1);
  } else {
    EventTownSwitch::EnterMainGame();
  }
  return engine::Format("Event:{0}", n);
}

std::string GMMoudle::Track(const Args& args) {
  DebugManager& debug = DebugManager::Instance();
  // "clear" does not read as a number, so it falls to the second branch and leaves the logging
  // switch alone. The reply reads the switch back, so it reports the state after either path.
  if (const std::optional<int> on = ParseWholeNumber(args[0])) {
    debug.SetIsLogEvent(*on != 0);
    if (*on != 0) {
      ConsoleService::ShowView();
    } else {
      ConsoleService::HideView();
    }
  } else if (args[0] == "clear") {
    ConsoleService::FinishLog();
  }
  return debug.IsLogEvent() ? "打点模式已开启，会上报变现、自定义打点！！！" : "打点模式已关闭。";
}

std::string GMMoudle::Server(const Args& args) {
  const std::optional<int> b = ParseWholeNumber(args[0]);
  if (!b) {
    return "dev <0/1>";
  }
  DebugManager& debug = DebugManager::Instance();
  // Asking for the server already in use skips the whole block, so the stored user is kept and no
  // new sign-in starts. Numbers other than 1 select the production server.
  if ((*b == 1) != debug.IsDevServer()) {
    LumoUserInfoCache::Instance().DeleteUserFromDevice();
    debug.SetIsDevServer(*b == 1);
    const std::string& domain = debug.IsDevServer() ? AppConfig::DevDomain() : AppConfig::ProductionDomain();
    // Both variables get the same domain, so code that reads either one reaches the chosen server.
    // Sign-in comes last because it must find the new domain in place and the old stored user
    // gone.
    LumoAPIBaseHelper::lumo_domain_development = domain;
    LumoAPIBaseHelper::lumo_domain_production = domain;
    if (Hooks().signIn) {
      Hooks().signIn();
    }
  }
  return "目前服务器状态： " + ServerState();
}

// The amounts are added to the balance, not set, so each "max" raises it again. The unlocks go
// through the full gallery and character lists.
std::string GMMoudle::BuyProduct(const Args&) {
  UserData* user = User();
  if (!user) {
    return NoPlayer;
  }
  user->AddCurrency(UserData::Currency::Cash, 9999999999.0);
  user->AddCurrency(UserData::Currency::Cola, 9999);
  user->AddCurrency(UserData::Currency::Coins, 9999);
  for (GalleryBusiness* card : BusinessService::Instance().AllGalleryBusinesses()) {
    user->UnlockUpgradeable(UpgradeableType::Business, card->GetUpgradeableId());
  }
  for (Character* character : CharacterService::Instance().AllCharacters()) {
    user->UnlockUpgradeable(UpgradeableType::Character, character->GetUpgradeableId());
  }
  return "作弊模式开启 ";
}

std::string GMMoudle::AddItem(const Args& args) {
  const std::string& kind = args[0];
  // Never empty, since Call() demands the kind and one more word. Only the card kinds need a
  // second word here, and they test for it.
  const Args rest(args.begin() + 1, args.end());
  if (kind == "charactercard") {
    return rest.size() < 2 ? AddUsage : AddCharacter(rest);
  }
  if (kind == "character") {
    return UnlockCharacter(rest);
  }
  if (kind == "businesscard") {
    return rest.size() < 2 ? AddUsage : AddBusiness(rest);
  }
  if (kind == "business") {
    return UnlockBusiness(rest);
  }
  if (kind == "cash") {
    // A missing unit becomes "0", and 1000^0 = 1, so "add cash 5" adds exactly 5.
    return AddMoney({rest[0], rest.size() < 2 ? std::string("0") : rest[1]});
  }
  if (kind == "coin") {
    return AddCoin(rest);
  }
  if (kind == "cola") {
    return AddCola(rest);
  }
  return "添加物品参数格式错误";
}

std::string GMMoudle::AddCola(const Args& args) {
  return AddAmount(UserData::Currency::Cola, args[0], "添加可乐参数格式错误", "添加可乐： ");
}

// Shared by cola and coins; cash goes through AddMoney() because of its unit. The amount is judged
// before the player, so a bad number gets its own reply even when no player is loaded.
std::string GMMoudle::AddAmount(UserData::Currency currency, const std::string& word, const char* badAmount,
                                const char* reply) {
  const std::optional<double> amount = ParseDouble(word);
  UserData* user = User();
  if (!amount) {
    return badAmount;
  }
  if (!user) {
    return NoPlayer;
  }
  user->AddCurrency(currency, *amount);
  return reply + engine::ToText(*amount);
}

std::string GMMoudle::AddMoney(const Args& args) {
  const std::optional<double> amount = ParseDouble(args[0]);
  UserData* user = User();
  if (!amount) {
    return "添加金钱参数格式错误";
  }
  if (!user) {
    return NoPlayer;
  }
  double added = *amount;
  // The unit is a power of 1000: "money 5 2" adds 5 * 1000^2 = 5,000,000. A unit that is not a
  // number leaves the amount unscaled.
  if (const std::optional<double> unit = ParseDouble(args[1])) {
    added = *amount * std::pow(1000.0, *unit);
  }
  // Two finite inputs can still overflow: "money 1 200" asks for 1000^200 = 10^600, which a double
  // holds only as infinity.
  if (!std::isfinite(added)) {
    return "添加金钱参数格式错误";
  }
  user->AddCurrency(UserData::Currency::Cash, added);
  return "添加金钱： " + FormatUtils::MoneyToString(added, 2);
}

std::string GMMoudle::AddCoin(const Args& args) {
  return AddAmount(UserData::Currency::Coins, args[0], "添加硬币参数格式错误", "添加硬币： ");
}

std::string GMMoudle::GoToSeason(const Args& args) {
  const std::optional<int> index = ParseWholeNumber(args[0]);
  if (!index) {
    return "season <season index>";
  }
  // GMHelper caps the target at the last season, while the reply repeats the index as typed.
  GMHelper::Instance().GoToSeason(*index);
  return "GoToSeason:" + std::to_string(*index);
}

std::string GMMoudle::BossFight(const Args&) {
  // Plays the goals that come before the boss and leaves the boss goal itself open.
  GMHelper::Instance().FinishCurrentSeason();
  return "Boss Fight";
}

std::string GMMoudle::Unlock(const Args&) {
  UserData* user = User();
  if (!user) {
    return NoPlayer;
  }
  const std::shared_ptr<FeatureSwitcher> features = user->FeatureSwitcher();
  // Sets feature flags only; no currency, cards or items are given. The gold box flag also matters
  // to GMHelper::TryOpenGoldBox(), which returns false while the box is locked.
  features->SetIsCharacterGalleryUnlocked(true);
  features->SetIsBusinessGalleryUnlocked(true);
  features->SetIsStoreGalleryUnlocked(true);
  features->SetIsGoldBoxUnlocked(true);
  features->SetIsFreeBoxUnlocked(true);
  features->SetIsAutoCollectUnlocked(true);
  features->SetIsLegendaryBoxUnlocked(true);
  return "Unlock";
}

// Taken only in debug mode, where the console is.
std::string GMMoudle::FaceBookHeadTextureCache(const Args& args) {
  const std::optional<bool> on = ParseSwitch(args[0]);
  if (!on) {
    return CacheUsage;
  }
  CacheTextureService::Instance().SetFaceBookHeadTextureLocalCache(*on);
  return "Cache";
}

std::string GMMoudle::ClearFaceBookCache(const Args&) {
  CacheTextureService::Instance().ClearFBHeadTexture();
  return "clear";
}

// [Sub-commands of "add"]

std::string GMMoudle::AddCharacter(const Args& args) {
  return AddCards(UpgradeableType::Character, args, "角色id输入错误", "为角色id={0} 增加卡片{1}");
}

std::string GMMoudle::UnlockCharacter(const Args& args) {
  const std::optional<int> id = ParseWholeNumber(args[0]);
  // An unreadable id also gives a null character, so the one test below covers both unreadable and
  // unknown ids, and *id is read only when it holds a value.
  Character* character = id ? CharacterService::Instance().FindCharacterById(*id) : nullptr;
  UserData* user = User();
  if (!character) {
    return "角色id输入错误";
  }
  if (!user) {
    return NoPlayer;
  }
  user->UnlockUpgradeable(UpgradeableType::Character, *id);
  return engine::Format("解锁角色{0} id={1}", character->CharacterConfig().DisplayName(), *id);
}

std::string GMMoudle::AddBusiness(const Args& args) {
  return AddCards(UpgradeableType::Business, args, "产业id输入错误", "为产业id={0} 增加卡片{1}");
}

std::string GMMoudle::AddCards(UpgradeableType type, const Args& args, const char* badId, const char* reply) {
  const std::optional<int> id = ParseWholeNumber(args[0]);
  UserData* user = User();
  // The player comes first because the id is looked up in the player's own data. In the next test,
  // !id must stay on the left so that an empty id is never dereferenced.
  if (!user) {
    return NoPlayer;
  }
  if (!id || !user->FindUpgradeable(type, *id)) {
    return badId;
  }
  // An unreadable count becomes 0; AddCard is still called, and the reply shows the 0.
  const int count = ParseWholeNumber(args[1]).value_or(0);
  user->AddCard(type, *id, count);
  return engine::Format(reply, *id, count);
}

std::string GMMoudle::UnlockBusiness(const Args& args) {
  const std::optional<int> id = ParseWholeNumber(args[0]);
  // As in UnlockCharacter(), a null card stands for an unreadable id as well as an unknown one.
  GalleryBusiness* card = id ? BusinessService::Instance().FindBusinessInGalleryById(*id) : nullptr;
  UserData* user = User();
  if (!card) {
    return "输入错误";
  }
  if (!user) {
    return NoPlayer;
  }
  user->UnlockUpgradeable(UpgradeableType::Business, *id);
  return engine::Format("解锁产业{0} id={1}", card->BusinessConfig().DisplayName(), *id);
}

}  // namespace game::GMCommand
