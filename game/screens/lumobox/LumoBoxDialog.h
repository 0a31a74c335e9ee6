#pragma once

#include <functional>
#include <memory>

#include "game/services/RewardInfo.h"
#include "game/ui/DialogBase.h"

namespace game {

// The box-opening dialog: shows a drawn reward and runs its claim action at the first opening.
// A box closed or destroyed before that (a town switch closing every dialog, a soft restart)
// still credits its reward, once.
class LumoBoxDialog : public DialogBase {
 public:
  // A reward without items is claimed at once and the dialog closes.
  void Setup(std::shared_ptr<RewardInfo> info, std::function<void()> claim);
  const std::shared_ptr<RewardInfo>& Reward() const { return _rewardInfo; }

  // Runs the claim action the first time only; a missing action is skipped.
  void ClaimBox();
  bool HasClaimed() const { return _claimed; }

 protected:
  void OnClosed(DialogBase& dialog) override;
  void OnDestroy() override;

 private:
  std::shared_ptr<RewardInfo> _rewardInfo;
  std::function<void()> _onClaim;
  bool _claimed = false;
};

}  // namespace game
