/*
 * Plays the unlock of a reached reward on copies of the HUD's objects, so the originals stay
 * untouched. Setup clones the marked preview and card, then lays the card's growth, the lock's
 * shake, the light and the slides on one tween sequence at fixed times. Callbacks inside it run
 * long after Setup has returned, so they hold copied values and refs they check first. The
 * sequence's end closes the dialog, and OnDestroy kills it if the dialog goes earlier.
 */
#include "game/screens/event/RewardUnlockAnimDialog.h"

#include "engine/scene/SceneObject.h"
#include "engine/templates/Templates.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ObjectTweens.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/event/EventRewardCard.h"
#include "game/ui/ViewBuilder.h"
#include "game/ui/widgets/GameObjectIndicator.h"

namespace game {
namespace {

// A copy of the marked object under the dialog, where the original shows on screen.
engine::Ref<engine::SceneObject> CloneInPlace(const char* key, engine::SceneObject& parent) {
  engine::Ref<engine::SceneObject> original = GameObjectIndicator::FindGameObjectWithKey(key);
  if (!original) {
    // An empty result is no error here: Setup closes the dialog when the card is missing and goes
    // on without the preview.
    return {};
  }
  engine::Ref<engine::SceneObject> copy = engine::Templates::Clone(*original, engine::Ref<engine::SceneObject>(&parent));
  if (copy) {
    copy->SetActive(true);
    engine::Transform::Of(*copy)->SetPosition(engine::Transform::Of(*original)->position());
    // The copy is no marker of its own.
    if (engine::Ref<GameObjectIndicator> marker = copy->GetComponent<GameObjectIndicator>()) {
      marker->key.clear();
    }
  }
  return copy;
}

}  // namespace

void RewardUnlockAnimDialog::Setup(const std::optional<RewardItem>& /*lastReward*/, const std::optional<RewardItem>& nextReward) {
  CloneInPlace(preview_indicator, sceneObject());
  engine::Ref<engine::SceneObject> cardObject = CloneInPlace(card_indicator, sceneObject());
  // Without a card, or a lock on it to shake, there is nothing to play, so the dialog closes
  // before any sequence exists.
  _card = cardObject ? cardObject->GetComponent<EventRewardCard>() : nullptr;
  if (!_card || !_card->lockItem) {
    Close();
    return;
  }
  engine::Ref<engine::CanvasGroup> fade = cardObject->AddComponent<engine::CanvasGroup>();
  engine::Transform& card = *engine::Transform::Of(*cardObject);
  engine::Ref<engine::RectTransform> cardRect = engine::RectTransform::Of(*cardObject);
  engine::Ref<engine::SceneObject> lockGroupObject = _card->lockItem->sceneObject().parent();
  engine::Ref<engine::RectTransform> lockGroup = engine::RectTransform::Of(*lockGroupObject);
  engine::Transform& lockLight = *engine::Transform::Of(_card->lockLight->sceneObject());
  // Both positions are read before any tween moves them; the later targets are absolute and built
  // from these two.
  const engine::Vector2 start = cardRect->anchoredPosition;
  const engine::Vector2 rest = lockGroup->anchoredPosition;

  engine::Ref<RewardUnlockAnimDialog> self(this);
  engine::Sequence sequence = engine::Sequence::Create();
  sequence.Insert(0.0f, engine::ObjectTweens::Scale(card, 1.5f, 0.3f));
  // Offsets from the resting height, not from the previous step: six moves of 0.1 s run from 0.3
  // to 0.9, and the final 0 puts the lock back.
  const float shakes[] = {6, -6, 6, -6, 6, 0};
  for (int i = 0; i < 6; ++i) {
    sequence.Insert(0.3f + 0.1f * static_cast<float>(i),
                    engine::ObjectTweens::AnchorPos(*lockGroup, {rest.x, rest.y + shakes[i]}, 0.1f));
  }
  engine::Ref<engine::SceneObject> lockLightObject(&_card->lockLight->sceneObject());
  // The light is set to zero scale at 0.9, just as its growth to full size begins, so it bursts
  // from nothing.
  sequence.InsertCallback(0.9f, [lockLightObject] {
    if (lockLightObject) {
      engine::Transform::Of(*lockLightObject)->SetLocalScale({0, 0, 0});
      lockLightObject->SetActive(true);
    }
  });
  sequence.Insert(0.9f, engine::ObjectTweens::Scale(lockLight, 1.0f, 0.3f))
      .Insert(1.2f, engine::ObjectTweens::LocalRotate(lockLight, {0, 0, -45}, 0.4f).SetEase(engine::Ease::Linear))
      .Insert(1.65f, engine::ObjectTweens::Fade(*fade, 0.0f, 0.3f).SetEase(engine::Ease::Linear))
      .InsertCallback(1.7f, [lockLightObject] {
        if (lockLightObject) {
          lockLightObject->SetActive(false);
        }
      })
      .Insert(1.7f, engine::ObjectTweens::AnchorPos(*cardRect, {start.x - 100, start.y}, 0.25f));
  if (nextReward) {
    // Copied because nextReward is a reference that may be gone when the callback runs.
    const RewardItem next = *nextReward;
    engine::Ref<EventRewardCard> cardRef = _card;
    // The fade-out ends at 1.95, so at 2.0 the card is invisible and can jump from 100 left of its
    // place to 100 right and change its reward unseen.
    sequence.InsertCallback(2.0f, [cardRef, cardRect, start, next] {
      if (cardRef && cardRect) {
        cardRect->anchoredPosition = {start.x + 100, start.y};
        cardRef->Setup(next, 1.5f);
      }
    });
    // The last tween ends at 2.45 + 0.3 = 2.75, which is LengthWithNext; a change to these times
    // must be carried over to that constant.
    sequence.Insert(2.15f, engine::ObjectTweens::Fade(*fade, 1.0f, 0.3f).SetEase(engine::Ease::Linear))
        .Insert(2.2f, engine::ObjectTweens::AnchorPos(*cardRect, start, 0.25f))
        .Insert(2.45f, engine::ObjectTweens::Scale(card, initScale, 0.3f));
  }
  sequence.OnComplete([self] {
    if (self) {
      self->Close();
    }
  });
  engine::ObjectTweens::Link(sequence, *this);
  cardSequence = sequence;
}

void RewardUnlockAnimDialog::BuildTemplate(engine::SceneObject& root) {
  engine::Ref<RewardUnlockAnimDialog> dialog = ViewBuilder::Dialog<RewardUnlockAnimDialog>(root, DialogId_RewardUnlockAnimDialog);
  dialog->_playOpenAnim = false;
  dialog->_playCloseAnim = false;
}

}  // namespace game
