#pragma once

#include <optional>

#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "game/services/RewardItem.h"
#include "game/ui/DialogBase.h"

namespace engine {
class SceneObject;
}

namespace game {

class EventRewardCard;

// The breakpoint unlock over the event progress HUD: a copy of the HUD's reward card grows,
// its lock shakes, a light bursts and turns, the card slides out and, when there is a next
// reward, that reward's card slides in. Closes itself at the end.
class RewardUnlockAnimDialog : public DialogBase {
 public:
  static constexpr float initScale = 0.7f;
  static constexpr const char* card_indicator = "event_reward_card";
  static constexpr const char* preview_indicator = "event_reward_btn";
  // The sequence's length with and without a next card.
  static constexpr float LengthWithNext = 2.75f;
  static constexpr float LengthWithoutNext = 1.95f;

  // The reached reward is the HUD card as it stands; nextReward may be none.
  void Setup(const std::optional<RewardItem>& lastReward, const std::optional<RewardItem>& nextReward);
  engine::Ref<EventRewardCard> Card() const { return _card; }

  static void BuildTemplate(engine::SceneObject& root);

 protected:
  void OnDestroy() override { cardSequence.Kill(); }

 private:
  engine::Tween cardSequence;
  engine::Ref<EventRewardCard> _card;
};

}  // namespace game
