/*
 * Plays short guides in the real dialog and checks what the player sees and where a tap leads.
 * Each test writes a guide as JSON text, and Play loads it, opens the dialog and runs a few
 * frames. Taps then go through scripted input to named objects, and more frames let the dialog
 * react before the checks. When the last step is done the graph has no current node and the dialog
 * is closed. The fixture keeps the graph, because the dialog works with a plain pointer to it.
 */
#include "game/guide/GuideDialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScriptedObjectInput.h"
#include "game/guide/GuideGraphLoader.h"
#include "game/guide/GuideNodes.h"
#include "game/ui/UGUIMathf.h"
#include "game/ui/UIConfigService.h"
#include "game/ui/UILocalizationSettings.h"
#include "game/ui/ViewBuilder.h"
#include "tests/game/screens/DialogShotFixture.h"

namespace game {
namespace {

// A step of a one- or two-step guide, written as in the content files.
std::string Graph(const std::string& steps, const std::string& first) {
  // The steps are joined by commas by the caller, and first must be the id of one of them, since
  // the guide starts there.
  return R"({"_guideId": 5, "_originGuideNode": ")" + first + R"(", "steps": [)" + steps + "]}";
}

// Builds a step on the panel "Target", with clickPath looked up below it. Event type 0 passes the
// tap on to the real button and 1 keeps it from the button; arrow 0 hides the hand. An empty next
// leaves the field out, which makes this the last step.
std::string ClickStep(const std::string& id, const std::string& clickPath, int eventType, int arrow, const std::string& next = "") {
  return R"({"id": ")" + id + R"(", "kind": "GuideClickUiNode", "_guideUiGameObjectPath": "UIRoot/Target",
      "_guideClickUiGameObjectPath": ")" + clickPath + R"(", "_arrowDirection": )" + std::to_string(arrow) +
         R"(, "_arrowOffset": [0, 120], "_eventType": )" + std::to_string(eventType) + "" +
         (next.empty() ? "" : R"(, "_nextGuideNode": ")" + next + "\"") + "}";
}

class GuideDialogTest : public testing::DialogShotFixture {
 protected:
  void SetUp() override {
    DialogShotFixture::SetUp();
    // The real element a click step points at: a panel with its button.
    engine::Ref<engine::SceneObject> root(&manager->sceneObject());
    engine::Ref<engine::Image> target = ViewBuilder::Picture(*root, "Target", {0, 300}, {600, 300}, ViewBuilder::PanelColor);
    button = ViewBuilder::TextButton(target->sceneObject(), "Button", {100, -40}, {300, 120}, ViewBuilder::ConfirmColor, "Build");
    // Counts clicks that reach the real button, as opposed to taps that end at the dialog's hit
    // area.
    button->onClick.Add([this] { ++realClicks; });
  }
  GuideDialog* Play(const std::string& text) {
    std::string error;
    // Replaces the graph of an earlier call, so the dialog that used it must be closed by then. A
    // text that does not load gives null, with the reason in error.
    graph = GuideGraphLoader::FromText(text, error);
    EXPECT_NE(graph, nullptr) << error;
    GuideDialog* dialog = Open<GuideDialog>(DialogID_GuideDialog);
    EXPECT_NE(dialog, nullptr);
    if (dialog && graph) {
      dialog->InitDialog(graph.get(), true);
    }
    // The step needs a few frames to appear before positions and visibility can be read.
    engine::Application::RunFrames(3);
    return dialog;
  }
  // Gives null once the dialog is closed, which the tests use as the sign that the guide is over.
  GuideDialog* Dialog() const { return manager->GetDialog<GuideDialog>(DialogID_GuideDialog); }
  static engine::Rect WorldRect(const engine::SceneObject& object) {
    const UIBounds bounds = UGUIMathf::calculateWorldBounds(*object.GetComponent<engine::RectTransform>());
    // Turns centre and size into corner and size: centre 100 with width 40 gives x = 80. Both
    // sides of a comparison go through this, so they share one coordinate space.
    return {bounds.center.x - bounds.size.x / 2, bounds.center.y - bounds.size.y / 2, bounds.size.x, bounds.size.y};
  }

  engine::Ref<UIButtonPro> button;
  int realClicks = 0;
  std::unique_ptr<GuideNodeGraph> graph;
};

TEST_F(GuideDialogTest, AClickStepShowsACopyOfItsTargetWithTheHandAndTheHitAreaOnTheElement) {
  GuideDialog* dialog = Play(Graph(ClickStep("tap", "Button", 0, 3), "tap"));
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->_clickCloneUiRoot->activeSelf());
  EXPECT_TRUE(dialog->_clickUiNodeMask->activeSelf());
  // The container must hold this one copy; remains of an earlier target would raise the count.
  ASSERT_EQ(dialog->_cloneUiContainer->childCount(), 1u);
  engine::Ref<engine::SceneObject> copy = dialog->_cloneUiContainer->GetChild(0);
  EXPECT_EQ(copy->name(), "Target");
  // The copy brings the target's children along, so the player sees the whole panel and not just
  // its background.
  EXPECT_EQ(copy->childCount(), button->sceneObject().parent()->childCount());
  // The hit area lies over the real button, the hand above the target.
  const engine::Rect area = WorldRect(dialog->_clickArea->sceneObject());
  const engine::Rect real = WorldRect(button->sceneObject());
  // Half a unit of tolerance allows for rounding while the area is converted between the two
  // parents.
  EXPECT_NEAR(area.center().x, real.center().x, 0.5f);
  EXPECT_NEAR(area.center().y, real.center().y, 0.5f);
  EXPECT_NEAR(area.width, real.width, 0.5f);
  EXPECT_TRUE(dialog->_handArrowTrans->sceneObject().activeSelf());
  // Direction 3 turns the hand by 90 degrees.
  EXPECT_FLOAT_EQ(dialog->_handArrowTrans->localEulerAngles().z, 90);
  EXPECT_GT(Shot("guide_click_step.png"), 0);
}

TEST_F(GuideDialogTest, ATapOnTheHitAreaPassesTheClickOnOnlyWhenTheStepSaysSo) {
  struct Case {
    const char* clickPath;
    int eventType;
    int realClicks;
  };
  // The third row names a child that does not exist. The step then uses the target panel itself,
  // so even event type 0 brings no click to the button.
  for (const Case& c : {Case{"Button", 0, 1}, Case{"Button", 1, 0}, Case{"NoSuchChild", 0, 0}}) {
    // The button and its counter are shared by all rows, so the count starts over for each.
    realClicks = 0;
    GuideDialog* dialog = Play(Graph(ClickStep("tap", c.clickPath, c.eventType, 2), "tap"));
    ASSERT_NE(dialog, nullptr);
    if (std::string(c.clickPath) == "NoSuchChild") {
      // The target itself is the element: the hit area covers all of it.
      EXPECT_NEAR(WorldRect(dialog->_clickArea->sceneObject()).width, WorldRect(*button->sceneObject().parent()).width, 0.5f);
    }
    // The tap goes to the dialog's hit area, not to the button beneath it; a click on the button
    // can therefore come from the dialog alone.
    ASSERT_TRUE(engine::ScriptedObjectInput::TapObject("ClickArea"));
    engine::Application::RunFrames(3);
    EXPECT_EQ(realClicks, c.realClicks) << c.clickPath << " " << c.eventType;
    EXPECT_EQ(graph->CurGuideNode(), nullptr) << "the guide went on past its only step";
    // The dialog has to be gone here, since the next row opens it again with a new graph.
    EXPECT_EQ(Dialog(), nullptr);
  }
}

TEST_F(GuideDialogTest, TheHandHidesForAStepWithoutDirectionAndItsLoopStops) {
  // Step a shows a moving hand and keeps the tap from the button; step b has direction 0 and
  // therefore no hand.
  GuideDialog* dialog = Play(Graph(ClickStep("a", "Button", 1, 4, "b") + "," + ClickStep("b", "Button", 1, 0), "a"));
  ASSERT_NE(dialog, nullptr);
  const engine::Vector3 start = dialog->_handArrowTrans->localPosition();
  engine::Application::RunFrames(5);
  // With direction 4 the hand moves sideways, so the change shows in x.
  EXPECT_NE(dialog->_handArrowTrans->localPosition().x, start.x) << "the hand moves to and fro";
  ASSERT_TRUE(engine::ScriptedObjectInput::TapObject("ClickArea"));
  engine::Application::RunFrames(3);
  EXPECT_FALSE(dialog->_handArrowTrans->sceneObject().activeSelf());
  const engine::Vector3 stopped = dialog->_handArrowTrans->localPosition();
  engine::Application::RunFrames(5);
  // Being hidden is not enough: a loop still running would keep moving the hand out of sight, and
  // its position would differ after five frames.
  EXPECT_EQ(dialog->_handArrowTrans->localPosition().x, stopped.x);
}

TEST_F(GuideDialogTest, ACharacterDialogueShowsItsLinesInTurnAndTheCharactersLeaveAtTheEnd) {
  const auto texts = UIConfigService::Instance().UiLocalizationSettings();
  ASSERT_NE(texts, nullptr);
  // Two lines by two characters, the first facing right on the left side, the second facing left
  // on the right. The content indexes 0 and 2 are apart, so showing the next text in order would
  // be noticed.
  GuideDialog* dialog = Play(Graph(R"({"id": "talk", "kind": "GuideCharacterDialogueNode", "_guideCharacterDatas": [
      {"_characterId": 0, "_isFaceRight": true, "_guideDialogueContentIndex": 0},
      {"_characterId": 1, "_isFaceRight": false, "_guideDialogueContentIndex": 2}]})", "talk"));
  ASSERT_NE(dialog, nullptr);
  engine::Application::RunFrames(40);  // the characters walk in
  EXPECT_TRUE(dialog->_leftCharacterImage->sceneObject().activeSelf());
  // Both characters are on stage from the start, but the text box is open just for the one who
  // speaks.
  EXPECT_TRUE(dialog->_rightCharacterImage->sceneObject().activeSelf());
  EXPECT_TRUE(dialog->_leftContentRoot->activeSelf());
  EXPECT_FALSE(dialog->_rightContentRoot->activeSelf());
  EXPECT_EQ(dialog->_leftContentTMP->text, texts->GetDialogueContent(0));
  // Character 1 stands on the right facing left: drawn as it is.
  EXPECT_FLOAT_EQ(dialog->_rightCharacterImage->sceneObject().GetComponent<engine::RectTransform>()->localScale().x, 1);
  EXPECT_GT(Shot("guide_character_dialogue.png"), 0);
  ASSERT_TRUE(engine::ScriptedObjectInput::TapObject("NextDialogueButton"));
  engine::Application::RunFrames(2);
  // The first tap does not end the step; it hands the word to the second character.
  EXPECT_TRUE(dialog->_rightContentRoot->activeSelf());
  EXPECT_EQ(dialog->_rightContentTMP->text, texts->GetDialogueContent(2));
  // No line is left, so this tap ends the dialogue. The characters walk out first, and the guide
  // finishes after that, which is why more frames are run here.
  ASSERT_TRUE(engine::ScriptedObjectInput::TapObject("NextDialogueButton"));
  engine::Application::RunFrames(20);
  EXPECT_EQ(graph->CurGuideNode(), nullptr);
  EXPECT_EQ(Dialog(), nullptr);
}

TEST_F(GuideDialogTest, ADialogueThatDoesNotCloseKeepsItsCharactersThroughTheNextStep) {
  // With _autoNext false the end of the dialogue leads on to the click step without sending the
  // characters away. One line means that one tap is enough.
  GuideDialog* dialog = Play(Graph(R"({"id": "talk", "kind": "GuideCharacterDialogueNode", "_autoNext": false,
      "_nextGuideNode": "tap", "_guideCharacterDatas": [{"_characterId": 0, "_isFaceRight": true, "_guideDialogueContentIndex": 1}]},)" +
                                       ClickStep("tap", "Button", 0, 3),
                                   "talk"));
  ASSERT_NE(dialog, nullptr);
  engine::Application::RunFrames(40);
  ASSERT_TRUE(engine::ScriptedObjectInput::TapObject("NextDialogueButton"));
  engine::Application::RunFrames(3);
  EXPECT_TRUE(dialog->_clickCloneUiRoot->activeSelf());
  // The dialogue root stays active next to the click step, and the character keeps standing while
  // his text box closes.
  EXPECT_TRUE(dialog->_characterDialogRoot->activeSelf());
  EXPECT_TRUE(dialog->_leftCharacterImage->sceneObject().activeSelf());
  EXPECT_FALSE(dialog->_leftContentRoot->activeSelf());
}

TEST_F(GuideDialogTest, ACommonDialogShowsTheTextsOfItsTypeAndGoesOnWithItsButton) {
  const auto texts = UIConfigService::Instance().UiLocalizationSettings();
  ASSERT_NE(texts, nullptr);
  // Type 13 is the boss fight notice, which decides the title, the text and the button label.
  GuideDialog* dialog = Play(Graph(R"({"id": "info", "kind": "GuideCommonDialogNode", "_commonDailogType": 13})", "info"));
  ASSERT_NE(dialog, nullptr);
  engine::Application::RunFrames(10);
  EXPECT_TRUE(dialog->_commonDialogRoot->activeSelf());
  EXPECT_EQ(dialog->_commonTitleTMP->text, texts->GetGuideCommonDialogTitle(GuideCommonDialogType::BossFightNotice));
  EXPECT_EQ(dialog->_commonIntroduceTMP->text, texts->GetGuideCommonDialogIntroduceText(GuideCommonDialogType::BossFightNotice));
  EXPECT_EQ(dialog->_commonButtonText->text, "Fight");
  EXPECT_GT(Shot("guide_common_dialog.png"), 0);
  ASSERT_TRUE(engine::ScriptedObjectInput::TapObject("NextButton"));
  engine::Application::RunFrames(2);
  // The step has no successor, so its button ends the guide.
  EXPECT_EQ(graph->CurGuideNode(), nullptr);
}

TEST_F(GuideDialogTest, AContentMoveWithoutTimePlacesTheObjectAndGoesOnAtOnce) {
  // The move step gives no time, so the target must jump to its place within the frames that Play
  // runs. The wait step after it keeps the guide alive; without it there would be no current node
  // left to check.
  GuideDialog* dialog = Play(Graph(R"({"id": "move", "kind": "GuideContentMoveNode", "_contentPath": "UIRoot/Target",
      "_moveTarget": [12, -34], "_nextGuideNode": "wait"}, {"id": "wait", "kind": "GuideWaitNode", "_waitTime": 5})", "move"));
  ASSERT_NE(dialog, nullptr);
  // The target started at (0, 300), so reading (12, -34) shows that the real panel was moved and
  // not a copy.
  const engine::Vector3 placed = engine::Transform::Of(*button->sceneObject().parent())->localPosition();
  EXPECT_FLOAT_EQ(placed.x, 12);
  EXPECT_FLOAT_EQ(placed.y, -34);
  EXPECT_EQ(graph->CurGuideNode()->GuideNodeType(), GuideNodeType::GuideWaitNode);
}

}  // namespace
}  // namespace game
