/*
 * Checks level filtering by routing the static log into a sink that records each line as level
 * name, colon and message.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct CapturedLog {
  CapturedLog() {
    engine::Log::SetSink([this](engine::LogLevel level, std::string_view message) {
      lines.push_back(std::string(engine::Log::LevelName(level)) + ":" + std::string(message));
    });
  }
  // The sink holds this, so it must be cleared before lines is destroyed. The filter is shared
  // too, and a level left behind would carry into later tests.
  ~CapturedLog() {
    engine::Log::SetSink(nullptr);
    engine::Log::SetFilter(engine::LogLevel::Debug);
  }
  std::vector<std::string> lines;
};

TEST(Log, FilterDropsLowerLevels) {
  CapturedLog log;
  engine::Log::SetFilter(engine::LogLevel::Warning);
  engine::Log::Info("dropped");
  engine::Log::Warning("【Reward】:kept");
  engine::Log::Error("also kept");
  EXPECT_EQ(log.lines, (std::vector<std::string>{"warning:【Reward】:kept", "error:also kept"}));
}

TEST(Log, NoneSilencesEverything) {
  CapturedLog log;
  engine::Log::SetFilter(engine::LogLevel::None);
  engine::Log::Error("x");
  EXPECT_TRUE(log.lines.empty());
}

}  // namespace
