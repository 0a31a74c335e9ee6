/*
 * Builds the object tree of the dialog in which the player picks one of two saved progresses.
 * BuildTemplate lays out the root and its panel, then calls Choice for each save, so both buttons
 * share one layout and differ only in name, title and height.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/settings/SaveSelectionDialog.h"
#include "game/ui/UIButtonPro.h"
#include "game/ui/ViewBuilder.h"

namespace game {
namespace {


// The labels hang under the button's own object, so they follow it when y changes. Season, date
// and cost get no text here; only the title is fixed.
engine::Ref<SaveSelectionButton> Choice(engine::SceneObject& content, const char* name, const char* title, float y) {
  engine::Ref<UIButtonPro> button = ViewBuilder::Button(content, name, {0, y}, {760, 300}, ViewBuilder::ConfirmColor);
  engine::SceneObject& object = button->sceneObject();
  engine::Ref<SaveSelectionButton> choice = object.AddComponent<SaveSelectionButton>();
  choice->_button = button;
  ViewBuilder::Label(object, "Title", {0, 100}, {700, 70}, 48, engine::Color::white())->text = title;
  choice->_seasonText = ViewBuilder::Label(object, "Season", {0, 25}, {700, 60}, 42, engine::Color::white());
  choice->_dateText = ViewBuilder::Label(object, "Date", {0, -40}, {700, 60}, 36, engine::Color::white());
  choice->_costText = ViewBuilder::Label(object, "Cost", {0, -105}, {700, 60}, 40, engine::Color::white());
  return choice;
}

}  // namespace

void SaveSelectionDialog::BuildTemplate(engine::SceneObject& root) {
  ViewBuilder::DialogRoot(root);
  engine::Ref<SaveSelectionDialog> dialog = root.AddComponent<SaveSelectionDialog>();
  dialog->_dialogId = DialogId_SaveSelectionDialog;

  engine::Ref<engine::SceneObject> content = ViewBuilder::Child(root, "Content", {0, 0}, {880, 1000});
  content->AddComponent<engine::Image>()->color = ViewBuilder::PanelColor;
  ViewBuilder::Label(*content, "Title", {0, 420}, {800, 90}, 56, ViewBuilder::InkColor)->text = "Choose Your Progress";
  // The buttons are 300 high and 360 apart (130 to -230), which leaves a gap of 60 between them.
  dialog->_save1Button = Choice(*content, "Save1Button", "This Device", 130);
  dialog->_save2Button = Choice(*content, "Save2Button", "Server", -230);
}

}  // namespace game
