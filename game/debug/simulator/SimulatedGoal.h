#pragma once

#include <functional>
#include <memory>

namespace game {
class RewardInfo;
}

namespace game::Simulate {

// The autoplay's claims: rewards are claimed at once, never shown.
class SimulatedGoal {
 public:
  // The boss reward and the move to the next season once the boss goal is reached; otherwise
  // every goal that is ready.
  static void Claim();
  static void ClaimAtOnce(const std::shared_ptr<RewardInfo>& reward, const std::function<void()>& claim);
  // What runs after the boss reward is claimed: the simulator's season change.
  static std::function<void()>& OnBossClaimed();
};

}  // namespace game::Simulate
