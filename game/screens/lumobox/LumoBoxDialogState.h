#pragma once

#include <memory>

namespace game {

class LumoBoxDialog;

// One step of the box opening, driven by the dialog's frame update. Each state is made anew on
// entry; its constructor is its entry action. EnterNextState moves on once.
class LumoBoxDialogState {
 public:
  // The animators run this many times faster while the player taps through an animation.
  static constexpr float SpeedUpFactor = 50;

  explicit LumoBoxDialogState(LumoBoxDialog& owner) : dialog(owner) {}
  virtual ~LumoBoxDialogState() = default;
  LumoBoxDialogState(const LumoBoxDialogState&) = delete;
  LumoBoxDialogState& operator=(const LumoBoxDialogState&) = delete;

  virtual void HandleInput() {}
  virtual void HandleUpdate() {}
  // Makes NextState the dialog's state, then runs AfterEnter; nothing once over.
  virtual void EnterNextState();
  virtual std::unique_ptr<LumoBoxDialogState> NextState() = 0;

  bool isReady = false;
  bool isOver = false;

 protected:
  // What follows the switch to the next state (its triggers and view steps).
  virtual void AfterEnter() {}
  void SpeedUp();
  void SetSpeed(float speed);

  LumoBoxDialog& dialog;
};

// The box waits for its first tap, once the dialog's enter animation has ended.
class EnterState : public LumoBoxDialogState {
 public:
  explicit EnterState(LumoBoxDialog& owner);
  void HandleInput() override;
  void HandleUpdate() override;
  std::unique_ptr<LumoBoxDialogState> NextState() override;

 protected:
  void AfterEnter() override;
};

// The reward is credited and the box lid comes off.
class FirstOpenState : public LumoBoxDialogState {
 public:
  explicit FirstOpenState(LumoBoxDialog& owner);
  void HandleUpdate() override;
  std::unique_ptr<LumoBoxDialogState> NextState() override;

 protected:
  void AfterEnter() override;
};

// The next card jumps out of the box.
class BoxOpenState : public LumoBoxDialogState {
 public:
  using LumoBoxDialogState::LumoBoxDialogState;
  void HandleInput() override { SpeedUp(); }
  void HandleUpdate() override;
  std::unique_ptr<LumoBoxDialogState> NextState() override;

  bool playingCardJumpAnimation = false;

 protected:
  void AfterEnter() override;
};

// The card's details show and its owned amount counts up.
class CardRevealState : public LumoBoxDialogState {
 public:
  explicit CardRevealState(LumoBoxDialog& owner);
  void HandleInput() override { SpeedUp(); }
  void HandleUpdate() override;
  std::unique_ptr<LumoBoxDialogState> NextState() override;

  float curDisplayDuration = 0;
  bool isPlayNumberAnimaton = false;

 protected:
  void AfterEnter() override;
};

// The card waits for the tap that brings the next one.
class WaitForOpenState : public LumoBoxDialogState {
 public:
  explicit WaitForOpenState(LumoBoxDialog& owner);
  void HandleInput() override;
  void HandleUpdate() override;
  std::unique_ptr<LumoBoxDialogState> NextState() override;
};

// The card on show leaves.
class CardLeaveState : public LumoBoxDialogState {
 public:
  explicit CardLeaveState(LumoBoxDialog& owner);
  void HandleUpdate() override;
  std::unique_ptr<LumoBoxDialogState> NextState() override;

 protected:
  void AfterEnter() override;
};

// The last card stays a moment, then the dialog closes.
class EmptyState : public LumoBoxDialogState {
 public:
  static constexpr float CloseDelaySeconds = 1.5f;

  explicit EmptyState(LumoBoxDialog& owner);
  void HandleUpdate() override;
  std::unique_ptr<LumoBoxDialogState> NextState() override { return nullptr; }

  float curTime = 0;
};

}  // namespace game
