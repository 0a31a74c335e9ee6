#include "platform/analytics/AnalyticsStandIn.h"

#include <gtest/gtest.h>

#include "tests/platform/TempDataFolder.h"

namespace platform {
namespace {

TEST(AnalyticsStandIn, RecordsEveryKindOfCall) {
  testing::TempDataFolder folder;
  AnalyticsStandIn& sdk = AnalyticsStandIn::Instance();
  sdk.Journal().Clear();
  AnalyticsSdk& api = AnalyticsSdk::Instance();
  api.Start("0123456789abcdef01234567", "group_2", false);
  api.Event("open_shop", {{"main", "icon"}});
  api.StartLevel("chapter1-1");
  api.FinishLevel("chapter1-1");
  api.Pay(0.99, 1, "coins_small", 1, 0.99);
  // The app key appears only as "(set)", so its value stays out of the journal.
  const std::vector<std::string> expected = {
      "Start appKey=(set) channel=group_2 log=False", "Event open_shop {main=icon}", "StartLevel chapter1-1",
      "FinishLevel chapter1-1", "Pay cash=0.99 source=1 item=coins_small amount=1 price=0.99"};
  EXPECT_EQ(sdk.Journal().Lines(), expected);
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / "analytics_log.txt"));
}

}  // namespace
}  // namespace platform
