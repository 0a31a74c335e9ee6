#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class SceneObject;
class Text;

// A drop-down list: its caption shows the chosen option; a click opens the options in a list
// under it, drawn over the rest of its canvas, and a click on one chooses it and closes the list
// (a click on the drop-down again closes it unchanged). The object needs a rectangle and a
// graphic to be hit.
class Dropdown : public Component, public IPointerClickHandler {
 public:
  Ref<Text> captionText;
  float itemHeight = 60.0f;
  float itemFontSize = 30.0f;
  Color itemColor{1.0f, 1.0f, 1.0f, 1.0f};
  Color itemTextColor{0.1f, 0.1f, 0.1f, 1.0f};
  Event<int> onValueChanged;  // a click chose an option, with its index

  const std::vector<std::string>& options() const { return options_; }
  // The chosen option stays when still there, else the first is chosen; no event.
  void SetOptions(std::vector<std::string> options);
  int value() const { return value_; }
  // No event; an index outside the options is ignored.
  void SetValueWithoutNotify(int index);
  // The chosen option's text; empty without options.
  std::string selectedText() const;
  bool isExpanded() const { return static_cast<bool>(list_); }
  void Show();
  void Hide();

  void OnPointerClick(PointerEventData& data) override;
  void CopyStateFrom(const Component& original) override;
  void MapReferences(const CloneMap& copies) override;

  // A list row's click.
  void Choose(int index);

 protected:
  void OnDisable() override { Hide(); }
  void OnDestroy() override { Hide(); }

 private:
  void ShowCaption();

  std::vector<std::string> options_;
  int value_ = 0;
  Ref<SceneObject> list_;
};

}  // namespace engine
