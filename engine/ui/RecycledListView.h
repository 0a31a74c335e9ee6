#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class RectTransform;
class SceneObject;
class ScrollView;

// A vertical list of many equal rows inside a scroll view that keeps row objects only for the
// visible part plus a margin, and reuses them as the list scrolls: a row that leaves the window
// is bound again to a row coming in. The scroll view's content hangs from the viewport's top.
class RecycledListView : public Component {
 public:
  // Makes one row object under the content; it is positioned and bound by the list.
  using CreateRow = std::function<Ref<SceneObject>(SceneObject& content)>;
  // Draws the data element of the index into the row.
  using BindRow = std::function<void(SceneObject& row, int index)>;

  struct Row {
    Ref<SceneObject> object;
    int index = -1;
  };

  Ref<ScrollView> scrollView;
  float rowHeight = 100.0f;
  // Rows kept beyond each edge of the viewport.
  int margin = 2;
  CreateRow createRow;
  BindRow bindRow;

  // A new data length: the content takes its height and every visible row is bound again.
  void SetItemCount(int count);
  int ItemCount() const { return itemCount_; }
  // Binds the visible rows now (the list also does it at the end of each frame).
  void Refresh();
  // Scrolls so that the row of the index sits at the viewport's top, as far as the content allows.
  void ScrollToIndex(int index);
  // The rows bound now, in no particular order.
  const std::vector<Row>& ActiveRows() const { return active_; }
  // Row objects made so far.
  int RowsCreated() const { return created_; }

  void CopyStateFrom(const Component& original) override;
  void MapReferences(const CloneMap& copies) override;

 protected:
  void OnLateUpdate() override { Refresh(); }

 private:
  RectTransform* Content() const;
  float ViewHeight() const;
  // Positions the row for the index and binds it.
  void Place(Row& row, int index);

  int itemCount_ = 0;
  int created_ = 0;
  // The window bound last; a refresh that finds it unchanged does nothing.
  int first_ = 0;
  int last_ = -1;
  bool dirty_ = true;
  std::vector<Row> active_;
  std::vector<Ref<SceneObject>> free_;
};

}  // namespace engine
