#pragma once

#include <string>
#include <vector>

namespace platform {

// How a stand-in ad network answers, set by tests or read from "ads_standin.json".
struct StandInAdScript {
  enum class ShowOutcome { Completed, Skipped, FailedToShow, Clicked };
  enum class CallbackThread { Main, Network };

  // A load fills after the latency, or fails with the error text.
  bool fills = true;
  std::string noFillError = "no fill";
  double loadLatencySeconds = 1.0;
  // What the ad does once shown: watched to its end, skipped when the close button appears,
  // fails to show, or is clicked and then watched to its end.
  ShowOutcome show = ShowOutcome::Completed;
  double videoSeconds = 6.0;
  double skippableAfterSeconds = 3.0;
  // Where the SDK's callbacks come from: the main thread or a network thread of its own.
  CallbackThread thread = CallbackThread::Network;
  // Lost results, as a flaky SDK loses them: a load that never answers, a show that never
  // opens, an ad that closes without its finish event.
  bool dropLoad = false;
  bool dropOpen = false;
  bool dropFinish = false;
  // The placements of the app's dashboard, which networks that load by themselves load.
  std::vector<std::string> dashboardPlacements;
};

}  // namespace platform
