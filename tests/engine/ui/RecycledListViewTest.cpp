/*
 * Checks that a list of many items keeps row objects only around the visible window and rebinds
 * them as it scrolls. The list asks createRow for an object and bindRow to fill it for an index;
 * the fixture's bindRow records that index and counts the call. Shown then compares the active
 * rows with the record, so a row that moved without being rebound is caught. Both callbacks are
 * set before a test calls SetItemCount.
 */
#include "engine/ui/RecycledListView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "UiFixture.h"
#include "engine/app/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

using namespace engine;

namespace {

// A 400 tall view over rows 100 tall: four visible, two more kept on each side.
class RecycledListViewTest : public engine::testing::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    Ref<SceneObject> view = SceneObject::Create("view", canvasObject);
    RectTransform::Of(*view)->sizeDelta = {400, 400};
    view->AddComponent<RectMask>();
    Ref<SceneObject> c = SceneObject::Create("content", view);
    Ref<RectTransform> content = RectTransform::Of(*c);
    // Hanging the content by its top makes anchoredPosition.y the distance scrolled, 0 at the top.
    content->anchorMin = content->anchorMax = content->pivot = {0.5f, 1.0f};
    content->sizeDelta = {400, 0};
    content->anchoredPosition = {0, 0};
    Ref<ScrollView> scroll = view->AddComponent<ScrollView>();
    scroll->content = content;
    scroll->horizontal = false;
    list = view->AddComponent<RecycledListView>();
    list->scrollView = scroll;
    list->rowHeight = 100;
    list->createRow = [](SceneObject& parent) {
      Ref<SceneObject> row = SceneObject::Create("row", Ref<SceneObject>(&parent));
      RectTransform::Of(*row)->sizeDelta = {400, 100};
      return row;
    };
    // Keyed by row object, so a reused row overwrites the index it had before.
    list->bindRow = [this](SceneObject& row, int index) { boundTo[&row] = index; ++binds; };
  }
  std::set<int> Shown() const {
    std::set<int> shown;
    for (const auto& row : list->ActiveRows()) {
      shown.insert(row.index);
      // The at() call throws for a row that was never bound.
      EXPECT_EQ(boundTo.at(row.object.Get()), row.index);
      EXPECT_FLOAT_EQ(RectTransform::Of(*row.object)->anchoredPosition.y, -100.0f * static_cast<float>(row.index));
    }
    return shown;
  }
  static std::set<int> Range(int first, int last) {
    std::set<int> range;
    for (int i = first; i <= last; ++i) {
      range.insert(i);
    }
    return range;
  }

  Ref<RecycledListView> list;
  std::map<SceneObject*, int> boundTo;
  int binds = 0;
};

TEST_F(RecycledListViewTest, ALongListKeepsRowsOnlyForTheWindowAndReusesThemAsItScrolls) {
  list->SetItemCount(1000);
  EXPECT_FLOAT_EQ(list->scrollView->content->sizeDelta.y, 100000.0f);
  // The window at offset 0 touches rows 0 to 4, counting the one at its lower edge, and two more
  // follow; none exist above.
  EXPECT_EQ(Shown(), Range(0, 6));
  const int created = list->RowsCreated();
  EXPECT_EQ(created, 7);

  // To the middle: rows are reused, none made.
  list->ScrollToIndex(500);
  // Away from the top there are also two rows above: 500 - 2 to 504 + 2 is nine rows, so two join
  // the seven made before.
  EXPECT_EQ(Shown(), Range(498, 506));
  EXPECT_EQ(list->RowsCreated(), 9);
  list->ScrollToIndex(700);
  Application::RunFrames(1);
  EXPECT_EQ(Shown(), Range(698, 706));
  EXPECT_EQ(list->RowsCreated(), 9);

  // A frame without scrolling binds nothing.
  const int before = binds;
  Application::RunFrames(2);
  EXPECT_EQ(binds, before);

  // The last rows: the content stops at its end.
  list->ScrollToIndex(5000);
  EXPECT_FLOAT_EQ(list->scrollView->content->anchoredPosition.y, 100000.0f - 400.0f);
  EXPECT_EQ(Shown(), Range(994, 999));
}

TEST_F(RecycledListViewTest, NewDataRebindsTheVisibleRowsAndAnEmptyListShowsNone) {
  struct Case {
    int count;
    std::set<int> shown;
  };
  // The order matters: the list grows, empties and fills again on the same rows. Each change binds
  // every shown row exactly once, even at an index it already had.
  const Case cases[] = {{3, Range(0, 2)}, {50, Range(0, 6)}, {0, {}}, {1, Range(0, 0)}};
  for (const Case& c : cases) {
    const int before = binds;
    list->SetItemCount(c.count);
    EXPECT_EQ(Shown(), c.shown) << c.count;
    EXPECT_EQ(binds - before, static_cast<int>(c.shown.size())) << c.count;
    // Rows dropped by a shorter list are kept for later, so the total never passes the largest
    // window at the top.
    EXPECT_LE(list->RowsCreated(), 7);
  }
}

}  // namespace
