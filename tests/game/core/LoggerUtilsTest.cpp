/*
 * Checks the log lines for game errors and the suffix that names the content in play. The fixture
 * installs a sink that collects level and text of what is logged, and InPlay sets the content the
 * suffix is built from. Both hooks are shared state and are removed after the test.
 */
#include "game/core/LoggerUtils.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace {

using game::LoggerUtils;

class LoggerUtilsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
      // The line is a view, so it is copied to outlast the call.
      lines.emplace_back(level, std::string(line));
    });
  }
  void TearDown() override {
    // The sink writes to a member of this fixture and must be gone before the fixture is.
    engine::Log::SetSink(nullptr);
    LoggerUtils::SetContentSource(nullptr);
  }
  void InPlay(std::optional<LoggerUtils::Content> content) {
    LoggerUtils::SetContentSource([content] { return content; });
  }

  std::vector<std::pair<engine::LogLevel, std::string>> lines;
};

TEST_F(LoggerUtilsTest, SuffixNamesTheContentInPlay) {
  // Checked before InPlay is called: no source at all and a source without content both give an
  // empty suffix.
  EXPECT_EQ(LoggerUtils::ContentSuffix(), "");
  InPlay(std::nullopt);
  EXPECT_EQ(LoggerUtils::ContentSuffix(), "");
  InPlay(LoggerUtils::Content{false, 2});
  EXPECT_EQ(LoggerUtils::ContentSuffix(), "in Content Permanent Season 2");
  InPlay(LoggerUtils::Content{true, 2});
  // For a time-limited event the season number, still 2 here, is left out.
  EXPECT_EQ(LoggerUtils::ContentSuffix(), "in Content TimeLimitedEvent");
}

TEST_F(LoggerUtilsTest, ErrorTexts) {
  InPlay(LoggerUtils::Content{false, 1});
  LoggerUtils::LogUpgradeError(game::UpgradeableType::Character, "no cards");
  LoggerUtils::LogEmptyReward("pool 12");
  LoggerUtils::LogCustomException("bad state");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].second, "Upgrade Character failed:no cards in Content Permanent Season 1");
  EXPECT_EQ(lines[1].second, "【Reward】:pool 12 in Content Permanent Season 1");
  // Unlike the two lines before it, this one carries no suffix although content is in play.
  EXPECT_EQ(lines[2].second, "【CustomException】:bad state");
  for (const auto& [level, line] : lines) {
    EXPECT_EQ(level, engine::LogLevel::Error) << line;
  }
}

TEST_F(LoggerUtilsTest, LogSkipsEmptyMessages) {
  LoggerUtils::Log("");
  LoggerUtils::Log("hello");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].first, engine::LogLevel::Info);
  EXPECT_EQ(lines[0].second, "hello");
}

}  // namespace
