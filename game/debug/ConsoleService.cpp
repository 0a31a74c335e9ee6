/*
 * Collects debug text in one shared instance and mirrors it to an on-screen view. Log opens a log
 * on demand and appends to it, and FinishLog writes the whole text to the file and closes the log.
 * Until then the text is held in memory. A missing view is no error: the text is still collected.
 */
#include "game/debug/ConsoleService.h"

#include "engine/app/DeviceClock.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneQueries.h"
#include "engine/storage/Files.h"
#include "game/core/DateTime.h"
#include "game/debug/ConsoleView.h"
#include "game/debug/DebugLogFile.h"

namespace game {
namespace {

constexpr const char* ConsoleViewKey = "consoleView";

}  // namespace

void ConsoleService::Log(const std::string& text) {
  ConsoleService& console = Instance();
  // The first text after a finish opens a new log, so callers needn't call StartLog themselves.
  if (!console.logPrepared) {
    StartLog();
  }
  console.log_ += text;
  // Each entry ends with a blank line: "a" then "b" gives "a\n\nb\n\n".
  console.log_ += "\n\n";
  UpdateConsoleView();
}

void ConsoleService::StartLog() {
  ConsoleService& console = Instance();
  // A log opened in the same second keeps the file; the finish overwrites it.
  console.filePath = DebugLogFile::Open("track_", DateTime::FromTimePoint(engine::DeviceClock::Now()), "[ConsoleService]");
  // Starting over while a log is open drops its unwritten text, so finish that one first.
  console.log_.clear();
  console.logPrepared = true;
}

void ConsoleService::FinishLog() {
  ConsoleService& console = Instance();
  if (!console.filePath.empty() && !engine::Files::WriteAtomic(console.filePath, console.log_)) {
    engine::Log::Warning("[ConsoleService] cannot write " + console.filePath.string());
  }
  // The text is cleared even when the write failed, and before the update, so the view goes blank.
  console.log_.clear();
  console.logPrepared = false;
  UpdateConsoleView();
}

void ConsoleService::UpdateConsoleView() {
  if (engine::Ref<ConsoleView> found = FindConsoleView()) {
    found->UpdateView(Instance().log_);
  }
}

engine::Ref<ConsoleView> ConsoleService::FindConsoleView() {
  ConsoleService& console = Instance();
  // Searches by name only while no view is held; a failed search is repeated at the next call.
  if (!console.view) {
    if (engine::Ref<engine::SceneObject> object = engine::FindObjectByName(ConsoleViewKey, true)) {
      console.view = object->GetComponent<ConsoleView>();
    }
  }
  return console.view;
}

void ConsoleService::ShowView() {
  if (engine::Ref<ConsoleView> found = FindConsoleView()) {
    found->sceneObject().SetActive(true);
    // Pushes the current text after activation, so the view opens with the log as it stands.
    UpdateConsoleView();
  }
}

void ConsoleService::HideView() {
  if (engine::Ref<ConsoleView> found = FindConsoleView()) {
    found->sceneObject().SetActive(false);
  }
}

}  // namespace game
