#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, None = 4 };

// The one log of the process. Callers put their bracketed tag at the front of the message
// ("【Reward】:..."); the filter drops everything below its level.
class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
  static void Info(std::string_view message) { Write(LogLevel::Info, message); }
  static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
  static void Error(std::string_view message) { Write(LogLevel::Error, message); }
  static void Write(LogLevel level, std::string_view message);

  static void SetFilter(LogLevel minimum);
  static LogLevel Filter();
  static bool Enabled(LogLevel level) { return level >= Filter(); }

  // Mirrors every passed line to a file (appended); an empty path closes it. False when it cannot open.
  static bool SetFile(const std::string& path);
  // Replaces the standard-error output (tests capture lines with it); an empty sink restores it.
  static void SetSink(Sink sink);

  static std::string_view LevelName(LogLevel level);
};

}  // namespace engine
