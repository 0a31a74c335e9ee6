#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/InputField.h"

namespace game::ClientDemo {

// The backend's event routes, tried by hand: a new user reporting the score of one field, the
// demo event's leaderboard and record, and the VIP state of the other field; each reply is
// logged.
class GameEventDemo : public engine::Component {
 public:
  static constexpr const char* SceneName = "GameEventDemoScene";

  engine::Ref<engine::InputField> scoreInput;
  engine::Ref<engine::InputField> vipInput;

  // Forgets the backend user, signs in as a new one and reports the score.
  void ReportScoreAsANewUser();
  void FetchEvent();
  void UpdateVIPState();

  // The scene: the demo with its two fields and three buttons.
  static void RegisterScene();

 protected:
  void OnStart() override;
};

}  // namespace game::ClientDemo
