#include "game/map/BusinessItem.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/templates/Templates.h"
#include "game/economy/MultiBuyService.h"
#include "game/map/MapEffects.h"
#include "game/map/MapHudHooks.h"
#include "game/ui/UIResourceDefine.h"
#include "tests/game/map/MapFixture.h"

namespace game {
namespace {

using testing::MapFixture;
using State = BusinessItem::BusinessItemState;

// Adds nothing to the base, so a test can register it under the path of a real dialog and see that
// dialog open without its content.
class PlainDialog : public DialogBase {};

// One worked business with breakpoints at 5 and 25 customers, shown on a one-site map.
class BusinessItemTest : public MapFixture {
 protected:
  void SetUp() override {
    MapFixture::SetUp();
    UseBusinesses(1);
    config.season[0]._breakpoints = {testing::BreakpointAt(5, testing::Perk(BonusType::SpeedProfit, 2)),
                                     testing::BreakpointAt(25, testing::Perk(BonusType::RevenueProfit, 3))};
    MultiBuyService::Instance().Initialize();
    Start();
    BuildMapOfCurrentBusinesses();
  }
  void TearDown() override {
    // The hooks are shared, and the tests fill them with lambdas that capture locals by reference,
    // so they must not outlive the test.
    MapHudHooks::Current() = MapHudHooks{};
    MapFixture::TearDown();
  }
  // Gives exactly the build price, builds, and waits until the site is back in its standard state,
  // so that later frames redraw it normally.
  Business& BuiltWith(int customers) {
    Business& business = MapBusiness();
    SetCash(business.BuildCost());
    EXPECT_TRUE(business.Build());
    if (customers > 1) {
      // Building already brings the first customer, so only the rest are added: 10 wanted means 9
      // more.
      business.AddCustomers(customers - 1, 0);
    }
    // The build effect holds the site's redraws until it ends.
    engine::Application::RunFrames(BuildEffectFrames);
    EXPECT_EQ(site().State(), State::StandardInMap);
    return business;
  }
  BusinessItem& site() { return Site(0); }
  BusinessBuyButton& buy() { return *site()._buyButton; }
  // Frames until the business's first cycle has finished.
  void FinishCycle() { Run(TimeSpan::FromSeconds(61)); }
};

TEST_F(BusinessItemTest, TheBarShowsTheWayFromTheLastBreakpointToTheNext) {
  Business& business = BuiltWith(1);
  struct Case {
    int customers;
    float progress;
  };
  // The bar counts from the last breakpoint reached: 1 of 5 is 0.2, 10 is (10 - 5) / (25 - 5) =
  // 0.25, and 24 is 19 / 20 = 0.95. At 30 no breakpoint is left and the bar stays full.
  for (const Case& c : {Case{1, 0.2f}, Case{10, 0.25f}, Case{24, 0.95f}, Case{30, 1.0f}}) {
    SCOPED_TRACE(c.customers);
    // Adds only the difference to the current count, so the cases have to stay in rising order.
    business.AddCustomers(c.customers - business.CustomerCount(), 0);
    engine::Application::StepFrame();
    EXPECT_FLOAT_EQ(site().LevelProgress(), c.progress);
    EXPECT_EQ(site()._levelNumText->text, std::to_string(c.customers));
  }
}

TEST_F(BusinessItemTest, ANotBuiltSiteShowsItsBuildPriceAndCoversAndNoBar) {
  // With no cash the site shows two covers: one because it is not built, one because the price is
  // out of reach.
  SetCash(0);
  engine::Application::StepFrame();
  EXPECT_TRUE(site()._notBuildMask->activeSelf());
  EXPECT_TRUE(site()._buildButton->sceneObject().activeSelf());
  EXPECT_TRUE(site()._cannotBuildMask->activeSelf());
  EXPECT_FALSE(site()._levelProgressBarRoot->activeSelf());
  EXPECT_FALSE(buy().sceneObject().activeSelf());
  EXPECT_NE(site()._buildCostText->text.find("<sprite=10>"), std::string::npos);
  EXPECT_EQ(site()._nameText->text, "Lemonade");
  // Brings the cash from 0 to exactly the build price, which is enough to lift the second cover.
  user->AddCurrency(UserData::Currency::Cash, MapBusiness().BuildCost());
  engine::Application::StepFrame();
  EXPECT_FALSE(site()._cannotBuildMask->activeSelf());
  // Goes through the button's own event, so the link from button to build is tested too; the
  // covers change with the next frame.
  site()._buildButton->onClick.Invoke();
  engine::Application::StepFrame();
  EXPECT_TRUE(MapBusiness().IsBuilt());
  EXPECT_FALSE(site()._notBuildMask->activeSelf());
  EXPECT_TRUE(buy().sceneObject().activeSelf());
  EXPECT_TRUE(site()._levelProgressBarRoot->activeSelf());
}

TEST_F(BusinessItemTest, TwoBuyTapsInOneFrameEachPayTheirOwnPrice) {
  Business& business = BuiltWith(1);
  // The price on the button, worked out for one customer. After the first tap it is out of date,
  // because no frame redraws it.
  const double first = buy().ShownCost();
  int quantity = 0;
  const double second = MultiBuyService::Instance().GetMultipleLevelUpCost(MultiBuyService::MultiBuyState::x1, business, quantity);
  ASSERT_EQ(second, first);  // priced from the same count until the first buy
  SetCash(1e6);
  buy().OnBuyButtonClicked();
  const double afterFirst = Cash();
  // Has to be read between the taps, when the count is 2 and the next customer costs more than the
  // button still shows.
  const double secondPrice = MultiBuyService::Instance().GetCost(business, quantity);
  ASSERT_GT(secondPrice, first);
  buy().OnBuyButtonClicked();  // no redraw between the taps
  EXPECT_EQ(business.CustomerCount(), 3);
  EXPECT_DOUBLE_EQ(1e6 - afterFirst, first);
  // The second tap is charged by the count at that moment. Paying the shown price again would make
  // both differences equal to the first one.
  EXPECT_DOUBLE_EQ(afterFirst - Cash(), secondPrice);
}

TEST_F(BusinessItemTest, TheBuyTextsFollowTheModeAtOnceAndThePriceOnlyPastATenth) {
  Business& business = BuiltWith(1);
  SetCash(1e4);
  engine::Application::StepFrame();
  EXPECT_EQ(buy()._addCustomerNumText->text, "+1");
  const std::string shown = buy()._buyCostText->text;
  // Max prices up to the next breakpoint at 5: four customers.
  MultiBuyService::Instance().Next();
  EXPECT_EQ(buy()._addCustomerNumText->text, "+4");
  // The second step leads back to the single buy. No frame runs in between, so the texts must
  // follow the mode change itself.
  MultiBuyService::Instance().Next();
  EXPECT_EQ(buy()._addCustomerNumText->text, "+1");
  EXPECT_EQ(buy()._buyCostText->text, shown);
  struct Case {
    double change;
    bool rewritten;
  };
  // A price change of 0.05 stays below a tenth and keeps the old text; 0.5 is above it and
  // rewrites the text. The changes add up, as the costs are not put back between the cases.
  for (const Case& c : {Case{0.05, false}, Case{0.5, true}}) {
    SCOPED_TRACE(c.change);
    const std::string before = buy()._buyCostText->text;
    for (double& cost : config.businesses[0].costFrom0To100) {
      cost += c.change;
    }
    // The service keeps prices it has worked out, so the edited costs would go unnoticed until
    // that cache is emptied.
    MultiBuyService::Instance().ClearCachedLevelUpPrices();
    buy().UpdateBuyButton();
    EXPECT_EQ(buy()._buyCostText->text != before, c.rewritten);
  }
  // The cover follows affordability at every redraw.
  user->SpendCurrency(UserData::Currency::Cash, Cash());
  engine::Application::StepFrame();
  EXPECT_TRUE(buy()._buyMaskTrans->activeSelf());
  (void)business;
}

TEST_F(BusinessItemTest, ACollectTapPaysWaitingCashOnceAndNothingElse) {
  Business& business = BuiltWith(1);
  SetCash(0);
  int flights = 0;
  // Counts the coin flights, so the test can tell a tap that paid from one that did nothing.
  MapHudHooks::Current().PlayLootCurrencyAnimation = [&](UserData::Currency, double, engine::Vector3) { ++flights; };
  site().OnCollectionButtonClicked();  // nothing waits yet
  EXPECT_EQ(Cash(), 0);
  EXPECT_EQ(flights, 0);
  FinishCycle();
  ASSERT_TRUE(business.IsCashWaiting());
  EXPECT_TRUE(site()._collectionButton->sceneObject().activeSelf());
  site().OnCollectionButtonClicked();
  // The button is still on show here, so the handler itself must notice that the cash is gone.
  // Starting from 0, the sum has to equal one revenue and not two.
  site().OnCollectionButtonClicked();  // before the redraw hides the button
  EXPECT_DOUBLE_EQ(Cash(), business.ProductionRevenue());
  EXPECT_EQ(flights, 1);
  engine::Application::StepFrame();
  EXPECT_FALSE(site()._collectionButton->sceneObject().activeSelf());
}

TEST_F(BusinessItemTest, AHighlightedSiteTakesNoTapsAndRedrawsOnceAfterwards) {
  Business& business = BuiltWith(1);
  // Leaves cash waiting, so the collect tap further down would change the sum if the highlight did
  // not block it.
  FinishCycle();
  // Layer and collect button change with the state itself, without a frame; the button hides
  // although cash is waiting.
  site().SetBusinessItemState(State::ShowingPermanentBonusInMap);
  EXPECT_EQ(site()._businessCanvas->sortingLayerName, "MapHighlight");
  EXPECT_FALSE(site()._collectionButton->sceneObject().activeSelf());
  const double cash = Cash();
  // Calls the handlers directly, past the hidden button, to show that the state alone turns the
  // taps away.
  site().OnCollectionButtonClicked();
  buy().OnBuyButtonClicked();
  EXPECT_EQ(Cash(), cash);
  // The business goes from 1 to 10 customers at once, but the site keeps showing 1 until the
  // highlight ends.
  business.AddCustomers(9, 0);
  engine::Application::StepFrame();
  EXPECT_EQ(site()._levelNumText->text, "1");  // held back
  site().SetBusinessItemState(State::StandardInMap);
  EXPECT_EQ(site()._businessCanvas->sortingLayerName, "MapBuild");
  // One frame is enough to catch up: the redraw held back was remembered, so the count and the
  // collect button are both right again.
  engine::Application::StepFrame();
  EXPECT_EQ(site()._levelNumText->text, "10");
  EXPECT_TRUE(site()._collectionButton->sceneObject().activeSelf());
}

TEST_F(BusinessItemTest, TheAutomationButtonShowsOnlyWhenOfferedAndOpensItsDialog) {
  BuiltWith(1);
  EXPECT_FALSE(site()._characterTradeButton->sceneObject().activeSelf());  // feature locked
  user->FeatureSwitcher()->SetIsAutoCollectUnlocked(true);
  site().ForceUpdateDisplay();
  EXPECT_TRUE(site()._characterTradeButton->sceneObject().activeSelf());
  EXPECT_FALSE(site()._canTradeTrans->activeSelf());  // its manager is missing
  EXPECT_TRUE(site()._cannotTradeTrans->activeSelf());
  // The dialog is created from the template under this path and later looked up by its id, so both
  // have to be in place before the click.
  engine::Templates::Register(std::string(UIResourceDefine::GetDialogPath(DialogID_AutomatePurchaseDialog)),
                              [](engine::SceneObject& root) { root.AddComponent<PlainDialog>()->_dialogId = DialogID_AutomatePurchaseDialog; });
  engine::Templates::Instantiate(UITemplates::UIRootPath);
  int setUps = 0;
  // The hook receives the new dialog together with the business it is for; the counter shows that
  // one click sets it up once.
  MapHudHooks::Current().SetUpAutomatePurchaseDialog = [&](DialogBase&, Business& business) {
    EXPECT_EQ(business.BusinessID(), 1);
    ++setUps;
  };
  site()._characterTradeButton->onClick.Invoke();
  EXPECT_EQ(setUps, 1);
  EXPECT_TRUE(ScreenManager::Instance().GetDialog(DialogID_AutomatePurchaseDialog));
}

TEST_F(BusinessItemTest, ClosingTheNewBusinessDialogInAnyWayEndsTheBuildEffect) {
  engine::Templates::Register(std::string(UIResourceDefine::GetDialogPath(DialogID_NewBusinssDialog)), [](engine::SceneObject& root) {
    auto dialog = root.AddComponent<PlainDialog>();
    dialog->_dialogId = DialogID_NewBusinssDialog;
    // Without open and close animations, the frames counted below belong to the build effect and
    // not to the dialog.
    dialog->_playOpenAnim = dialog->_playCloseAnim = false;
  });
  engine::Templates::Instantiate(UITemplates::UIRootPath);
  std::vector<int> finished;
  // The event is static and the listener captures a local vector, so the token is kept to remove
  // the listener at the end of the test.
  const auto token = MapEffects::OnBusinessBuildEffectPlayFinished().Add([&](int id) { finished.push_back(id); });
  BuiltWith(1);  // the first build unlocks the card and opens the dialog
  ASSERT_TRUE(ScreenManager::Instance().GetDialog(DialogID_NewBusinssDialog));
  EXPECT_TRUE(site().ShowingNewBusinessDialog());
  // Further frames do not end the effect while the dialog is open, which rules out a plain timer.
  engine::Application::RunFrames(30);
  EXPECT_TRUE(finished.empty());  // the effect waits for the dialog
  // Closes the dialog from outside and not by its own button; the effect must go on however the
  // dialog went away.
  ScreenManager::Instance().CloseAllDialogs();
  engine::Application::RunFrames(BuildEffectFrames);
  EXPECT_EQ(finished, std::vector<int>{1});
  EXPECT_EQ(site().State(), State::StandardInMap);
  MapEffects::OnBusinessBuildEffectPlayFinished().Remove(token);
}

TEST_F(BusinessItemTest, ASiteOutlivingItsBusinessLetsItGo) {
  BuiltWith(1);
  // The site on the map still refers to the old business, which the service has now replaced.
  BusinessService::Instance().HandleContentChanged();  // a town switch makes new businesses
  // Each handler has to cope with a business that no longer exists; the id 0 below is the site's
  // answer for having none.
  site().OnCollectionButtonClicked();
  site().ForceUpdateDisplay();
  buy().OnBuyButtonClicked();
  EXPECT_EQ(site().GetBusinessItemId(), 0);
  // Destroys the map inside the test, so that taking down a site without its business is covered
  // as well.
  engine::DestroyNow(engine::Ref<engine::SceneObject>(&map->sceneObject()));
}

}  // namespace
}  // namespace game
