#pragma once

#include <functional>
#include <optional>

#include "engine/scene/Ref.h"
#include "game/player/UserSummaryData.h"
#include "game/screens/settings/RecoverOption.h"
#include "game/screens/settings/SaveSelectionButton.h"
#include "game/ui/DialogBase.h"

namespace engine {
class SceneObject;
}

namespace game {

// The save-conflict dialog: the progress on this device against the one on the server. It has
// no close button; a choice recovers that progress and closes it.
class SaveSelectionDialog : public DialogBase {
 public:
  using ChoiceAction = std::function<void(RecoverOption)>;

  engine::Ref<SaveSelectionButton> _save1Button;  // this device
  engine::Ref<SaveSelectionButton> _save2Button;  // the server

  // onChosen recovers the chosen progress; it runs once, before the dialog closes.
  void SetUp(const std::optional<UserSummaryData>& local, const std::optional<UserSummaryData>& remote,
             ChoiceAction onChosen = {});
  const std::optional<UserSummaryData>& Local() const { return _local; }
  const std::optional<UserSummaryData>& Remote() const { return _remote; }

  static void BuildTemplate(engine::SceneObject& root);

 private:
  void Choose(RecoverOption option);

  std::optional<UserSummaryData> _local;
  std::optional<UserSummaryData> _remote;
  ChoiceAction _onChosen;
};

}  // namespace game
