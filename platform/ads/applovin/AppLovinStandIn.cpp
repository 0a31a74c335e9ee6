/*
 * Reports both ad formats through one text receiver. A load that fills puts its zone in the ready
 * set of its format, a show takes the zone out and opens the ad, and the ad's course becomes a
 * fixed sequence of messages. These messages carry no zone, so the receiver has to know which one
 * it asked for.
 */
#include "platform/ads/applovin/AppLovinStandIn.h"

namespace platform {

AppLovinStandIn& AppLovinStandIn::Instance() {
  // Never destroyed: adapters may still reach it while the process ends.
  static auto* instance = new AppLovinStandIn();
  return *instance;
}

// These settings leave a journal line and change nothing about how loads and shows are answered.
void AppLovinStandIn::SetVerboseLogging(const std::string& enabled) { network_.Journal().Write("verbose " + enabled); }
void AppLovinStandIn::SetHasUserConsent(const std::string& consent) { network_.Journal().Write("consent " + consent); }
void AppLovinStandIn::SetSdkKey(const std::string& key) { network_.Journal().Write("sdk key " + key); }
void AppLovinStandIn::EnableTestAds(const std::string& enabled) { network_.Journal().Write("test ads " + enabled); }

void AppLovinStandIn::InitializeSdk() {
  network_.Journal().Write("initialize");
  // Loads and shows do not check this flag.
  initialized_ = true;
}

void AppLovinStandIn::SetUnityAdListener(const std::string& objectName, MessageHandler receiver) {
  // An empty receiver detaches the current one and is not journaled.
  if (receiver) {
    network_.Journal().Write("listener " + objectName);
  }
  receiver_ = std::move(receiver);
}

void AppLovinStandIn::Send(const std::string& message) {
  // The receiver is looked up at delivery, so an answer queued earlier goes to whoever listens
  // now, or is dropped if nobody does.
  if (receiver_) {
    receiver_(message);
  }
}

void AppLovinStandIn::LoadRewardedInterstitial(const std::string& zoneId) {
  network_.Journal().Write("load rewarded " + zoneId);
  network_.AnswerLoad(
      [this, zoneId] {
        // The zone is ready before the message goes out, so the receiver can show it from within
        // its handler.
        readyRewarded_.insert(zoneId);
        Send("LOADEDREWARDEDVIDEO");
      },
      [this](const std::string& error) { Send("LOADREWARDEDFAILED " + error); });
}

void AppLovinStandIn::PreloadInterstitial(const std::string& zoneId) {
  network_.Journal().Write("preload interstitial " + zoneId);
  network_.AnswerLoad(
      [this, zoneId] {
        readyInterstitials_.insert(zoneId);
        Send("LOADEDINTER");
      },
      [this](const std::string& error) { Send("LOADINTERFAILED " + error); });
}

void AppLovinStandIn::ShowRewardedInterstitial(const std::string& zoneId) {
  network_.Journal().Write("show rewarded " + zoneId);
  // Erasing both tests and uses up the ready ad: the first show returns 1 and displays, a second
  // without a new load returns 0 and sends nothing.
  if (readyRewarded_.erase(zoneId)) {
    Display(true);
  }
}

void AppLovinStandIn::ShowInterstitial(const std::string& zoneId) {
  network_.Journal().Write("show interstitial " + zoneId);
  if (readyInterstitials_.erase(zoneId)) {
    Display(false);
  }
}

void AppLovinStandIn::Display(bool rewarded) {
  const std::string hidden = rewarded ? "HIDDENREWARDED" : "HIDDENINTER";
  network_.Show({
      .opened =
          [this, rewarded] {
            Send(rewarded ? "DISPLAYEDREWARDED" : "DISPLAYEDINTER");
            Send("VIDEOBEGAN");
          },
      // The SDK has no show failure of its own: the ad closes at once, unwatched.
      .failed =
          [this, rewarded, hidden](const std::string&) {
            if (rewarded) {
              Send("USERCLOSEDEARLY");
            }
            Send(hidden);
          },
      .clicked = [this] { Send("CLICKED"); },
      .finished =
          [this, rewarded, hidden](bool completed) {
            Send("VIDEOSTOPPED");
            if (rewarded) {
              // A watched rewarded ad sends VIDEOSTOPPED, REWARDAPPROVEDINFO, HIDDENREWARDED, so
              // the verdict on the reward comes before the hidden message. An interstitial skips
              // the middle one.
              Send(completed ? "REWARDAPPROVEDINFO" : "USERCLOSEDEARLY");
            }
            Send(hidden);
          },
  });
}

}  // namespace platform
