#pragma once

#include <functional>
#include <string>

#include "engine/app/Application.h"

namespace platform {

// The full-screen ad a stand-in network shows: one at a time, over the game, which stops its
// scaled time behind it as a phone pauses the app behind an ad. The game's UI draws it from
// what it offers here; the player may close it once it is skippable.
class StandInAdScreen {
 public:
  // completed: the video ran to its end.
  using EndHandler = std::function<void(bool completed)>;

  static StandInAdScreen& Instance();

  // False while another ad is on screen. A skipAt of 0 or less never skips by itself.
  bool Open(std::string network, double seconds, double skippableAfter, double skipAt, EndHandler onEnd);
  bool IsShowing() const { return showing_; }
  const std::string& Network() const { return network_; }
  // Whole seconds left, rounded up.
  int SecondsLeft() const;
  bool CanClose() const { return showing_ && elapsed_ >= skippableAfter_; }
  // The player's close button: ends the ad early, not completed. Refused before it is skippable.
  bool Close();

  // Ends any ad without telling its network (tests).
  void Reset();

 private:
  void Tick();
  void End(bool completed);

  bool showing_ = false;
  std::string network_;
  double seconds_ = 0;
  double skippableAfter_ = 0;
  double skipAt_ = 0;
  double elapsed_ = 0;
  float savedTimeScale_ = 1.0f;
  EndHandler onEnd_;
  engine::Application::HookToken hook_ = 0;
};

}  // namespace platform
