/*
 * Fills one history row with a command's reply and lets its button run the command again. Init
 * stores the line and sizes the row to the reply; a tap later sends the stored line straight to
 * GMMoudle, without passing through the dialog.
 */
#include "game/debug/GMCommandItem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "game/debug/GMMoudle.h"
#include "game/ui/ViewBuilder.h"

namespace game::GMCommand {
namespace {

constexpr float RowWidth = 940;
constexpr float MinRowHeight = 110;
constexpr float TextWidth = 760;
constexpr float RowPadding = 20;
constexpr engine::Color RowColor{0.2f, 0.22f, 0.26f, 1.0f};
constexpr engine::Color ReplyColor{0.75f, 1.0f, 0.75f, 1.0f};

}  // namespace

void GMCommandItem::Init(const std::string& commandInput, const std::string& commandResult) {
  _commandInput = commandInput;
  if (text) {
    text->text = commandResult;
    // Measured after the text is set, since the height depends on it. A reply 60 high keeps the
    // minimum row of 110, and one 200 high gives a row of 220 with 200 for the text.
    const float height = std::max(MinRowHeight, text->preferredHeight() + RowPadding);
    engine::RectTransform::Of(text->sceneObject())->sizeDelta.y = height - RowPadding;
    engine::RectTransform::Of(sceneObject())->sizeDelta.y = height;
  }
  if (ConfirmBtn) {
    // Lets Init run again on the same row without a tap running the command twice.
    ConfirmBtn->onClick.Clear();
    ConfirmBtn->onClick.Add([this] {
      engine::Log::Info("[GMCommand] again: " + _commandInput);
      const std::string reply = GMMoudle::Instance().Call(_commandInput);
      engine::Log::Info("GMCommand: " + reply);
    });
  }
}

void GMCommandItem::BuildTemplate(engine::SceneObject& root) {
  engine::RectTransform::Of(root)->sizeDelta = {RowWidth, MinRowHeight};
  root.AddComponent<engine::Image>()->color = RowColor;
  engine::Ref<GMCommandItem> item = root.AddComponent<GMCommandItem>();
  // Left-aligned against the row's left edge.
  item->text = ViewBuilder::Label(root, "Text", {(TextWidth - RowWidth) / 2 + RowPadding, 0},
                                  {TextWidth, MinRowHeight - RowPadding}, 26, ReplyColor);
  item->text->alignment = engine::TextAnchor::MiddleLeft;
  item->text->richText = false;
  // The text spans x -450 to 310 and the button 320 to 460, so widening either one makes them
  // overlap.
  item->ConfirmBtn =
      ViewBuilder::TextButton(root, "ConfirmBtn", {RowWidth / 2 - 80, 0}, {140, 80}, ViewBuilder::ConfirmColor, "Again");
}

}  // namespace game::GMCommand
