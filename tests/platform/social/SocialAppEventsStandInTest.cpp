#include "platform/social/SocialAppEventsStandIn.h"

#include <gtest/gtest.h>

#include "tests/platform/TempDataFolder.h"

namespace platform {
namespace {

TEST(SocialAppEventsStandIn, RecordsAppEventsAndPurchases) {
  testing::TempDataFolder folder;
  SocialAppEventsStandIn& sdk = SocialAppEventsStandIn::Instance();
  // The singleton keeps its lines between tests, so the exact comparison needs an empty journal.
  sdk.Journal().Clear();
  SocialAppEvents& api = SocialAppEvents::Instance();
  EXPECT_TRUE(api.IsInitialized());
  // A missing value is written as "none", which keeps it distinct from zero.
  api.LogAppEvent("fb_mobile_level_achieved", std::nullopt, {{"fb_description", "unlock_chapter10"}});
  // The float price is logged as 1.99, without the extra digits of its binary value.
  api.LogPurchase(1.99f, "USD", {{"fb_content_id", "coins_1"}});
  const std::vector<std::string> expected = {
      "AppEvent fb_mobile_level_achieved value=none {fb_description=unlock_chapter10}",
      "Purchase 1.99 USD {fb_content_id=coins_1}"};
  EXPECT_EQ(sdk.Journal().Lines(), expected);
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / "social_app_events_log.txt"));
}

}  // namespace
}  // namespace platform
