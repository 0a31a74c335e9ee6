#pragma once

#include <functional>
#include <memory>

#include "game/services/RewardInfo.h"

namespace game {

// How a view receives a drawn reward: it shows the reward and runs the claim action exactly once.
using RewardConfirmedAction =
    std::function<void(const std::shared_ptr<RewardInfo>& rewardInfo, std::function<void()> claimRewardAction)>;

}  // namespace game
