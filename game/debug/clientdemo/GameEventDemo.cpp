/*
 * Lets a tester drive the backend's event calls from a small scene with two input fields and three
 * buttons. RegisterScene supplies the builder that creates the canvas, attaches the component and
 * ties each button to one of its methods. OnStart points the client at the demo backend, which has
 * to happen before a button sends anything. Requests are answered through callbacks made by
 * LogReply and LogFailure, so results appear only in the log.
 */
#include "game/debug/clientdemo/GameEventDemo.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/json/JsonRecord.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/debug/DebugText.h"
#include "game/debug/clientdemo/DemoSettings.h"
#include "game/online/backend/Client.h"
#include "game/online/backend/EventAPI.h"
#include "game/online/backend/EventCurrentEventInfo.h"
#include "game/online/backend/LeaderBoardAPI.h"
#include "game/online/backend/LoginAPI.h"
#include "game/online/backend/LumoUserInfoCache.h"
#include "game/online/backend/UserAccountAPI.h"
#include "game/ui/UIButtonPro.h"
#include "game/ui/ViewBuilder.h"

namespace game::ClientDemo {
namespace {

constexpr const char* Tag = "[ClientDemo] : ";

template <class Reply>
RequestSuccess<Reply> LogReply(const std::string& call) {
  // The call's name is captured by value because the reply may arrive after the caller's string is
  // gone.
  return [call](const Reply& reply) { engine::Log::Info(Tag + call + " -> " + engine::json::ToText(reply)); };
}

RequestFail LogFailure(const std::string& call) {
  return [call](const NetworkError& error) { engine::Log::Warning(Tag + call + " failed: " + error.ToString()); };
}

}  // namespace

void GameEventDemo::OnStart() { DemoSettings::ConfigAPIBaseInfo(); }

void GameEventDemo::ReportScoreAsANewUser() {
  // The score is read before the login starts, so the value at the time of the press is sent even
  // if the field is edited meanwhile. A missing field counts as "0".
  const std::string score = scoreInput ? scoreInput->text() : std::string("0");
  // The stored user has to go before Login, or the score could be reported for the old one.
  LumoUserInfoCache::Instance().DeleteUserFromDevice();
  Client::Login(
      [score](const LoginAPOutput&) {
        // Nested in the login's success callback, so the score is sent only once there is a
        // signed-in user; a failed login is logged and ends the chain.
        Client::UpdateUserScoreInGameEvent(DemoSettings::Current().eventId, score, "0",
                                           LogReply<EventUpdateScoreAPIOutput>("UpdateUserScoreInGameEvent"),
                                           LogFailure("UpdateUserScoreInGameEvent"));
      },
      LogFailure("Login"));
}

void GameEventDemo::FetchEvent() {
  const std::string& eventId = DemoSettings::Current().eventId;
  // The two requests do not wait for each other, so their replies may be logged in either order.
  Client::FetchLeaderBoardInfo(eventId, LogReply<LeaderBoardAPIOutput>("FetchLeaderBoardInfo"), LogFailure("FetchLeaderBoardInfo"));
  Client::FetchSpecificEventInfo(eventId, LogReply<EventCurrentEventInfo>("FetchSpecificEventInfo"),
                                 LogFailure("FetchSpecificEventInfo"));
}

void GameEventDemo::UpdateVIPState() {
  // A missing field is parsed as empty text. If no whole number comes out, the method warns and
  // sends nothing.
  const std::optional<int> level = ParseWholeNumber(vipInput ? vipInput->text() : std::string());
  if (!level) {
    engine::Log::Warning(std::string(Tag) + "the VIP state is a whole number");
    return;
  }
  Client::UpdateCurrentUserVIPState(*level, LogReply<UpdateCurrentUserAPIOutput>("UpdateCurrentUserVIPState"),
                                    LogFailure("UpdateCurrentUserVIPState"));
}

void GameEventDemo::RegisterScene() {
  engine::SceneManager::Register(SceneName, [](engine::Scene&) {
    engine::Ref<engine::SceneObject> canvas = engine::SceneObject::Create("GameEventDemoCanvas");
    engine::RectTransform::Of(*canvas)->Stretch();
    canvas->AddComponent<engine::Canvas>();
    engine::Ref<GameEventDemo> demo = canvas->AddComponent<GameEventDemo>();
    demo->scoreInput = ViewBuilder::InputField(*canvas, "ScoreInput", {-170, 500}, {600, 100}, 40, "score");
    demo->vipInput = ViewBuilder::InputField(*canvas, "VipInput", {-170, 360}, {600, 100}, 40, "VIP level");
    const auto button = [&](const char* name, engine::Vector2 at, const char* label, void (GameEventDemo::*action)()) {
      ViewBuilder::TextButton(*canvas, name, at, {300, 100}, ViewBuilder::ConfirmColor, label)->onClick.Add([demo, action] {
        // The handler keeps a Ref and tests it at each click, so a press does nothing once the
        // component is gone.
        if (demo) {
          (demo.Get()->*action)();
        }
      });
    };
    button("ReportScore", {330, 500}, "Report", &GameEventDemo::ReportScoreAsANewUser);
    button("UpdateVip", {330, 360}, "Set VIP", &GameEventDemo::UpdateVIPState);
    button("FetchEvent", {0, 200}, "Fetch event", &GameEventDemo::FetchEvent);
  });
}

}  // namespace game::ClientDemo
