#pragma once

#include "game/player/UserSummaryData.h"
#include "game/ui/DialogBase.h"

namespace game {

// The save-conflict dialog: the progress on this device against the one on the server.
class SaveSelectionDialog : public DialogBase {
 public:
  void SetUp(const UserSummaryData& local, const UserSummaryData& remote) {
    _local = local;
    _remote = remote;
  }
  const UserSummaryData& Local() const { return _local; }
  const UserSummaryData& Remote() const { return _remote; }

 private:
  UserSummaryData _local;
  UserSummaryData _remote;
};

}  // namespace game
