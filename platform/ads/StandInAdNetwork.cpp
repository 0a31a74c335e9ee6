/*
 * Turns a script into delayed answers. Loads and shows queue their events by due time, and a frame
 * hook takes out the due ones and runs them on the main thread or on a short-lived one. A shown ad
 * runs on the shared ad screen, whose end handler feeds the result back into the same queue. The
 * queue, the script and the journal belong to one network, while the screen is common to all of
 * them.
 */
#include "platform/ads/StandInAdNetwork.h"

#include <thread>
#include <utility>
#include <vector>

#include "engine/app/Time.h"
#include "engine/core/Log.h"
#include "engine/json/JsonRecord.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "platform/ads/StandInAdScreen.h"

namespace platform {
namespace {

constexpr const char* ScriptFile = "ads_standin.json";

// One network's entry in the script file, keyed by the network's name.
struct NetworkScript {
  bool fills = true;
  std::string error = "no fill";
  double latency = 1.0;
  std::string show = "completed";
  std::string thread = "network";
  double video_seconds = 6.0;
  double skippable_after = 3.0;
  std::vector<std::string> placements;

  template <class V>
  void Fields(V& v) {
    v("fills", fills);
    v("error", error);
    v("latency", latency);
    v("show", show);
    v("thread", thread);
    v("video_seconds", video_seconds);
    v("skippable_after", skippable_after);
    v("placements", placements);
  }
};

StandInAdScript::ShowOutcome OutcomeNamed(const std::string& name) {
  using Outcome = StandInAdScript::ShowOutcome;
  // An unknown name counts as completed.
  return name == "skipped" ? Outcome::Skipped
         : name == "failed"  ? Outcome::FailedToShow
         : name == "clicked" ? Outcome::Clicked
                             : Outcome::Completed;
}

}  // namespace

// The journal's file name is built from name_, which is declared before journal_ and so is ready:
// "admob" gives "ads_admob_log.txt". The hook captures this object, so the destructor has to
// remove it.
StandInAdNetwork::StandInAdNetwork(std::string name)
    : name_(std::move(name)), journal_("ads_" + name_ + "_log.txt") {
  hook_ = engine::Application::AddFrameHook(engine::FrameStage::Input, [this] { DeliverDue(); });
  ReadScript();
}

StandInAdNetwork::~StandInAdNetwork() { engine::Application::RemoveFrameHook(hook_); }

void StandInAdNetwork::ReadScript() {
  const auto text = engine::Files::ReadAll(engine::DataFolder::File(ScriptFile));
  if (!text) {
    return;
  }
  std::map<std::string, NetworkScript> scripts;
  if (!engine::json::FromText(*text, scripts)) {
    engine::Log::Warning(std::string("【StandIn】:unreadable ") + ScriptFile + ", every ad network fills");
    return;
  }
  const auto it = scripts.find(name_);
  if (it == scripts.end()) {
    // Without an entry for this network the script keeps its present values.
    return;
  }
  const NetworkScript& entry = it->second;
  script.fills = entry.fills;
  script.noFillError = entry.error;
  script.loadLatencySeconds = entry.latency;
  script.show = OutcomeNamed(entry.show);
  script.thread = entry.thread == "main" ? StandInAdScript::CallbackThread::Main : StandInAdScript::CallbackThread::Network;
  script.videoSeconds = entry.video_seconds;
  script.skippableAfterSeconds = entry.skippable_after;
  script.dashboardPlacements = entry.placements;
}

void StandInAdNetwork::After(double seconds, Event event) {
  // Entries with equal due times keep the order they were added in, which Show relies on to report
  // opened before clicked.
  pending_.emplace(engine::Time::unscaledTime() + seconds, std::move(event));
}

void StandInAdNetwork::AnswerLoad(Event filled, ErrorEvent failed) {
  if (script.dropLoad) {
    journal_.Write("load dropped");
    return;
  }
  if (script.fills) {
    After(script.loadLatencySeconds, std::move(filled));
    return;
  }
  // The error text is copied now, so a later script change does not alter an answer already
  // queued. The handler is called unchecked and must be set.
  After(script.loadLatencySeconds, [failed = std::move(failed), error = script.noFillError] { failed(error); });
}

void StandInAdNetwork::Show(ShowEvents events) {
  using Outcome = StandInAdScript::ShowOutcome;
  if (script.dropOpen) {
    journal_.Write("show dropped");
    return;
  }
  if (script.show == Outcome::FailedToShow) {
    After(0, [failed = std::move(events.failed)] { failed("show failed"); });
    return;
  }
  // With the defaults a skipped ad ends itself at 3 of its 6 seconds; 0 leaves it running to the
  // end or to the close button.
  const double skipAt = script.show == Outcome::Skipped ? script.skippableAfterSeconds : 0;
  const bool dropFinish = script.dropFinish;
  auto finished = std::move(events.finished);
  const bool opened = StandInAdScreen::Instance().Open(
      name_, script.videoSeconds, script.skippableAfterSeconds, skipAt, [this, finished, dropFinish](bool completed) {
        journal_.Write(completed ? "ad completed" : "ad closed early");
        if (!dropFinish) {
          // Queued rather than called here, so the result arrives on the script's thread like the
          // other events.
          After(0, [finished, completed] { finished(completed); });
        }
      });
  if (!opened) {
    // Just the finished handler has been moved out so far, so the failed one is still intact here.
    After(0, [failed = std::move(events.failed)] { failed("another ad is on screen"); });
    return;
  }
  After(0, std::move(events.opened));
  if (script.show == Outcome::Clicked) {
    After(0, std::move(events.clicked));
  }
}

void StandInAdNetwork::DeliverDue() {
  // Due events leave the queue before any of them runs, because an event may queue another. One
  // added with no delay during delivery waits for the next call.
  std::vector<Event> due;
  const double now = engine::Time::unscaledTime();
  for (auto it = pending_.begin(); it != pending_.end() && it->first <= now;) {
    due.push_back(std::move(it->second));
    it = pending_.erase(it);
  }
  if (due.empty()) {
    return;
  }
  const auto deliver = [&due] {
    for (Event& event : due) {
      if (event) {
        event();
      }
    }
  };
  if (script.thread == StandInAdScript::CallbackThread::Main) {
    deliver();
    return;
  }
  std::thread network(deliver);
  // The main thread waits here, so callbacks run on another thread but not at the same time as the
  // frame's own work.
  network.join();
}

void StandInAdNetwork::Reset() {
  pending_.clear();
  journal_.Clear();
  // This also clears the drop flags, which the script file cannot set.
  script = StandInAdScript{};
  ReadScript();
}

}  // namespace platform
