/*
 * Lays children out in two steps: it measures them along the main axis (the stacking direction)
 * and the cross axis, then places them one after another. Rows and columns share the code, with
 * each pair of settings picked once by the main axis index. Measuring can run the layout of nested
 * groups through LayoutUtility, so nothing is placed until every child has been measured.
 */
#include "engine/ui/LinearLayoutGroup.h"

#include <algorithm>

#include "engine/ui/CopyMembers.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LinearLayoutGroup::CalculateLayout() {
  const LayoutPass pass;  // the two asks per child share one layout of it
  const Ref<RectTransform> self(Self());
  if (!self) {
    return;
  }
  const int main = vertical_ ? 1 : 0;
  const int cross = 1 - main;
  const bool controlMain = main == 0 ? childControlWidth : childControlHeight;
  const bool controlCross = main == 0 ? childControlHeight : childControlWidth;
  const bool expandMain = main == 0 ? childForceExpandWidth : childForceExpandHeight;
  const bool expandCross = main == 0 ? childForceExpandHeight : childForceExpandWidth;

  // Asking a child's preferred size may run a nested group's layout, and that may destroy
  // objects: every child is looked at through its handle, and only the living are placed.
  struct Measured {
    Ref<RectTransform> rect;
    float main;
    float cross;
  };
  std::vector<Measured> measured;
  for (const Ref<RectTransform>& c : LayoutChildren()) {
    if (!c) {
      continue;
    }
    const Vector2 own = c->rect().size();
    // An uncontrolled child keeps the size it had before any nested layout ran, since own was read
    // first.
    const float m = controlMain ? LayoutUtility::GetPreferredSize(*c, main) : (main == 0 ? own.x : own.y);
    if (!c) {
      continue;
    }
    const float x = controlCross ? LayoutUtility::GetPreferredSize(*c, cross) : (cross == 0 ? own.x : own.y);
    measured.push_back({c, m, x});
  }
  std::erase_if(measured, [](const Measured& m) { return !m.rect; });
  // The group may have gone during the measuring too, so this comes before its members are read
  // again or preferred_ is written.
  if (!self) {
    return;
  }

  const Vector2 size = self->rect().size();
  const float mainSize = main == 0 ? size.x : size.y;
  const float crossSize = cross == 0 ? size.x : size.y;
  const float padMainStart = main == 0 ? paddingLeft : paddingTop;
  const float padMain = paddingLeft + paddingRight, padCross = paddingTop + paddingBottom;
  const float padMainTotal = main == 0 ? padMain : padCross;
  const float padCrossTotal = main == 0 ? padCross : padMain;
  const float padCrossStart = main == 0 ? paddingTop : paddingLeft;
  // n children have n - 1 gaps; raising the count to at least 1 keeps the unsigned subtraction
  // from wrapping when there are none.
  float total = padMainTotal + spacing * static_cast<float>(std::max<std::size_t>(1, measured.size()) - 1);
  float widestCross = 0.0f;
  for (const Measured& m : measured) {
    total += m.main;
    widestCross = std::max(widestCross, m.cross);
  }
  if (measured.empty()) {
    total = padMainTotal;
  }
  preferred_ = main == 0 ? Vector2{total, widestCross + padCrossTotal} : Vector2{widestCross + padCrossTotal, total};

  const float room = mainSize - total;
  float extra = 0.0f;
  // The share is added to each child's preferred size and does not even the sizes out: a room of
  // 90 over children of 50, 80 and 100 gives 80, 110 and 130.
  if (controlMain && expandMain && room > 0 && !measured.empty()) {
    extra = room / static_cast<float>(measured.size());
  }
  const float alignMain = main == 0 ? AlignX() : AlignY();
  const float alignCross = main == 0 ? AlignY() : AlignX();
  // Shared-out extra uses up the whole room, so alignment counts only without it. Content that
  // overflows starts at the padding, because a negative room is taken as 0.
  float at = padMainStart + (extra > 0 ? 0.0f : std::max(0.0f, room) * alignMain);
  const float innerCross = crossSize - padCrossTotal;
  for (const Measured& c : measured) {
    const float m = c.main + extra;
    const float x = controlCross && expandCross ? innerCross : c.cross;
    // Not clamped, unlike the main axis: a centred child of 120 in an inner size of 100 starts 10
    // before the padding and sticks out equally on both sides.
    const float crossAt = padCrossStart + (innerCross - x) * alignCross;
    if (main == 0) {
      Place(*c.rect, at, crossAt, m, x);
    } else {
      Place(*c.rect, crossAt, at, x, m);
    }
    at += m + spacing;
  }
}

void LinearLayoutGroup::CopyStateFrom(const Component& original) {
  LayoutGroup::CopyStateFrom(original);
  CopyMembers(*this, original, &LinearLayoutGroup::spacing, &LinearLayoutGroup::childControlWidth,
              &LinearLayoutGroup::childControlHeight, &LinearLayoutGroup::childForceExpandWidth,
              &LinearLayoutGroup::childForceExpandHeight);
}

}  // namespace engine
