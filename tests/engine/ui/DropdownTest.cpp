/*
 * Drives a drop-down with scripted taps over whole application frames, then looks at its state,
 * its caption, the drawn pixels and the indices reported to onValueChanged. The second test
 * replaces the option list in code and checks which choice survives. Taps depend on the pointer
 * input installed in SetUp, and TearDown clears the static input state again.
 */
#include "engine/ui/Dropdown.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/app/Application.h"
#include "engine/input/InputQueue.h"
#include "engine/input/ScriptedInput.h"
#include "engine/scene/SceneQueries.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// A 400 x 80 drop-down at (300, 1200) and an image below it that a list would cover.
class DropdownTest : public testing::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    InstallPointerInput();
    Ref<Image> box = AddImage("dropdown", canvasObject, 300, 1200, 400, 80, Color::white());
    Ref<SceneObject> captionObject = SceneObject::Create("caption", Ref<SceneObject>(&box->sceneObject()));
    RectTransform::Of(*captionObject)->Stretch();
    dropdown = box->sceneObject().AddComponent<Dropdown>();
    dropdown->captionText = captionObject->AddComponent<Text>();
    // Logging the indices lets a test tell a choice made by a tap from a change made in code,
    // which must leave chosen empty.
    dropdown->onValueChanged.Add([this](int index) { chosen.push_back(index); });
    AddImage("below", canvasObject, 300, 900, 400, 300, Color::red());
  }
  void TearDown() override {
    EventSystem::Reset();
    ScriptedInput::Clear();
    UiFixture::TearDown();
  }
  // The tap is queued and takes effect as frames run, so three frames pass before the caller looks
  // at the result.
  static void Tap(Vector2 at) {
    ScriptedInput::Tap(at);
    Application::RunFrames(3);
  }

  Ref<Dropdown> dropdown;
  std::vector<int> chosen;
};

TEST_F(DropdownTest, AClickOpensTheOptionsOverWhatIsBelowAndAClickOnOneChoosesIt) {
  dropdown->SetOptions({"all", "LoadOK", "Close"});
  EXPECT_EQ(dropdown->captionText->text, "all");
  Tap({500, 1240});
  ASSERT_TRUE(dropdown->isExpanded());
  // Rows of 60 hang from the bottom edge (1200): "Close" is the third, 1020 to 1080.
  const PixelImage shown = Draw();
  // The picture is a tenth of the canvas size with y down: column 50 is x 500 and row 87 lies just
  // below y 1050, inside the "Close" row and over the red image.
  EXPECT_EQ(shown.GetPixel(50, 87), Color::white()) << "the list covers the red image";
  // (1200 - 1050) / 60 = 2.5, which falls in the third row, index 2.
  Tap({500, 1050});
  EXPECT_FALSE(dropdown->isExpanded());
  EXPECT_EQ(dropdown->value(), 2);
  EXPECT_EQ(dropdown->captionText->text, "Close");
  EXPECT_EQ(chosen, std::vector<int>{2});
  Application::RunFrames(1);
  EXPECT_FALSE(FindObjectByName("DropdownList", true));

  // Open and closed again by the drop-down itself: nothing chosen.
  Tap({500, 1240});
  Tap({500, 1240});
  EXPECT_FALSE(dropdown->isExpanded());
  EXPECT_EQ(chosen, std::vector<int>{2});
}

TEST_F(DropdownTest, NewOptionsKeepTheChosenTextWhereItIsStillThere) {
  dropdown->SetOptions({"all", "admob"});
  dropdown->SetValueWithoutNotify(1);
  // The choice follows its text and not its index: "admob" moves from 1 to 2 and stays selected.
  dropdown->SetOptions({"all", "vungle", "admob"});
  EXPECT_EQ(dropdown->selectedText(), "admob");
  // With the chosen text gone, the selection falls back to the first option.
  dropdown->SetOptions({"all", "vungle"});
  EXPECT_EQ(dropdown->selectedText(), "all");
  // An index past the end gives 0, not the last valid index, 1.
  dropdown->SetValueWithoutNotify(5);
  EXPECT_EQ(dropdown->value(), 0);
  dropdown->SetOptions({});
  EXPECT_EQ(dropdown->selectedText(), "");
  Tap({500, 1240});
  EXPECT_FALSE(dropdown->isExpanded()) << "nothing to list";
  EXPECT_TRUE(chosen.empty());
}

}  // namespace
}  // namespace engine
