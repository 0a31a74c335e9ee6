/*
 * Shows a long list with few row objects by working out which indexes the viewport covers and
 * moving objects between active_ and free_ to match. SetItemCount, ScrollToIndex and the late
 * update all end in Refresh, which returns early unless the window moved or dirty_ is set. Place
 * then positions a row and hands it to bindRow.
 */
#include "engine/ui/RecycledListView.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CopyMembers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

namespace engine {

RectTransform* RecycledListView::Content() const { return scrollView ? scrollView->content.Get() : nullptr; }

float RecycledListView::ViewHeight() const { return scrollView ? scrollView->ViewBounds().height : 0.0f; }

void RecycledListView::SetItemCount(int count) {
  itemCount_ = std::max(count, 0);
  if (RectTransform* content = Content()) {
    content->sizeDelta.y = rowHeight * static_cast<float>(itemCount_);
  }
  dirty_ = true;
  Refresh();
}

void RecycledListView::ScrollToIndex(int index) {
  RectTransform* content = Content();
  if (!content) {
    return;
  }
  const float furthest = std::max(0.0f, content->sizeDelta.y - ViewHeight());
  // With 50 rows of 100 in a view of 600 the furthest offset is 4400, so index 48 stops there
  // instead of at 4800.
  content->anchoredPosition.y = std::clamp(rowHeight * static_cast<float>(index), 0.0f, furthest);
  Refresh();
}

void RecycledListView::Refresh() {
  RectTransform* content = Content();
  if (!content || rowHeight <= 0.0f || !createRow) {
    return;
  }
  const float offset = std::max(0.0f, content->anchoredPosition.y);
  // An offset of 250 with rows of 100, a view of 600 and a margin of 2 gives rows 0 to 10:
  // floor(2.5) - 2 and floor(8.5) + 2.
  const int first = std::max(0, static_cast<int>(std::floor(offset / rowHeight)) - margin);
  const int last = std::min(itemCount_ - 1, static_cast<int>(std::floor((offset + ViewHeight()) / rowHeight)) + margin);
  if (!dirty_ && first == first_ && last == last_) {
    return;
  }
  const bool rebindAll = dirty_;
  dirty_ = false;
  first_ = first;
  last_ = last;
  // Rows that left the window go back to the pool, unless the whole list is bound again.
  std::vector<bool> covered(static_cast<std::size_t>(std::max(0, last - first + 1)), false);
  std::erase_if(active_, [&](Row& row) {
    // A row destroyed from outside is dropped without marking its index covered, so the loop below
    // fills the gap.
    if (!row.object) {
      return true;
    }
    if (row.index < first || row.index > last) {
      row.object->SetActive(false);
      free_.push_back(row.object);
      return true;
    }
    covered[static_cast<std::size_t>(row.index - first)] = true;
    if (rebindAll) {
      Place(row, row.index);
    }
    return false;
  });
  // An empty list has last at -1, so nothing is bound here and the rows it had are already in the
  // pool.
  for (int index = first; index <= last; ++index) {
    if (covered[static_cast<std::size_t>(index - first)]) {
      continue;
    }
    Row row;
    // Pooled objects may have been destroyed while they waited, so dead handles are discarded
    // until a living one turns up.
    while (!free_.empty() && !row.object) {
      row.object = free_.back();
      free_.pop_back();
    }
    if (!row.object) {
      row.object = createRow(content->sceneObject());
      if (!row.object) {
        return;
      }
      ++created_;
    }
    row.object->SetActive(true);
    Place(row, index);
    active_.push_back(row);
  }
}

void RecycledListView::Place(Row& row, int index) {
  row.index = index;
  Ref<RectTransform> rect = RectTransform::Of(*row.object);
  rect->anchorMin = {0.5f, 1.0f};
  rect->anchorMax = {0.5f, 1.0f};
  rect->pivot = {0.5f, 1.0f};
  // y points up, so rows run downwards from the content's top edge: index 3 at a height of 100
  // sits at -300.
  rect->anchoredPosition = {0.0f, -rowHeight * static_cast<float>(index)};
  if (bindRow) {
    bindRow(*row.object, index);
  }
}

void RecycledListView::CopyStateFrom(const Component& original) {
  // The rows, the pool and the item count are not copied: a copy has to get its own SetItemCount.
  CopyMembers(*this, original, &RecycledListView::scrollView, &RecycledListView::rowHeight, &RecycledListView::margin,
              &RecycledListView::createRow, &RecycledListView::bindRow);
}

void RecycledListView::MapReferences(const CloneMap& copies) { scrollView = copies.Map(scrollView); }

}  // namespace engine
