#include "platform/attribution/AttributionStandIn.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/storage/Files.h"
#include "tests/platform/TempDataFolder.h"

namespace platform {
namespace {

class AttributionStandInTest : public ::testing::Test {
 protected:
  AttributionStandInTest() { sdk.Reset(); }
  ~AttributionStandInTest() override { sdk.Reset(); }

  testing::TempDataFolder folder;
  AttributionStandIn& sdk = AttributionStandIn::Instance();
  std::vector<std::string> received;
};

TEST_F(AttributionStandInTest, OrganicConversionArrivesOnceAfterInit) {
  sdk.Init("dev-key", [this](const std::string& json) { received.push_back(json); });
  EXPECT_TRUE(received.empty());  // a later callback, not during Init
  sdk.DeliverPending();
  // The second pump must deliver nothing, since the conversion is reported once per Init.
  sdk.DeliverPending();
  EXPECT_EQ(received, std::vector<std::string>{R"({"af_status":"Organic"})"});
}

TEST_F(AttributionStandInTest, ScriptFileMakesANonOrganicInstall) {
  ASSERT_TRUE(engine::Files::WriteAtomic(folder.Path() / "attribution_standin.json",
                                         R"({"organic":false,"media_source":"ads_net","campaign_id":"c9"})"));
  sdk.Init("dev-key", [this](const std::string& json) { received.push_back(json); });
  sdk.DeliverPending();
  // The list must hold an entry before it is indexed. Fields the script leaves out, such as
  // af_channel, arrive as empty strings.
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0],
            R"({"af_status":"Non-organic","media_source":"ads_net","campaign_id":"c9","af_channel":"","af_siteid":""})");
}

TEST_F(AttributionStandInTest, RecordsEventsWithoutTheKey) {
  // Even without a callback the conversion is still written to the journal, as the last check
  // shows.
  sdk.Init("secret-dev-key", nullptr);
  sdk.TrackEvent("launch_30", {});
  sdk.DeliverPending();
  const auto log = engine::Files::ReadAll(folder.Path() / "attribution_log.txt");
  ASSERT_TRUE(log);
  EXPECT_EQ(log->find("secret-dev-key"), std::string::npos);
  EXPECT_NE(log->find("Event launch_30 {}\n"), std::string::npos);
  EXPECT_EQ(sdk.Journal().Lines().back(), R"(Conversion {"af_status":"Organic"})");
}

}  // namespace
}  // namespace platform
