/*
 * Checks the dialog table in two ways: the raw rows against the id enum, then the installed table
 * through the path lookup and the template registry. The second group installs into an emptied
 * registry and builds each dialog that has a builder, to see that it reports the id of its row.
 */
#include "game/app/DialogTable.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/EngineFixture.h"
#include "engine/scene/ObjectLifetime.h"
#include "engine/templates/Templates.h"
#include "game/ui/DialogBase.h"
#include "game/ui/UIResourceDefine.h"

using namespace game;

namespace {

// There is no dialog 5.
constexpr DialogID UnusedId = static_cast<DialogID>(5);

TEST(DialogTable, EveryDialogIdHasOneRowInIdOrderWithItsTemplatePath) {
  const auto rows = DialogTable::Rows();
  std::size_t row = 0;
  // Ids and rows advance together, and row stays put on the unused id. Dialog 6 therefore belongs
  // in the row right after dialog 4.
  for (int id = DialogID_Invaild + 1; id < DialogID_MAX; ++id) {
    if (id == UnusedId) {
      continue;
    }
    // Must be an ASSERT: going on with too few rows would index past the end.
    ASSERT_LT(row, rows.size()) << "dialog " << id << " has no row";
    EXPECT_EQ(rows[row].id, id) << "dialog " << id << " has no row in its place";
    EXPECT_TRUE(rows[row].path.starts_with("Prefabs/Dialogs/")) << rows[row].path;
    ++row;
  }
  EXPECT_EQ(row, rows.size()) << "rows for ids that do not exist";
}

class DialogTableInstalled : public engine::testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::Templates::ResetForTests();
    DialogTable::Install();
  }
  void TearDown() override {
    // The registry outlives the test, so it is emptied here to keep these templates from the tests
    // that follow.
    engine::Templates::ResetForTests();
    EngineFixture::TearDown();
  }
};

TEST_F(DialogTableInstalled, PathsByIdWithNoneOutsideTheTable) {
  // Several ids are spelled differently from their template, such as Confirm against Claim, so a
  // path cannot be derived from the id's name.
  EXPECT_EQ(UIResourceDefine::GetDialogPath(DialogID_ToastDialog), "Prefabs/Dialogs/ToastDialog");
  EXPECT_EQ(UIResourceDefine::GetDialogPath(DialogId_ColaConfirmDialog), "Prefabs/Dialogs/ColaClaimDialog");
  EXPECT_EQ(UIResourceDefine::GetDialogPath(DialogId_FriendleaderDialog), "Prefabs/Dialogs/FriendboardDialog");
  EXPECT_EQ(UIResourceDefine::GetDialogPath(DialogID_NewBusinssDialog), "Prefabs/Dialogs/NewBusinessDialog");
  EXPECT_EQ(UIResourceDefine::GetDialogPath(DialogID_NewGoal), "Prefabs/Dialogs/NewGoalDialog");
  for (DialogID outside : {DialogID_Invaild, DialogID_MAX, UnusedId}) {
    EXPECT_TRUE(UIResourceDefine::GetDialogPath(outside).empty()) << outside;
  }
}

TEST_F(DialogTableInstalled, EveryBuilderMakesADialogOfItsRowsId) {
  int built = 0;
  for (const DialogRow& row : DialogTable::Rows()) {
    // A row without a builder still has a path but registers no template to instantiate.
    if (row.build == nullptr) {
      continue;  // its view is not built yet
    }
    ++built;
    ASSERT_TRUE(engine::Templates::IsRegistered(row.path)) << row.path;
    engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(row.path);
    ASSERT_TRUE(object) << row.path;
    engine::Ref<DialogBase> dialog = object->GetComponent<DialogBase>();
    ASSERT_TRUE(dialog) << row.path << " builds no dialog";
    EXPECT_EQ(dialog->DialogId(), row.id) << row.path;
    engine::DestroyNow(object);
  }
  // Without this the test would pass even if every row had been skipped.
  EXPECT_GT(built, 0);
}

}  // namespace
