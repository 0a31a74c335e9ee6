#include "engine/ui/LinearLayoutGroup.h"

#include <algorithm>

#include "engine/ui/CopyMembers.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LinearLayoutGroup::CalculateLayout() {
  RectTransform* self = Self();
  if (!self) {
    return;
  }
  const std::vector<RectTransform*> children = LayoutChildren();
  const int main = vertical_ ? 1 : 0;
  const int cross = 1 - main;
  const Vector2 size = self->rect().size();
  const float mainSize = main == 0 ? size.x : size.y;
  const float crossSize = cross == 0 ? size.x : size.y;
  const float padMainStart = main == 0 ? paddingLeft : paddingTop;
  const float padMain = paddingLeft + paddingRight, padCross = paddingTop + paddingBottom;
  const float padMainTotal = main == 0 ? padMain : padCross;
  const float padCrossTotal = main == 0 ? padCross : padMain;
  const float padCrossStart = main == 0 ? paddingTop : paddingLeft;
  const bool controlMain = main == 0 ? childControlWidth : childControlHeight;
  const bool controlCross = main == 0 ? childControlHeight : childControlWidth;
  const bool expandMain = main == 0 ? childForceExpandWidth : childForceExpandHeight;
  const bool expandCross = main == 0 ? childForceExpandHeight : childForceExpandWidth;

  std::vector<float> mains, crosses;
  float total = padMainTotal + spacing * static_cast<float>(std::max<std::size_t>(1, children.size()) - 1);
  float widestCross = 0.0f;
  for (RectTransform* c : children) {
    const Vector2 own = c->rect().size();
    const float m = controlMain ? LayoutUtility::GetPreferredSize(*c, main) : (main == 0 ? own.x : own.y);
    const float x = controlCross ? LayoutUtility::GetPreferredSize(*c, cross) : (cross == 0 ? own.x : own.y);
    mains.push_back(m);
    crosses.push_back(x);
    total += m;
    widestCross = std::max(widestCross, x);
  }
  if (children.empty()) {
    total = padMainTotal;
  }
  preferred_ = main == 0 ? Vector2{total, widestCross + padCrossTotal} : Vector2{widestCross + padCrossTotal, total};

  const float room = mainSize - total;
  float extra = 0.0f;
  if (controlMain && expandMain && room > 0 && !children.empty()) {
    extra = room / static_cast<float>(children.size());
  }
  const float alignMain = main == 0 ? AlignX() : AlignY();
  const float alignCross = main == 0 ? AlignY() : AlignX();
  float at = padMainStart + (extra > 0 ? 0.0f : std::max(0.0f, room) * alignMain);
  const float innerCross = crossSize - padCrossTotal;
  for (std::size_t i = 0; i < children.size(); ++i) {
    const float m = mains[i] + extra;
    const float x = controlCross && expandCross ? innerCross : crosses[i];
    const float crossAt = padCrossStart + (innerCross - x) * alignCross;
    if (main == 0) {
      Place(*children[i], at, crossAt, m, x);
    } else {
      Place(*children[i], crossAt, at, x, m);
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
