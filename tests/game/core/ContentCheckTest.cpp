/*
 * Tests ContentCheck from two sides: the shipped assets must give no problem lines, and a damaged
 * copy of them must give the expected ones. Each damage test takes a fresh copy, changes or
 * removes files in it, runs the whole check over the copy and searches the joined lines for a
 * given text. As these are substring searches, further problems caused by the same damage don't
 * fail a test. The edits index straight into shipped data, so reshaping that data can mean
 * changing these tests too.
 */
#include "tests/game/core/ContentCheck.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/game/core/ContentPacing.h"
#include "engine/json/JsonRecord.h"
#include "engine/resources/AssetPaths.h"
#include "tests/engine/storage/TempFolder.h"

namespace game::content {
namespace {

namespace fs = std::filesystem;

fs::path ShippedAssets() { return engine::AssetPaths::Root(); }

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\n";
  return text;
}

TEST(ContentCheck, ShippedContentPasses) {
  // Kept as a named object because Towns() returns a reference into it, read long after Run().
  ContentCheck check(ShippedAssets());
  const auto problems = check.Run();
  EXPECT_TRUE(problems.empty()) << Joined(problems);
  // ASSERT, not EXPECT: it ends the test here, as front() on an empty vector is undefined.
  ASSERT_GE(check.Towns().size(), 2u);
  EXPECT_GE(check.Towns().front().seasons.size(), 5u);
  for (const auto& town : check.Towns()) {
    for (const auto& [index, season] : town.seasons) {
      // The pacing figures are only recorded in the test report, with fractions cut off (12.9
      // minutes shows as 12); no expectation rests on them.
      const PacingReport pacing = SimulateSeason(season.second, town.businesses.BusinessConfigs());
      RecordProperty(town.bundle + "_season_" + std::to_string(index),
                     std::to_string(static_cast<int>(pacing.minutes)) + " min, longest wait " +
                         std::to_string(static_cast<int>(pacing.longestWaitSeconds)) + " s");
    }
  }
}

// A copy of the shipped assets that a test may break.
class BrokenContent : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so edits never leak into another test or into
  // the shipped files.
  void SetUp() override {
    root_ = temp_.path() / "assets";
    fs::copy(ShippedAssets(), root_, fs::copy_options::recursive);
  }

  // Rewrites one JSON file in the copy. A failed ASSERT leaves only this function, so the test
  // body still runs on.
  void Edit(const std::string& file, const std::function<void(engine::json::Json&)>& change) {
    std::ifstream in(root_ / file);
    std::stringstream text;
    text << in.rdbuf();
    engine::json::Json json;
    ASSERT_TRUE(engine::json::Parse(text.str(), json)) << file;
    change(json);
    // The unnamed stream closes at the end of the statement, so the full text is on disk before a
    // check reads it.
    std::ofstream(root_ / file) << engine::json::Dump(json);
  }

  // Builds a new checker on each call, so call it after the last edit.
  std::string Problems() { return Joined(ContentCheck(root_).Run()); }

  TempFolder temp_;
  fs::path root_;
};

TEST_F(BrokenContent, NamesTheFileAndFieldOfABadReference) {
  Edit("Resources/GameData/Season/2/SeasonConfig.json",
       [](auto& j) { j["_activeBusinessConfigs"][0]["_breakpoints"][1]["rewardIds"] = "999"; });
  // The bad id stands last, so the check has to get past 1 and 2 to report 77.
  Edit("StreamingAssets/main/RewardPoolConfig.asset", [](auto& j) { j["RewardPoolItemConfigs"][0]["RewardIds"] = "1;2;77"; });
  const std::string problems = Problems();
  EXPECT_NE(problems.find("Resources/GameData/Season/2/SeasonConfig.json: _activeBusinessConfigs[0]._breakpoints[1].rewardIds: "
                          "award id '999'"),
            std::string::npos)
      << problems;
  EXPECT_NE(problems.find("StreamingAssets/main/RewardPoolConfig.asset: RewardPoolItemConfigs[0].RewardIds: no prop with id '77'"),
            std::string::npos)
      << problems;
}

TEST_F(BrokenContent, NamesFieldsOfTheWrongTypeAndUnknownFields) {
  // The two edits hit different files, and one run must report both: a bad field in one must not
  // end the check.
  Edit("Resources/GameData/Season/3/SeasonConfig.json", [](auto& j) { j["_startingCash"] = "lots"; });
  Edit("StreamingAssets/event_1/BusinessesWrapper.asset", [](auto& j) { j["_businessConfigs"][2]["paybout"] = 4; });
  const std::string problems = Problems();
  EXPECT_NE(problems.find("Resources/GameData/Season/3/SeasonConfig.json: _startingCash: expected a number"), std::string::npos)
      << problems;
  EXPECT_NE(problems.find("StreamingAssets/event_1/BusinessesWrapper.asset: _businessConfigs[2].paybout: unknown field"),
            std::string::npos)
      << problems;
}

TEST_F(BrokenContent, CatchesEmptyAndFallingCostTables) {
  Edit("StreamingAssets/main/Core Config.asset", [](auto& j) { j["_rareCharacterUpgradeCosts"] = engine::json::Json::array(); });
  Edit("StreamingAssets/main/BusinessesWrapper.asset", [](auto& j) {
    j["_businessConfigs"][0]["costFrom0To100"] = engine::json::Json::array();
    // Only the sixth price changes, so the table stays filled but drops to 1 after the fifth.
    j["_businessConfigs"][1]["costFrom0To100"][5] = 1;
  });
  const std::string problems = Problems();
  EXPECT_NE(problems.find("StreamingAssets/main/Core Config.asset: _rareCharacterUpgradeCosts: empty cost table"), std::string::npos)
      << problems;
  EXPECT_NE(problems.find("StreamingAssets/main/BusinessesWrapper.asset: _businessConfigs[0].costFrom0To100: empty customer price table"),
            std::string::npos)
      << problems;
  EXPECT_NE(problems.find("_businessConfigs[1].costFrom0To100: prices must be positive and rise"), std::string::npos) << problems;
}

TEST_F(BrokenContent, CatchesBadAwardStringsAndGoalParameters) {
  Edit("Resources/GameData/Season/1/SeasonConfig.json", [](auto& j) {
    j["_rewardConfig"]["RewardItemConfigs"][0]["AwardInfo"] = "1:1:60|30:0";
    j["_goalConfig"]["EasyGoalItemsConfig"][0]["_parameter"] = "55";
    // The expected message names 9999 alone, the part before the '#'.
    j["_goalConfig"]["HardGoalItemsConfig"][3]["_parameter"] = "9999#2";
  });
  const std::string problems = Problems();
  const std::string file = "Resources/GameData/Season/1/SeasonConfig.json: ";
  EXPECT_NE(problems.find(file + "_rewardConfig.RewardItemConfigs[0].AwardInfo: award '1:1:60|30:0' has a bad amount"),
            std::string::npos)
      << problems;
  EXPECT_NE(problems.find(file + "_goalConfig.EasyGoalItemsConfig[0]._parameter: business 55 is not in this season"), std::string::npos)
      << problems;
  EXPECT_NE(problems.find(file + "_goalConfig.HardGoalItemsConfig[3]._parameter: no character 9999"), std::string::npos) << problems;
}

TEST_F(BrokenContent, CatchesAwardAmountsThatAreNotFiniteNumbersInTheirKindsRange) {
  // The first two are not finite, the third is finite but huge, the fourth hides nan behind a
  // sound 30|60, and the last exceeds a signed 32-bit integer's 2147483647.
  const std::vector<std::string> awards = {"1:1:nan", "1:1:inf", "1:1:1e300|1e301", "1:1:30|60:0:nan", "1:3:3000000000"};
  Edit("Resources/GameData/Season/1/SeasonConfig.json", [&](auto& j) {
    for (std::size_t i = 0; i < awards.size(); ++i) {
      // Award i goes into reward item i, so the index in the expected line tells which string was
      // caught.
      j["_rewardConfig"]["RewardItemConfigs"][i]["AwardInfo"] = awards[i];
    }
  });
  const std::string problems = Problems();
  for (std::size_t i = 0; i < awards.size(); ++i) {
    EXPECT_NE(problems.find("_rewardConfig.RewardItemConfigs[" + std::to_string(i) + "].AwardInfo: award '" + awards[i] + "'"),
              std::string::npos)
        << awards[i] << "\n" << problems;
  }
}

TEST_F(BrokenContent, CatchesASeasonThatCannotBeFinished) {
  // A last business that costs a thousand times more keeps the hard list's build goal out of reach.
  Edit("StreamingAssets/main/BusinessesWrapper.asset", [](auto& j) {
    for (auto& business : j["_businessConfigs"]) {
      if (business["ID"] == 6) {
        // Scaling every price by the same factor keeps the table rising (10, 20 becomes 10000,
        // 20000), so the price order check has nothing new to report.
        for (auto& cost : business["costFrom0To100"]) cost = cost.template get<double>() * 1000;
      }
    }
  });
  const std::string problems = Problems();
  // The colon right after _goalConfig matches a problem with the goals as a whole, not one with a
  // single goal item, whose path would go on.
  EXPECT_NE(problems.find("Resources/GameData/Season/1/SeasonConfig.json: _goalConfig: "), std::string::npos) << problems;
}

TEST_F(BrokenContent, ReportsAMissingAsset) {
  fs::remove(root_ / "StreamingAssets/event_1/SeasonConfig.asset");
  EXPECT_NE(Problems().find("StreamingAssets/event_1/SeasonConfig.asset: missing"), std::string::npos);
}

}  // namespace
}  // namespace game::content
