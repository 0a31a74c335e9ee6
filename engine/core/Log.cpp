/*
 * Filters each message, then writes it under one mutex to the sink or standard error, and also to
 * the file if one is open.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <fstream>
#include <mutex>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  Log::Sink sink;
  std::ofstream file;
};

LogState& State() {
  static LogState state;
  return state;
}

// Atomic because Enabled reads it without taking the mutex.
std::atomic<LogLevel> gFilter{LogLevel::Debug};

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
  // None is the highest level and would pass every filter, so it is rejected by name.
  if (!Enabled(level) || level == LogLevel::None) {
    return;
  }
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  if (state.sink) {
    // The sink runs with the mutex held, and the mutex is not recursive: a sink must not log a
    // passing line or call SetSink or SetFile.
    state.sink(level, message);
  } else {
    std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(LevelName(level).size()), LevelName(level).data(),
                 static_cast<int>(message.size()), message.data());
  }
  if (state.file.is_open()) {
    state.file << '[' << LevelName(level) << "] " << message << '\n';
    // Flushed per line, so earlier lines reach the file even if the process crashes.
    state.file.flush();
  }
}

void Log::SetFilter(LogLevel minimum) { gFilter.store(minimum, std::memory_order_relaxed); }

LogLevel Log::Filter() { return gFilter.load(std::memory_order_relaxed); }

bool Log::SetFile(const std::string& path) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.file.close();
  if (path.empty()) {
    return true;
  }
  state.file.open(path, std::ios::app);
  return state.file.is_open();
}

void Log::SetSink(Sink sink) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.sink = std::move(sink);
}

std::string_view Log::LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    case LogLevel::None: return "none";
  }
  return "?";
}

}  // namespace engine
