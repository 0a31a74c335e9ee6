/*
 * Runs one ad at a time against unscaled time. Opening it stops the game's scaled time and
 * installs a frame hook that counts the seconds; the end, whether timed, skipped or by the close
 * button, passes through one function that restores time and tells the opener.
 */
#include "platform/ads/StandInAdScreen.h"

#include <cmath>
#include <utility>

#include "engine/app/Time.h"

namespace platform {

StandInAdScreen& StandInAdScreen::Instance() {
  // Never destroyed: adapters may still reach it while the process ends.
  static auto* instance = new StandInAdScreen();
  return *instance;
}

bool StandInAdScreen::Open(std::string network, double seconds, double skippableAfter, double skipAt, EndHandler onEnd) {
  if (showing_) {
    return false;
  }
  // The hook is added by the first ad and stays for later ones; Tick does nothing between ads.
  if (hook_ == 0) {
    hook_ = engine::Application::AddFrameHook(engine::FrameStage::Input, [this] { Tick(); });
  }
  showing_ = true;
  network_ = std::move(network);
  seconds_ = seconds;
  skippableAfter_ = skippableAfter;
  skipAt_ = skipAt;
  elapsed_ = 0;
  onEnd_ = std::move(onEnd);
  savedTimeScale_ = engine::Time::timeScale();
  engine::Time::SetTimeScale(0.0f);
  return true;
}

int StandInAdScreen::SecondsLeft() const {
  // With 6 seconds in all and 2.3 elapsed, 3.7 are left and 4 is returned.
  return showing_ ? static_cast<int>(std::ceil(std::max(0.0, seconds_ - elapsed_))) : 0;
}

bool StandInAdScreen::Close() {
  if (!CanClose()) {
    return false;
  }
  End(elapsed_ >= seconds_);
  return true;
}

void StandInAdScreen::Tick() {
  if (!showing_) {
    return;
  }
  elapsed_ += engine::Time::unscaledDeltaTime();
  if (skipAt_ > 0 && elapsed_ >= skipAt_ && elapsed_ < seconds_) {
    End(false);
  } else if (elapsed_ >= seconds_) {
    End(true);
  }
}

void StandInAdScreen::End(bool completed) {
  // The screen is free, time restored and the handler moved out before the call, so the handler
  // may open the next ad at once.
  showing_ = false;
  engine::Time::SetTimeScale(savedTimeScale_);
  EndHandler onEnd = std::move(onEnd_);
  onEnd_ = nullptr;
  if (onEnd) {
    onEnd(completed);
  }
}

void StandInAdScreen::Reset() {
  // With no ad showing, the saved scale may be out of date and must not be applied.
  if (showing_) {
    engine::Time::SetTimeScale(savedTimeScale_);
  }
  showing_ = false;
  onEnd_ = nullptr;
  network_.clear();
}

}  // namespace platform
