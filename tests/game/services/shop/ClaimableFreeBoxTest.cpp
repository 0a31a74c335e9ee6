/*
 * Joins the real shop to the badge service and checks that the store's dot follows the free box
 * through claiming, countdown, town content resets and locking. The shop hands out a view of its
 * free box, and the badge service subscribes to the box's event through it. After a reset of the
 * shop the badge service must be reset too, since its subscription belonged to the old box.
 */
#include "game/services/shop/ClaimableFreeBox.h"

#include <gtest/gtest.h>

#include "game/services/reddot/RedNotificationService.h"
#include "game/services/shop/ShopService.h"
#include "tests/game/services/TimedServicesFixture.h"

namespace game {
namespace {

// The store's red dot over the shop's own free box, as the start-up connects them.
class ClaimableFreeBoxTest : public testing::TimedServicesFixture {
 protected:
  void SetUp() override {
    TimedServicesFixture::SetUp();
    user->FeatureSwitcher()->SetIsFreeBoxUnlocked(true);
    StartTimedServices();
    // The source is set before Initialize, which asks it for the box to subscribe to.
    RedNotificationService::Instance().SetFreeBoxSource([] { return ShopService::Instance().GetClaimableFreeBox(); });
    RedNotificationService::Instance().Initialize();
  }
  static bool Dot() { return RedNotificationService::Instance().HasNotificationForStoreScreen(); }
};

TEST_F(ClaimableFreeBoxTest, TheStoreDotFollowsTheShopsFreeBoxThroughItsOpeningAndCountdown) {
  EXPECT_TRUE(Dot()) << "never opened";
  // Stands in for the store view and runs the claim as soon as the reward is shown.
  const auto confirm = [](const std::shared_ptr<RewardInfo>&, std::function<void()> claim) { claim(); };
  ASSERT_TRUE(ShopService::Instance().TryClaimLumoBox(*ShopService::Instance().CreateFreeBoxIfNotExist(), confirm));
  EXPECT_FALSE(Dot());
  // The extra frame gives the finished countdown an update in which to raise its event.
  Run(TimeSpan::FromHours(FreeBox::PermanentCountDownHours) + FrameStep);
  EXPECT_TRUE(Dot()) << "ready again";
}

TEST_F(ClaimableFreeBoxTest, TheViewLivesAsLongAsTheBoxAndATownSwitchFollowsTheNewBox) {
  // The returned pointer is dropped at once, so a view that is still alive must be held on the
  // shop's side.
  std::weak_ptr<IClaimableFreeBox> view = ShopService::Instance().GetClaimableFreeBox();
  ASSERT_FALSE(view.expired());
  // Same address: the view passes on the box's own event, so subscribers end up on the box itself.
  EXPECT_EQ(&view.lock()->OnFreeBoxAvailableStateChanged(), &ShopService::Instance().CreateFreeBoxIfNotExist()->OnFreeBoxAvailableStateChanged);
  ShopService::Instance().ResetOnContentChanged();
  EXPECT_TRUE(view.expired()) << "gone with its box";

  RedNotificationService::Instance().ResetOnContentChanged();
  FreeBox& fresh = *ShopService::Instance().CreateFreeBoxIfNotExist();
  EXPECT_EQ(fresh.OnFreeBoxAvailableStateChanged.Count(), 1u) << "the dot listens to the new box";
}

TEST_F(ClaimableFreeBoxTest, NoViewWhileTheFreeBoxIsLocked) {
  user->FeatureSwitcher()->SetIsFreeBoxUnlocked(false);
  // Drops the box that was built at start-up while the feature was still unlocked.
  ShopService::Instance().ResetOnContentChanged();
  EXPECT_EQ(ShopService::Instance().GetClaimableFreeBox(), nullptr);
}

}  // namespace
}  // namespace game
