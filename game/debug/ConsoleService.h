#pragma once

#include <filesystem>
#include <string>

#include "engine/scene/Ref.h"
#include "game/core/Singleton.h"

namespace game {

class ConsoleView;

// The tracking console: the analytics events the tracker mirrors while event logging is on.
// The text grows until a finish, which writes it to "track_<UTC time>.txt" in the data folder;
// the debug scene's console view shows it. Main thread only.
class ConsoleService : public Singleton<ConsoleService> {
 public:
  // Opens a log when none is open, then adds the text and an empty line.
  static void Log(const std::string& text);
  // A new file named after the current UTC second; the text starts empty.
  static void StartLog();
  // Writes the whole text to the current file and starts over.
  static void FinishLog();
  static void UpdateConsoleView();
  static void ShowView();
  static void HideView();

 private:
  // The view on the scene object named "consoleView", inactive ones included; kept once found.
  static engine::Ref<ConsoleView> FindConsoleView();

  std::string log_;
  std::filesystem::path filePath;
  bool logPrepared = false;
  engine::Ref<ConsoleView> view;
};

}  // namespace game
