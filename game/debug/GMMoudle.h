#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/core/Singleton.h"
#include "game/core/config/UpgradeableType.h"
#include "game/player/UserData.h"

namespace game::GMCommand {

// A console command's keyword, the number of words it reads after it (of which the last
// OptionalParams may be left out) and its usage, which is the reply to a line it cannot read.
struct GMCommandAtrribute {
  const char* Cmd;
  int ParamNum;
  const char* Usage;
  int OptionalParams = 0;
};

// The GM console's commands: one input line in, one reply text out. A line with too few words
// or a number that does not read changes nothing. Main thread only.
class GMMoudle : public Singleton<GMMoudle> {
 public:
  using Args = std::vector<std::string>;

  // What the console reaches above the debug tools; the app fills them at start-up, and a
  // command whose slot is empty says so.
  struct Slots {
    std::function<void()> signIn;
    // Starts the autoplay to the season with the goal list's difficulty (1 to 3).
    std::function<void(int season, int difficulty)> startSimulation;
    std::function<void()> stopSimulation;
  };
  static Slots& Hooks();

  static constexpr const char* NotFound = "Command Not Found!";

  GMMoudle() { Init(); }
  void Init();
  std::string Call(const std::string& input);

 private:
  using Method = std::string (GMMoudle::*)(const Args&);
  struct Entry {
    GMCommandAtrribute attribute;
    Method method;
  };
  static const std::vector<Entry>& Commands();

  std::string Help(const Args& args);
  std::string LocalNotification(const Args& args);
  std::string Simulation(const Args& args);
  std::string Status(const Args& args);
  std::string Event(const Args& args);
  std::string Track(const Args& args);
  std::string Server(const Args& args);
  std::string BuyProduct(const Args& args);
  std::string AddItem(const Args& args);
  std::string AddCola(const Args& args);
  std::string AddMoney(const Args& args);
  std::string AddCoin(const Args& args);
  std::string GoToSeason(const Args& args);
  std::string BossFight(const Args& args);
  std::string Unlock(const Args& args);
  std::string FaceBookHeadTextureCache(const Args& args);
  std::string ClearFaceBookCache(const Args& args);
  std::string StopSimulation(const Args& args);
  // Reached only through "add".
  std::string AddCharacter(const Args& args);
  std::string UnlockCharacter(const Args& args);
  std::string AddBusiness(const Args& args);
  std::string UnlockBusiness(const Args& args);

  static std::string AddAmount(UserData::Currency currency, const std::string& word, const char* badAmount,
                               const char* reply);
  static std::string AddCards(UpgradeableType type, const Args& args, const char* badId, const char* reply);
  static std::string ServerState();

  std::map<std::string, const Entry*> m_methods;
};

}  // namespace game::GMCommand
