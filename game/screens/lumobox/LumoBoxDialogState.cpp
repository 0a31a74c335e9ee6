/*
 * Runs the box opening as a chain of states that poll animation progress on the dialog's frame
 * updates and take the player's taps. After the enter and first-open steps, the chain loops once
 * per card: box open, reveal, wait, leave, and box open again. When the reveal ends on an empty
 * box, EmptyState closes the dialog after a delay. In each switch the next state's constructor
 * runs first, then the old state's AfterEnter sets the triggers that the new state waits on.
 */
#include "game/screens/lumobox/LumoBoxDialogState.h"

#include "engine/app/Time.h"
#include "game/screens/lumobox/LumoBoxDialog.h"

namespace game {
namespace {

// The card jumps out once the box's click animation is this far in.
constexpr float CardJumpAt = 0.6f;
// The count-up starts once the dialog's reveal animation is this far in.
constexpr float CountUpAt = 0.75f;
// The revealed card stays this long after its animation before it waits for a tap.
constexpr float RevealHoldSeconds = 0.3f;

}  // namespace

// [Base]
void LumoBoxDialogState::EnterNextState() {
  if (isOver) {
    return;
  }
  // Set before the switch, so a further call on this state returns at the check above and cannot
  // advance the dialog twice.
  isOver = true;
  // The dialog keeps this state alive until its next frame, so the steps after the switch run.
  dialog.SetState(NextState());
  AfterEnter();
}

void LumoBoxDialogState::SpeedUp() { SetSpeed(SpeedUpFactor); }

void LumoBoxDialogState::SetSpeed(float speed) {
  // The speed stays on the animators across state changes: taps during a card's jump or reveal
  // raise it to 50, and WaitForOpenState puts it back to 1.
  for (engine::Animator* animator : {dialog._boxAnimator.Get(), dialog._cardAnimator.Get(), dialog._dialogAnimator.Get()}) {
    if (animator) {
      animator->speed = speed;
    }
  }
}

// [EnterState]
EnterState::EnterState(LumoBoxDialog& owner) : LumoBoxDialogState(owner) { dialog.OnStateEnter(); }

void EnterState::HandleUpdate() {
  if (LumoBoxDialog::IsAnimationEnd(dialog._dialogAnimator.Get())) {
    // Stays true once set. Taps that come before the enter animation has ended are dropped, not
    // queued.
    isReady = true;
  }
}

void EnterState::HandleInput() {
  if (isReady) {
    EnterNextState();
  }
}

std::unique_ptr<LumoBoxDialogState> EnterState::NextState() { return std::make_unique<FirstOpenState>(dialog); }

void EnterState::AfterEnter() {
  if (dialog._boxAnimator) {
    dialog._boxAnimator->SetTrigger("first_open");
  }
}

// [FirstOpenState]
FirstOpenState::FirstOpenState(LumoBoxDialog& owner) : LumoBoxDialogState(owner) {
  // Runs when the first tap builds this state, so the claim comes before the first card is drawn.
  dialog.ClaimBox();
  dialog.HideTipHand();
}

void FirstOpenState::HandleUpdate() {
  if (LumoBoxDialog::IsAnimationEnd(dialog._boxAnimator.Get())) {
    EnterNextState();
  }
}

std::unique_ptr<LumoBoxDialogState> FirstOpenState::NextState() { return std::make_unique<BoxOpenState>(dialog); }

void FirstOpenState::AfterEnter() {
  if (dialog._boxAnimator) {
    dialog._boxAnimator->SetTrigger("click");
  }
  // CardLeaveState ends with the same "click" trigger and NextCard call, so BoxOpenState starts
  // alike for the first card and the later ones.
  dialog.NextCard();
}

// [BoxOpenState]
void BoxOpenState::HandleUpdate() {
  if (!playingCardJumpAnimation) {
    // At a progress of 0.59 the card still waits, at 0.61 it jumps. The flag keeps later frames
    // from triggering it again.
    if (dialog._boxAnimator && dialog._boxAnimator->normalizedTime() > CardJumpAt) {
      playingCardJumpAnimation = true;
      dialog.ActiveCard();
      dialog.ShowCardAmount();
      if (dialog._cardAnimator) {
        dialog._cardAnimator->SetTrigger("open");
      }
    }
    // The end check below starts on a later frame than the jump, so the "open" trigger is set
    // before the card's progress is judged.
    return;
  }
  const engine::Animator* card = dialog._cardAnimator.Get();
  // A card already back in "idle" counts as done too, since it may have left its jump between two
  // updates.
  const bool cardDone = LumoBoxDialog::IsAnimationEnd(card) || (card && card->IsInState("idle"));
  if (LumoBoxDialog::IsAnimationEnd(dialog._boxAnimator.Get()) && cardDone) {
    EnterNextState();
  }
}

std::unique_ptr<LumoBoxDialogState> BoxOpenState::NextState() { return std::make_unique<CardRevealState>(dialog); }

void BoxOpenState::AfterEnter() {
  dialog.ActiveCardDetail();
  if (dialog._dialogAnimator) {
    // Starts the animation whose progress CardRevealState measures. Its constructor has loaded the
    // old card's information by now.
    dialog._dialogAnimator->SetTrigger("open");
  }
}

// [CardRevealState]
CardRevealState::CardRevealState(LumoBoxDialog& owner) : LumoBoxDialogState(owner) { dialog.LoadOldCardInfomation(); }

void CardRevealState::HandleUpdate() {
  const engine::Animator* animator = dialog._dialogAnimator.Get();
  if (!isPlayNumberAnimaton && animator && animator->normalizedTime() > CountUpAt) {
    isPlayNumberAnimaton = true;
    dialog.OnCardRevealComplete();
  }
  if (!LumoBoxDialog::IsAnimationEnd(animator)) {
    return;
  }
  // Time counts only in frames after the animation's end. With frames of 0.125 s the sum is 0.125,
  // 0.25, then 0.375, so the third one moves on.
  curDisplayDuration += engine::Time::deltaTime();
  if (curDisplayDuration > RevealHoldSeconds) {
    EnterNextState();
  } else {
    dialog.RefreshUpgradeIndicatorState();
  }
}

std::unique_ptr<LumoBoxDialogState> CardRevealState::NextState() {
  if (dialog.isBoxEmpty()) {
    return std::make_unique<EmptyState>(dialog);
  }
  return std::make_unique<WaitForOpenState>(dialog);
}

void CardRevealState::AfterEnter() {
  // Covers a reveal that ended before an update saw it pass CountUpAt, so the completion step runs
  // exactly once either way.
  if (!isPlayNumberAnimaton) {
    dialog.OnCardRevealComplete();
  }
  dialog.RefreshUpgradeIndicatorState();
}

// [WaitForOpenState]
WaitForOpenState::WaitForOpenState(LumoBoxDialog& owner) : LumoBoxDialogState(owner) { SetSpeed(1); }

void WaitForOpenState::HandleInput() {
  // Here isReady marks the tap as taken, unlike in EnterState, where it allows one.
  if (!isReady) {
    isReady = true;
    EnterNextState();
  }
}

void WaitForOpenState::HandleUpdate() { dialog.RefreshUpgradeIndicatorState(); }

std::unique_ptr<LumoBoxDialogState> WaitForOpenState::NextState() { return std::make_unique<CardLeaveState>(dialog); }

// [CardLeaveState]
CardLeaveState::CardLeaveState(LumoBoxDialog& owner) : LumoBoxDialogState(owner) {
  if (dialog._dialogAnimator) {
    dialog._dialogAnimator->SetTrigger("leave");
  }
}

void CardLeaveState::HandleUpdate() {
  if (LumoBoxDialog::IsAnimationEnd(dialog._dialogAnimator.Get())) {
    EnterNextState();
  }
}

std::unique_ptr<LumoBoxDialogState> CardLeaveState::NextState() { return std::make_unique<BoxOpenState>(dialog); }

void CardLeaveState::AfterEnter() {
  if (dialog._boxAnimator) {
    dialog._boxAnimator->SetTrigger("click");
  }
  // The old card's details go before the next card is drawn; BoxOpenState shows details again when
  // it ends.
  dialog.HideCardDetail();
  dialog.NextCard();
}

// [EmptyState]
EmptyState::EmptyState(LumoBoxDialog& owner) : LumoBoxDialogState(owner) { dialog.HideCardAmount(); }

void EmptyState::HandleUpdate() {
  curTime += engine::Time::deltaTime();
  if (curTime >= CloseDelaySeconds && !isOver) {
    // Set by hand because NextState gives null here, so EnterNextState must not be used. Updates
    // may go on after Close, and the flag keeps it to one call.
    isOver = true;
    dialog.Close();
  }
  dialog.RefreshUpgradeIndicatorState();
}

}  // namespace game
