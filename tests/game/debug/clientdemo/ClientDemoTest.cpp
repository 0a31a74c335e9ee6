// The backend client's demos against the devserver on loopback: the time request and the event
// routes, each answer logged.
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneQueries.h"
#include "game/debug/clientdemo/Demo.h"
#include "game/debug/clientdemo/DemoSettings.h"
#include "game/debug/clientdemo/GameEventDemo.h"
#include "game/online/backend/LumoAPIBaseHelper.h"
#include "game/online/backend/LumoUserInfoCache.h"
#include "tests/engine/EngineFixture.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/game/online/backend/BackendTestSetup.h"
#include "tests/tools/devserver/DevServerProcess.h"

namespace game::ClientDemo {
namespace {

class ClientDemoTest : public engine::testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Without a port there is no server to talk to, and a fatal failure in SetUp keeps the test
    // body from running.
    ASSERT_NE(server.Port(), 0);
    DemoSettings::Current().domain = server.Domain();
    engine::Log::SetFilter(engine::LogLevel::Info);
    engine::Log::SetSink([this](engine::LogLevel, std::string_view line) {
      // A line may be logged from a thread other than the test's, so the list is written and read
      // under the mutex.
      std::lock_guard lock(mutex);
      lines.emplace_back(line);
    });
  }
  void TearDown() override {
    // The sink goes first, as it holds this fixture and would write to its fields after they are
    // gone.
    engine::Log::SetSink(nullptr);
    engine::Log::SetFilter(filter);
    DemoSettings::Current() = {};
    EngineFixture::TearDown();
  }
  // The first logged line that starts with the text, once it is there.
  std::string LineStarting(const std::string& text) {
    std::string found;
    // Runs frames until a line matches. If none comes before the pump gives up, the result stays
    // empty, which the tests take as failure.
    tests::BackendTestSetup::PumpUntil(
        [&] {
          // The lock is held for the search only, so the frames between two searches can log.
          std::lock_guard lock(mutex);
          for (const std::string& line : lines) {
            // Searching backwards from position 0 can only match at the start, which makes this a
            // test for a prefix.
            if (line.rfind(text, 0) == 0) {
              found = line;
              return true;
            }
          }
          return false;
        },
        [] { engine::Application::StepFrame(); });
    return found;
  }

  // Read as the fixture is built, before SetUp changes the filter, so TearDown can put the old one
  // back.
  engine::LogLevel filter = engine::Log::Filter();
  // Declared before the server, so it is built earlier and destroyed later: the database's folder
  // outlives the process that uses it.
  TempFolder databaseFolder;
  tests::DevServerProcess server{(databaseFolder / "devserver.sqlite").string()};
  // The client begins with an address other than the devserver's, so an answer shows that the demo
  // has redirected it.
  tests::BackendTestSetup setup{"http://127.0.0.1:1"};
  std::mutex mutex;
  std::vector<std::string> lines;
};

TEST_F(ClientDemoTest, TheNetworkDemoPointsTheClientAtItsBackendAndLogsItsTime) {
  engine::SceneObject::Create("Demo")->AddComponent<Demo>();
  EXPECT_EQ(LumoAPIBaseHelper::lumo_domain_production, server.Domain());
  const std::string line = LineStarting("returned utc time: ");
  ASSERT_FALSE(line.empty());
  // The bound fits a time in milliseconds; the same moment in seconds would be a thousand times
  // smaller and fail.
  EXPECT_GT(std::stoll(line.substr(std::string("returned utc time: ").size())), 1'700'000'000'000LL);
}

TEST_F(ClientDemoTest, TheEventDemoReportsAScoreAsANewUserAndFetchesTheEvent) {
  GameEventDemo::RegisterScene();
  engine::SceneManager::LoadScene(GameEventDemo::SceneName);
  engine::Application::RunFrames(1);
  engine::Ref<GameEventDemo> demo = engine::FindObjectByName("GameEventDemoCanvas")->GetComponent<GameEventDemo>();
  demo->scoreInput->SetText("1234");
  demo->ReportScoreAsANewUser();
  const std::string reported = LineStarting("[ClientDemo] : UpdateUserScoreInGameEvent -> ");
  // On failure the message adds the first line the demo logged, which may tell what went wrong.
  ASSERT_FALSE(reported.empty()) << LineStarting("[ClientDemo]");
  EXPECT_NE(reported.find("1234"), std::string::npos) << reported;

  // One call leads to two answers, and the score found in the first shows that the report above
  // was stored.
  demo->FetchEvent();
  EXPECT_NE(LineStarting("[ClientDemo] : FetchLeaderBoardInfo -> ").find("1234"), std::string::npos);
  EXPECT_NE(LineStarting("[ClientDemo] : FetchSpecificEventInfo -> ").find("donut_1"), std::string::npos);

  // Text that is not a number has to end in a logged refusal; the valid value after it shows that
  // the demo still works.
  demo->vipInput->SetText("x");
  demo->UpdateVIPState();
  EXPECT_FALSE(LineStarting("[ClientDemo] : the VIP state is a whole number").empty());
  demo->vipInput->SetText("3");
  demo->UpdateVIPState();
  EXPECT_FALSE(LineStarting("[ClientDemo] : UpdateCurrentUserVIPState -> ").empty());
}

}  // namespace
}  // namespace game::ClientDemo
