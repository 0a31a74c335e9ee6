/*
 * Checks that a LumoBoxDialog runs its claim callback exactly once, whichever way the box ends.
 * Open shows a box whose callback only counts into claims, so the number of credits can be read
 * directly.
 */
#include "game/screens/lumobox/LumoBoxDialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/scene/ObjectLifetime.h"
#include "tests/game/screens/FlowTestFixture.h"

namespace game {
namespace {

class LumoBoxDialogTest : public testing::UiTestFixture {
 protected:
  void SetUp() override {
    UiTestFixture::SetUp();
    manager = &UIRoot();
    engine::Templates::Register(std::string(UIResourceDefine::GetDialogPath(DialogID_LumoBoxDialog)),
                                [](engine::SceneObject& root) { testing::Quiet<LumoBoxDialog>(root, DialogID_LumoBoxDialog); });
  }
  static std::shared_ptr<RewardInfo> Reward(int items) {
    auto reward = std::make_shared<RewardInfo>();
    reward->LumoBoxType = LumoBoxType::GoalGold;
    for (int i = 0; i < items; ++i) {
      RewardItem item;
      item.PropType = PropType::Currency;
      item.RewardId = 3;
      item.RewardAmount = std::int32_t{10};
      reward->RewardItems.push_back(item);
    }
    return reward;
  }
  LumoBoxDialog* Open(int items) {
    // Setup runs inside ShowDialogSync, so an empty reward can already be claimed by the time Open
    // returns.
    return manager->ShowDialogSync<LumoBoxDialog>(DialogID_LumoBoxDialog, false, false,
                                                  [&](LumoBoxDialog& box) { box.Setup(Reward(items), [this] { ++claims; }); });
  }

 public:
  // Public because an ending reaches the manager through a reference to this class, which
  // protected access from the derived test class would not allow.
  ScreenManager* manager = nullptr;
  int claims = 0;
};

TEST_F(LumoBoxDialogTest, TheRewardIsCreditedExactlyOnceHoweverTheBoxEnds) {
  // A claim made twice and followed by a close, a close from the manager without any tap, and the
  // object destroyed with no close at all.
  const std::function<void(LumoBoxDialogTest&, LumoBoxDialog&)> endings[] = {
      [](LumoBoxDialogTest&, LumoBoxDialog& box) {
        box.ClaimBox();
        box.ClaimBox();
        box.Close();
      },
      [](LumoBoxDialogTest& t, LumoBoxDialog&) { t.manager->CloseAllDialogs(); },
      [](LumoBoxDialogTest&, LumoBoxDialog& box) { engine::Destroy(engine::Ref<engine::SceneObject>(&box.sceneObject())); },
  };
  for (const auto& end : endings) {
    claims = 0;
    LumoBoxDialog* box = Open(2);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(claims, 0);  // nothing before the opening tap
    end(*this, *box);
    engine::Application::RunFrames(3);
    EXPECT_EQ(claims, 1);
    EXPECT_EQ(manager->GetDialog(DialogID_LumoBoxDialog), nullptr);
  }
}

TEST_F(LumoBoxDialogTest, ARewardWithoutItemsIsClaimedAndTheBoxCloses) {
  LumoBoxDialog* box = Open(0);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(claims, 1);
  // Read before any frame runs, while the closed dialog object still exists.
  EXPECT_TRUE(box->IsClosed());
  engine::Application::RunFrames(3);
  EXPECT_EQ(claims, 1);
  EXPECT_EQ(manager->GetDialog(DialogID_LumoBoxDialog), nullptr);
}

}  // namespace
}  // namespace game
