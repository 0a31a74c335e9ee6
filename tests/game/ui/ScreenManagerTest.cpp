/*
 * Drives the screen manager and checks what can be observed from outside: canvas sorting orders,
 * the dimming overlay, the order of events and which screen objects are active. SetUp registers
 * small hand-built dialog templates under the game's dialog paths, and the tests show them by id.
 * Each fixture test points manager at UIRoot() before anything else. Tests that read screens start
 * the RebuildScreens task and run three frames first, since the screens are not built at once.
 */
#include "game/ui/ScreenManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestFixture.h"
#include "engine/app/Application.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/scene/ObjectLifetime.h"
#include "game/core/TaskManager.h"
#include "game/ui/ScreenFlow.h"
#include "game/ui/UIResourceDefine.h"

using namespace game;

namespace {

// Two dialogs that differ in nothing but their C++ type, so a typed lookup can find the right id
// and still have to answer null.
class CardDialog : public DialogBase {};
class OtherDialog : public DialogBase {};

// Writes the screen hooks the dialogs drive.
class RecordingScreen : public ScreenBase {
 public:
  explicit RecordingScreen(std::vector<std::string>& log) : log_(log) {}
  void OnScreenEnter() override { log_.push_back("enter"); }
  void OnScreenExit() override { log_.push_back("exit"); }
  void OnObscured() override { log_.push_back("obscured"); }
  void OnUnobscured() override { log_.push_back("unobscured"); }

 private:
  std::vector<std::string>& log_;
};

constexpr DialogID Banded = DialogID_WelcomeBackDialog;   // canvases at 0 and 5
constexpr DialogID Plain = DialogID_OptionsDialog;        // no canvas
constexpr DialogID Animated = DialogID_DoubleCashDialog;  // a "Content" child and both animations
constexpr DialogID Other = DialogID_NewCharacterDialog;   // another dialog type

class ScreenManagerTest : public game::testing::UiTestFixture {
 protected:
  void SetUp() override {
    UiTestFixture::SetUp();
    Register(Banded, [](engine::SceneObject& root) {
      root.AddComponent<engine::Canvas>()->overrideSorting = true;
      auto inner = engine::SceneObject::Create("Inner", engine::Ref<engine::SceneObject>(&root));
      auto canvas = inner->AddComponent<engine::Canvas>();
      canvas->overrideSorting = true;
      canvas->sortingOrder = 5;
      // The child is switched off, so assigning sorting orders has to reach canvases on inactive
      // objects too: the tests still expect this one at base + 5.
      inner->SetActive(false);
      Quiet(root.AddComponent<CardDialog>(), Banded);
    });
    Register(Plain, [](engine::SceneObject& root) { Quiet(root.AddComponent<CardDialog>(), Plain); });
    Register(Other, [](engine::SceneObject& root) { Quiet(root.AddComponent<OtherDialog>(), Other); });
    Register(Animated, [](engine::SceneObject& root) {
      engine::SceneObject::Create("Content", engine::Ref<engine::SceneObject>(&root));
      // Quiet is not called here, so the animation flags keep their defaults and the dialog
      // animates both ways.
      root.AddComponent<CardDialog>()->_dialogId = Animated;
    });
  }

  static void Register(DialogID id, engine::Templates::Builder builder) {
    engine::Templates::Register(std::string(UIResourceDefine::GetDialogPath(id)), std::move(builder));
  }
  // With both animations off, Close finishes within the call: the dialog leaves the list and its
  // closed events fire before Close returns, so tests can check the result without running frames.
  static void Quiet(engine::Ref<CardDialog> dialog, DialogID id) {
    dialog->_dialogId = id;
    dialog->_playOpenAnim = dialog->_playCloseAnim = false;
  }
  static void Quiet(engine::Ref<OtherDialog> dialog, DialogID id) {
    dialog->_dialogId = id;
    dialog->_playOpenAnim = dialog->_playCloseAnim = false;
  }

  // The pointer is borrowed. It stays usable after Close until a frame is stepped, and it is null
  // for an invalid id.
  CardDialog* Open(DialogID id, bool overlay = false, bool fullScreen = false) {
    return manager->ShowDialogSync<CardDialog>(id, overlay, fullScreen);
  }
  // Gives the root canvas's order, then the first child's. Both are dereferenced unchecked, so of
  // these templates it suits Banded alone.
  static std::vector<int> Orders(DialogBase& dialog) {
    std::vector<int> orders;
    orders.push_back(dialog.sceneObject().GetComponent<engine::Canvas>()->sortingOrder);
    orders.push_back(dialog.sceneObject().GetChild(0)->GetComponent<engine::Canvas>()->sortingOrder);
    return orders;
  }
  bool OverlayShown() const { return manager->_overlay->sceneObject().activeSelf(); }

  // Null until a test assigns it; Open and OverlayShown dereference it unchecked.
  ScreenManager* manager = nullptr;
};

TEST_F(ScreenManagerTest, DialogBandsStartAboveTheContainerAndStackAboveEveryOpenDialog) {
  manager = &UIRoot();
  EXPECT_EQ(manager->CurrentDialogBaseDepth(), 11);
  CardDialog* first = Open(Banded);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Orders(*first), (std::vector<int>{11, 16}));
  EXPECT_EQ(manager->CurrentDialogBaseDepth(), 17);

  Open(Plain);  // no canvas: one order
  EXPECT_EQ(manager->CurrentDialogBaseDepth(), 18);
  first->Close();
  // Closing the lower dialog keeps the next one above the one still open.
  CardDialog* third = Open(Banded);
  // Plain still holds order 17, so the new band starts at 18 and its inner canvas lands on 18 + 5
  // = 23. The freed orders 11 to 16 are not reused while a higher dialog is open.
  EXPECT_EQ(Orders(*third), (std::vector<int>{18, 23}));
  manager->CloseAllDialogs();
  EXPECT_EQ(manager->CurrentDialogBaseDepth(), 11);
}

TEST_F(ScreenManagerTest, ClosingDialogsOfOneIdNeverDriftsTheBase) {
  manager = &UIRoot();
  CardDialog* a = Open(Banded);
  CardDialog* b = Open(Banded);
  EXPECT_EQ(Orders(*b), (std::vector<int>{17, 22}));
  a->Close();
  b->Close();
  EXPECT_EQ(manager->CurrentDialogBaseDepth(), 11);
  EXPECT_EQ(Orders(*Open(Banded)), (std::vector<int>{11, 16}));
}

// The opened event comes before the dialog joins the list and the closed event after it has left,
// so with no other dialog open both handlers see an empty list.
TEST_F(ScreenManagerTest, OpenedAndClosedHooksBracketTheList) {
  manager = &UIRoot();
  std::vector<std::string> log;
  manager->onDialogOpened.Add([&](DialogBase& d) {
    log.push_back("opened " + std::to_string(d.DialogId()) + (manager->IsAnyDialogOpen() ? " listed" : " unlisted"));
  });
  manager->onDialogClosed.Add([&](DialogID id) {
    log.push_back("closed " + std::to_string(id) + (manager->IsAnyDialogOpen() ? " listed" : " unlisted"));
  });
  CardDialog* dialog = Open(Plain);
  // Handlers on the dialog itself run after the manager's onDialogClosed, so this entry comes
  // last.
  dialog->onClosed.Add([&](DialogBase&) { log.push_back("opener"); });
  dialog->Close();
  EXPECT_EQ(log, (std::vector<std::string>{"opened 9 unlisted", "closed 9 unlisted", "opener"}));
  // Destroyed at the end of the frame, still readable by the handlers after the manager's.
  EXPECT_TRUE(dialog->IsAlive());
  engine::Application::StepFrame();
  EXPECT_EQ(manager->GetDialog(Plain), nullptr);
}

TEST_F(ScreenManagerTest, OverlayOfAnEarlierDialogStaysUnderADialogWithoutIt) {
  manager = &UIRoot();
  CardDialog* dimmed = Open(Plain, true);
  EXPECT_TRUE(OverlayShown());
  CardDialog* plain = Open(Banded, false);
  EXPECT_TRUE(OverlayShown());
  plain->Close();
  EXPECT_TRUE(OverlayShown());
  // Now the dialogs close in the other order: the one left open did not ask for an overlay, so the
  // overlay goes as soon as dimmed closes.
  Open(Banded, false);
  dimmed->Close();
  EXPECT_FALSE(OverlayShown());
  manager->CloseAllDialogs();
  EXPECT_FALSE(OverlayShown());
}

TEST_F(ScreenManagerTest, ADialogWithoutOverlayHidesAMapEffectsDimmingUntilItCloses) {
  manager = &UIRoot();
  manager->ShowOverlay(engine::Color(0.2f, 0.3f, 0.4f), 0.5f);
  CardDialog* dialog = Open(Plain, false);
  EXPECT_FALSE(OverlayShown());
  dialog->Close();
  EXPECT_TRUE(OverlayShown());
  // The separate alpha argument ends up as the colour's fourth component, and hiding the overlay
  // in between must lose neither.
  EXPECT_EQ(manager->_overlay->color, engine::Color(0.2f, 0.3f, 0.4f, 0.5f));
}

// Dialogs without animation report inside CloseAllDialogs, the animated one when its animation
// ends, so events arrive in the order of finishing, not of opening.
TEST_F(ScreenManagerTest, CloseAllDialogsRaisesOneClosedEventPerDialog) {
  manager = &UIRoot();
  std::vector<DialogID> closed;
  manager->onDialogClosed.Add([&](DialogID id) { closed.push_back(id); });
  Open(Plain);
  Open(Banded);
  Open(Animated);
  Open(Plain);
  manager->CloseAllDialogs();
  // This sequence reads the same from both ends, so it does not fix whether closing starts from
  // the oldest or the newest dialog.
  EXPECT_EQ(closed, (std::vector<DialogID>{Plain, Banded, Plain}));
  EXPECT_TRUE(manager->IsAnyDialogOpen());  // the animated one until its animation ends
  manager->CloseAllDialogs();                // a closing dialog is not closed twice
  for (int i = 0; i < 10; ++i) {
    engine::Application::StepFrame();
  }
  EXPECT_EQ(closed, (std::vector<DialogID>{Plain, Banded, Plain, Animated}));
  EXPECT_FALSE(manager->IsAnyDialogOpen());
}

TEST_F(ScreenManagerTest, FullScreenDialogsObscureAndExitTheScreenUntilTheLastCloses) {
  manager = &UIRoot();
  // RecordingScreen keeps a reference to this vector, so it has to outlive the screens; a local
  // vector would be gone before TearDown runs.
  std::vector<std::string>& log = journal;
  engine::Templates::Register(UITemplates::MapScreenPath, [&log](engine::SceneObject& root) { root.AddComponent<RecordingScreen>(log); });
  auto rebuild = TaskManager::CreateTask(manager->RebuildScreens());
  rebuild->Start();
  engine::Application::RunFrames(3);
  manager->AfterScreensInited();
  log.clear();
  engine::SceneObject& map = manager->MapScreen()->sceneObject();

  CardDialog* full = Open(Plain, false, true);
  EXPECT_EQ(log, (std::vector<std::string>{"obscured", "exit"}));
  EXPECT_FALSE(map.activeSelf());
  CardDialog* small = Open(Banded);
  CardDialog* full2 = Open(Plain, false, true);
  log.clear();
  small->Close();
  full->Close();
  EXPECT_TRUE(log.empty());
  full2->Close();
  // The way back is not a mirror image: obscured precedes exit when the screen leaves, and
  // unobscured precedes enter when it returns.
  EXPECT_EQ(log, (std::vector<std::string>{"unobscured", "enter"}));
  EXPECT_TRUE(map.activeSelf());
}

TEST_F(ScreenManagerTest, GetDialogOfATypeLooksOnlyAtTheFirstDialogOfTheId) {
  manager = &UIRoot();
  manager->ShowDialogSync<OtherDialog>(Other, false, false);
  EXPECT_EQ(manager->GetDialog<CardDialog>(Other), nullptr);
  EXPECT_NE(manager->GetDialog<OtherDialog>(Other), nullptr);
  EXPECT_NE(manager->GetDialog<OtherDialog>(), nullptr);
  EXPECT_EQ(manager->GetDialog(Plain), nullptr);
  EXPECT_EQ(manager->ShowDialogSync<CardDialog>(DialogID_Invaild, false, false), nullptr);
}

// Opening sets the scale to 0.01 at once, before a frame runs, and reaches 1 within eight frames.
// Closing takes more than two frames and at most eight; until it ends the dialog counts as open
// and onClosed waits.
TEST_F(ScreenManagerTest, DialogAnimationsScaleTheContentInAndOut) {
  manager = &UIRoot();
  bool finished = false;
  CardDialog* dialog = Open(Animated);
  engine::Ref<engine::Transform> content = engine::Transform::Of(dialog->sceneObject())->Find("Content");
  EXPECT_FLOAT_EQ(content->localScale().x, 0.01f);
  engine::Application::RunFrames(8);
  EXPECT_FLOAT_EQ(content->localScale().x, 1.0f);
  dialog->onClosed.Add([&](DialogBase&) { finished = true; });
  dialog->Close();
  engine::Application::RunFrames(2);
  EXPECT_FALSE(finished);
  EXPECT_TRUE(manager->IsAnyDialogOpen());
  engine::Application::RunFrames(6);
  EXPECT_TRUE(finished);
  EXPECT_FALSE(manager->IsAnyDialogOpen());
}

TEST_F(ScreenManagerTest, RebuildShowsTheMapWithBothHooksThenBuildCompleted) {
  manager = &UIRoot();
  std::vector<std::string> log;
  // Logged as from>to in numbers, where 1 is the map and 5 the store: 0>1 is the first show of the
  // map, 5>1 the return from the store.
  manager->onScreenTransitionStarted.Add([&](ScreenID a, ScreenID b) { log.push_back("started " + std::to_string(int(a)) + ">" + std::to_string(int(b))); });
  manager->onScreenTransitionFinished.Add([&](ScreenID a, ScreenID b) { log.push_back("finished " + std::to_string(int(a)) + ">" + std::to_string(int(b))); });
  manager->OnScreenBuildCompleted.Add([&] { log.push_back("built"); });
  TaskManager::CreateTask(manager->RebuildScreens())->Start();
  engine::Application::RunFrames(3);
  ASSERT_TRUE(manager->MapScreen() && manager->StoreScreen() && manager->CharacterScreen() && manager->BusinessScreen());
  manager->AfterScreensInited();
  EXPECT_EQ(log, (std::vector<std::string>{"started 0>1", "finished 0>1", "built"}));
  EXPECT_TRUE(manager->MapScreen()->sceneObject().activeSelf());
  EXPECT_FALSE(manager->StoreScreen()->sceneObject().activeSelf());

  manager->ShowScreen(ScreenID::Store);
  EXPECT_TRUE(manager->MapScreen()->sceneObject().activeSelf());
  EXPECT_TRUE(manager->StoreScreen()->sceneObject().activeSelf());
  manager->ShowScreen(ScreenID::Store);  // the current screen: nothing
  manager->ShowScreen(ScreenID::Map);
  EXPECT_FALSE(manager->StoreScreen()->sceneObject().activeSelf());
  EXPECT_EQ(log.back(), "finished 5>1");
  // Three entries come from the build, two from going to the store and two from coming back; the
  // repeated request for the store adds none.
  EXPECT_EQ(log.size(), 7u);
}

TEST_F(ScreenManagerTest, TownSwitchTearDownClearsFullScreenAndClosesDialogs) {
  manager = &UIRoot();
  TaskManager::CreateTask(manager->RebuildScreens())->Start();
  engine::Application::RunFrames(3);
  manager->AfterScreensInited();
  // Set directly, with no full screen dialog behind it, so the later reset cannot come from such a
  // dialog closing.
  manager->SetFullScreen(true);
  Open(Plain);
  // No frame runs between Start and the checks, so the tear-down has to happen in the task's first
  // step, before it waits for anything.
  TaskManager::CreateTask(manager->OnContentChange())->Start();
  EXPECT_FALSE(manager->FullScreen());
  EXPECT_FALSE(manager->IsAnyDialogOpen());
  EXPECT_FALSE(manager->MapScreen());
  EXPECT_FALSE(manager->StoreScreen());
}

TEST(ScreenManagerScreenTable, EveryScreenIdHasItsRowAndSwagShowsTheBusinessGallery) {
  const auto rows = ScreenManager::ScreenTable();
  ASSERT_EQ(rows.size(), ScreenIDCount);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].id, static_cast<ScreenID>(i));
    // A row shows its own screen, built from its template, or another row's.
    const ScreenRow& shown = rows[static_cast<std::size_t>(rows[i].shows)];
    // Sharing goes one step deep: a row that lends its screen must show itself, as Business does
    // for Swag.
    EXPECT_EQ(shown.shows, shown.id) << i;
    // A template is named exactly where a screen gets built. Swag borrows one and None has nothing
    // to show, so neither has a prefab.
    EXPECT_EQ(rows[i].prefab != nullptr, rows[i].shows == rows[i].id && rows[i].id != ScreenID::None) << i;
  }
  EXPECT_EQ(rows[static_cast<std::size_t>(ScreenID::Swag)].shows, ScreenID::Business);
}

TEST_F(ScreenManagerTest, ScreensByIdWithSwagSharingTheBusinessGalleryAndNothingOutsideTheTable) {
  manager = &UIRoot();
  TaskManager::CreateTask(manager->RebuildScreens())->Start();
  engine::Application::RunFrames(3);
  ASSERT_TRUE(manager->BusinessScreen());
  EXPECT_EQ(manager->ScreenOf(ScreenID::Swag), manager->BusinessScreen());
  EXPECT_NE(manager->ScreenOf(ScreenID::Character), manager->BusinessScreen());
  EXPECT_FALSE(manager->ScreenOf(ScreenID::None));
  // A cast can yield an id without a row; the lookup must answer with an empty reference instead
  // of indexing past the table.
  EXPECT_FALSE(manager->ScreenOf(static_cast<ScreenID>(6)));
  // A season change keeps the character gallery and the store, and builds the others anew.
  const engine::Ref<ScreenBase> store = manager->StoreScreen();
  manager->OnChapterChanged();
  EXPECT_FALSE(manager->MapScreen() || manager->BusinessScreen());
  EXPECT_EQ(manager->StoreScreen(), store);
}

// Writes what the screen manager tells its flows.
class RecordingFlow : public ScreenFlow {
 public:
  void OnScreensReady() override { log.push_back("ready"); }
  void OnScreensTornDown() override { log.push_back("torn down"); }
  void OnDialogFinished(DialogBase& dialog, bool openedBeforeTearDown) override {
    log.push_back("finished " + std::to_string(dialog.DialogId()) + (openedBeforeTearDown ? " before" : ""));
  }
  std::vector<std::string> log;
};

TEST_F(ScreenManagerTest, FlowsHearTheBuildTheTearDownsAndEachFinishedDialogBeforeTheClosedHook) {
  manager = &UIRoot();
  RecordingFlow* flow = manager->sceneObject().AddComponent<RecordingFlow>().Get();
  manager->OnScreenBuildCompleted.Add([&] { flow->log.push_back("built"); });
  manager->onDialogClosed.Add([&](DialogID id) { flow->log.push_back("closed " + std::to_string(id)); });
  TaskManager::CreateTask(manager->RebuildScreens())->Start();
  engine::Application::RunFrames(3);
  manager->AfterScreensInited();
  Open(Plain)->Close();
  CardDialog* early = Open(Plain);
  // A chapter change leaves open dialogs alone, unlike OnContentChange. So early outlives the
  // screens it was opened over, and its later finish carries the "before" mark that the first
  // dialog's lacks.
  manager->OnChapterChanged();
  early->Close();
  EXPECT_EQ(flow->log, (std::vector<std::string>{"built", "ready", "finished 9", "closed 9", "torn down",
                                                 "finished 9 before", "closed 9"}));
}

}  // namespace
