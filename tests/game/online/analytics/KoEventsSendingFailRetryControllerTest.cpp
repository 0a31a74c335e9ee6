/*
 * Checks the back-off with hand-fed clock values: failures in a row lengthen the wait and one
 * success clears it.
 */
#include "game/online/analytics/KoEventsSendingFailRetryController.h"

#include <gtest/gtest.h>

namespace game::KoEventSystem {
namespace {

TEST(KoEventsSendingFailRetryController, WaitGrowsWithFailuresAndCapsAtThreeMinutes) {
  struct Case {
    int failures;
    float wait;
  };
  const Case cases[] = {{0, 0}, {1, 15}, {2, 30}, {3, 60}, {4, 180}, {5, 180}, {40, 180}};
  for (const Case& c : cases) {
    KoEventsSendingFailRetryController retry;
    for (int i = 0; i < c.failures; ++i) {
      retry.EventsSendingComplete(false, 1000.0);
    }
    EXPECT_EQ(retry.CurrentRetryInterval(), c.wait) << c.failures;
    // Without a failure there is no wait, so there is no earlier moment to refuse.
    if (c.wait > 0) {
      // Two failures at 1000 give a wait of 30: 1029.99 is refused, 1030 is allowed.
      EXPECT_FALSE(retry.CanSendEvents(1000.0 + c.wait - 0.01)) << c.failures;
    }
    EXPECT_TRUE(retry.CanSendEvents(1000.0 + c.wait)) << c.failures;
  }
}

TEST(KoEventsSendingFailRetryController, OneSuccessAllowsSendingAtOnce) {
  KoEventsSendingFailRetryController retry;
  for (int i = 0; i < 6; ++i) {
    retry.EventsSendingComplete(false, 50.0);
  }
  // Six failures at 50 block sending until 230, so 51 is well inside the wait.
  EXPECT_FALSE(retry.CanSendEvents(51.0));
  retry.EventsSendingComplete(true, 51.0);
  EXPECT_TRUE(retry.CanSendEvents(51.0));
  EXPECT_EQ(retry.FailureCount(), 0);
}

}  // namespace
}  // namespace game::KoEventSystem
