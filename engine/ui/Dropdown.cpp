/*
 * Keeps a list of options with one chosen, and builds the open list as child objects on each Show.
 * A click on a row reaches its DropdownItem, which calls Choose on the owner; that closes the
 * list, stores the index, updates the caption and then raises the event. The list_ reference
 * doubles as the open state, so Show does nothing while it is set and Hide nothing while it is
 * empty.
 */
#include "engine/ui/Dropdown.h"

#include <utility>

#include "engine/scene/CloneMap.h"
#include "engine/scene/ObjectLifetime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CopyMembers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// One option row of an open list: its click chooses the option.
class DropdownItem : public Component, public IPointerClickHandler {
 public:
  DropdownItem(Ref<Dropdown> owner, int index) : owner_(std::move(owner)), index_(index) {}
  void OnPointerClick(PointerEventData&) override {
    // The row refers to its owner by reference and checks it first, as the drop-down may be gone
    // by the time of the click.
    if (owner_) {
      owner_->Choose(index_);
    }
  }

 private:
  Ref<Dropdown> owner_;
  int index_;
};

// The list draws above everything else of the drop-down's canvas.
constexpr int ListSortingOffset = 100;

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> options) {
  // Read before the options are replaced, because value_ only has meaning as an index into the old
  // ones.
  const std::string chosen = selectedText();
  options_ = std::move(options);
  value_ = 0;
  for (std::size_t i = 0; i < options_.size(); ++i) {
    // Matched by text, so a choice survives reordering: with B chosen, going from A, B to B, C
    // moves the index from 1 to 0.
    if (options_[i] == chosen) {
      value_ = static_cast<int>(i);
    }
  }
  // The rows of an open list carry the old texts and indices, so it is closed.
  Hide();
  ShowCaption();
}

void Dropdown::SetValueWithoutNotify(int index) {
  if (index >= 0 && index < static_cast<int>(options_.size())) {
    value_ = index;
    ShowCaption();
  }
}

std::string Dropdown::selectedText() const {
  // The range check also covers an empty list, where value_ is 0 but there is no option 0.
  return value_ >= 0 && value_ < static_cast<int>(options_.size()) ? options_[value_] : std::string();
}

void Dropdown::ShowCaption() {
  if (captionText) {
    captionText->text = selectedText();
  }
}

void Dropdown::Show() {
  if (list_ || options_.empty()) {
    return;
  }
  Ref<RectTransform> own = RectTransform::Of(sceneObject());
  const float width = own ? own->sizeDelta.x : 0.0f;
  list_ = SceneObject::Create("DropdownList", Ref<SceneObject>(&sceneObject()));
  Ref<RectTransform> listRect = RectTransform::Of(*list_);
  // Hangs from the drop-down's bottom edge.
  listRect->anchorMin = listRect->anchorMax = {0.5f, 0.0f};
  // Pivot at the top edge, so the list grows downward from the anchor as options are added.
  listRect->pivot = {0.5f, 1.0f};
  listRect->sizeDelta = {width, itemHeight * static_cast<float>(options_.size())};
  Ref<Canvas> canvas = list_->AddComponent<Canvas>();
  // Without this a nested canvas sorts with its parent, and the order set below would not lift the
  // list.
  canvas->overrideSorting = true;
  // Starts at the drop-down itself and stops at the nearest canvas; if that one has order 10, the
  // list gets 110.
  for (Ref<SceneObject> above(&sceneObject()); above; above = above->parent()) {
    if (Ref<Canvas> parent = above->GetComponent<Canvas>()) {
      canvas->sortingLayerName = parent->sortingLayerName;
      canvas->sortingOrder = parent->sortingOrder + ListSortingOffset;
      break;
    }
  }
  for (std::size_t i = 0; i < options_.size(); ++i) {
    Ref<SceneObject> row = SceneObject::Create("Item " + options_[i], list_);
    Ref<RectTransform> rowRect = RectTransform::Of(*row);
    rowRect->anchorMin = rowRect->anchorMax = rowRect->pivot = {0.5f, 1.0f};
    // Rows hang from the list's top edge: with an item height of 60, row 2 sits at -120. Each is 2
    // units shorter than its slot, which leaves a gap between rows.
    rowRect->anchoredPosition = {0.0f, -itemHeight * static_cast<float>(i)};
    rowRect->sizeDelta = {width, itemHeight - 2.0f};
    row->AddComponent<Image>()->color = itemColor;
    // The event system takes the first click handler going up from the hit object, so a click here
    // stops at the row and does not also toggle the drop-down above it.
    row->AddComponent<DropdownItem>(Ref<Dropdown>(this), static_cast<int>(i));
    Ref<SceneObject> label = SceneObject::Create("Text", row);
    RectTransform::Of(*label)->Stretch(12.0f, 0.0f, 12.0f, 0.0f);
    Ref<Text> text = label->AddComponent<Text>();
    text->text = options_[i];
    text->fontSize = itemFontSize;
    text->color = itemTextColor;
    text->alignment = TextAnchor::MiddleLeft;
    // Option texts are shown as written, with no markup read from them.
    text->richText = false;
  }
}

void Dropdown::Hide() {
  if (list_) {
    // list_ is emptied before Destroy is called, so the drop-down already counts as closed if
    // anything asks during it.
    Destroy(std::exchange(list_, {}));
  }
}

void Dropdown::OnPointerClick(PointerEventData&) {
  if (isExpanded()) {
    Hide();
  } else {
    Show();
  }
}

void Dropdown::Choose(int index) {
  // Closes first, so the list goes away even when the index turns out to be out of range.
  Hide();
  if (index < 0 || index >= static_cast<int>(options_.size())) {
    return;
  }
  value_ = index;
  ShowCaption();
  // Comes last, so handlers that read value() or the caption see the new choice. Choosing the
  // current option again raises it too.
  onValueChanged(index);
}

void Dropdown::CopyStateFrom(const Component& original) {
  // The open list is left out, so a copy does not share the original's rows.
  CopyMembers(*this, original, &Dropdown::captionText, &Dropdown::itemHeight, &Dropdown::itemFontSize, &Dropdown::itemColor,
              &Dropdown::itemTextColor, &Dropdown::options_, &Dropdown::value_);
}

void Dropdown::MapReferences(const CloneMap& copies) { captionText = copies.Map(captionText); }

}  // namespace engine
