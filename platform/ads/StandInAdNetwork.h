#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/app/Application.h"
#include "platform/StandInJournal.h"
#include "platform/ads/StandInAdScript.h"

namespace platform {

// What every stand-in ad network shares: its script, its answers queued on unscaled time and
// delivered at the start of a frame on the thread the script names, its shown ads on the ad
// screen, and a journal of what it was asked. The network classes turn these into their own
// SDK's operations and events.
class StandInAdNetwork {
 public:
  using Event = std::function<void()>;
  using ErrorEvent = std::function<void(const std::string& error)>;

  struct ShowEvents {
    Event opened;
    ErrorEvent failed;
    Event clicked;
    std::function<void(bool completed)> finished;
  };

  explicit StandInAdNetwork(std::string name);
  ~StandInAdNetwork();
  StandInAdNetwork(const StandInAdNetwork&) = delete;
  StandInAdNetwork& operator=(const StandInAdNetwork&) = delete;

  const std::string& Name() const { return name_; }
  StandInAdScript script;
  StandInJournal& Journal() { return journal_; }

  // Runs the event after that many unscaled seconds, on the script's callback thread.
  void After(double seconds, Event event);
  // A load's answer after the script's latency: filled or failed with its error, or none.
  void AnswerLoad(Event filled, ErrorEvent failed);
  // Puts an ad on screen and reports its course, as the script says.
  void Show(ShowEvents events);

  // Hands over the answers that are due; a frame hook calls it at the start of each frame.
  void DeliverDue();
  // Forgets the queued answers, the journal and the script, and reads the script file again.
  void Reset();

 private:
  void ReadScript();

  std::string name_;
  StandInJournal journal_;
  std::multimap<double, Event> pending_;
  engine::Application::HookToken hook_ = 0;
};

}  // namespace platform
