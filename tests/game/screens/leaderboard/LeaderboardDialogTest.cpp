/*
 * Checks the two board dialogs, from the sums behind list height and row style up to whole dialogs
 * that are opened, drawn and clicked. The dialogs are the real classes with only their data source
 * and event check overridden: OverScripted leads them to the ScriptedBoard owned by the fixture. A
 * test fills in the rows and the answer first and then opens the dialog, since opening it triggers
 * the fetch. The scripted board answers within the call, so the resulting state can be read
 * without waiting for a network.
 */
#include "game/screens/leaderboard/LeaderboardDialog.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/StringFormat.h"
#include "engine/render/Texture.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/RecycledListView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/EconomyContext.h"
#include "game/online/account/SnsAccountService.h"
#include "game/player/PrefsHelper.h"
#include "game/player/UserData.h"
#include "game/screens/leaderboard/FriendboardBonusDialog.h"
#include "game/screens/leaderboard/FriendboardDialog.h"
#include "game/screens/leaderboard/LeaderboardItem.h"
#include "game/services/cachetexture/CacheTextureService.h"
#include "game/services/event/ILeaderBoard.h"
#include "game/ui/UIButtonPro.h"
#include "game/ui/UIResourceDefine.h"
#include "game/ui/ViewBuilder.h"
#include "tests/game/screens/DialogShotFixture.h"

namespace game {
namespace {

// The name follows from the rank, and sns_id stays empty, so a row has no picture id unless a test
// sets one. Both score parts are text, which lets a test pass a score that is not a number.
LeaderBoardTopListInfo Row(int rank, std::string userId, std::string number, std::string unit = "0") {
  LeaderBoardTopListInfo row;
  row.rank = rank;
  row.user_id = userId;
  row.user_name = engine::Format("Player {0}", rank);
  row.score_number_part = std::move(number);
  row.score_unit_part = std::move(unit);
  return row;
}

TEST(LeaderboardLayout, TheListFillsTheScreenLessTheBoardsMargin) {
  // At a width of 1080 the scale is 1, so the height stays 1920 and the list gets 1920 - 474.6 =
  // 1445.4.
  EXPECT_FLOAT_EQ(BoardDialog::ListHeight(1080, 1920, LeaderboardDialog::ListMarginHeight), 1920 - 474.6f);
  // The friends board keeps a larger margin: 1920 - 1338 = 582.
  EXPECT_FLOAT_EQ(BoardDialog::ListHeight(1080, 1920, FriendboardDialog::ListMarginHeight), 1338);
  // ⌊2400 x 1080 / 1000⌋ = 2592.
  EXPECT_FLOAT_EQ(BoardDialog::ListHeight(1000, 2400, 582), 2592 - 582);
  // A width of 0 cannot be scaled; the result is 0 and not a division by zero.
  EXPECT_FLOAT_EQ(BoardDialog::ListHeight(0, 1920, 582), 0);
}

TEST(LeaderboardRowStyle, TheFirstPlaceWinsOverThePlayersOwnRow) {
  struct Case {
    int rank;
    const char* userId;
    LeaderboardItem::Style style;
  };
  // Rank 1 is paired with both ids to show that the rank decides before the id is looked at. Only
  // from the lower rank does the player's own id make a difference.
  const Case cases[] = {{1, "me", LeaderboardItem::Style::TopOne},
                        {1, "other", LeaderboardItem::Style::TopOne},
                        {4, "me", LeaderboardItem::Style::Self},
                        {4, "other", LeaderboardItem::Style::Other}};
  for (const Case& c : cases) {
    EXPECT_EQ(LeaderboardItem::StyleOf(Row(c.rank, c.userId, "1"), "me"), c.style) << c.rank << c.userId;
  }
  // Two empty ids are equal but mean no known player, so they must not mark the row as the
  // player's own.
  EXPECT_EQ(LeaderboardItem::StyleOf(Row(4, "", "1"), ""), LeaderboardItem::Style::Other);
}

// A board that answers as the test says: the score update at once, the fetch with the rows,
// a failure, or not at all.
class ScriptedBoard : public ILeaderBoard {
 public:
  // Hold calls neither callback, which keeps a dialog in its loading state for as long as the test
  // likes.
  enum class Answer { Rows, Fail, Hold };
  void RefreshGeneralUsersLeaderBoard(RequestSuccess<LeaderBoardAPIOutput> onSuccess, RequestFail onFail) override {
    ++fetches;
    if (answer == Answer::Hold) {
      return;
    }
    if (answer == Answer::Fail) {
      onFail(NetworkError{ErrorState::Error, 500, "down"});
      return;
    }
    // The cache is replaced before the callback runs, so a dialog that reads the cache from inside
    // it finds the new rows. A failure returns earlier and leaves the former cache alone.
    cached.emplace().top_list = rows;
    onSuccess(*cached);
  }
  // Reports success without any output and is not counted in fetches, so that number stands for
  // list requests alone.
  void UpdateUserScore(RequestSuccess<std::optional<EventUpdateScoreAPIOutput>> onSuccess, RequestFail) override {
    onSuccess(std::nullopt);
  }
  // Shares rows, answer and fetches with the general board, so a test sets up and counts either
  // board in the same way.
  void RefreshFacebookFriendsLeaderBoard(RequestSuccess<FacebookLeaderBoardAPIOutput> onSuccess, RequestFail onFail) override {
    ++fetches;
    if (answer == Answer::Fail) {
      onFail(NetworkError{ErrorState::Error, 500, "down"});
      return;
    }
    friends.emplace().friends_list = rows;
    onSuccess(*friends);
  }
  const std::optional<LeaderBoardAPIOutput>& CachedLeaderBoardAPIOutput() const override { return cached; }
  const std::optional<FacebookLeaderBoardAPIOutput>& CachedFacebookLeaderBoardAPIOutput() const override { return friends; }

  Answer answer = Answer::Rows;
  std::vector<LeaderBoardTopListInfo> rows;
  std::optional<LeaderBoardAPIOutput> cached;
  std::optional<FacebookLeaderBoardAPIOutput> friends;
  int fetches = 0;
};

// The templates create the dialogs themselves and leave no way to pass in a board, so the
// fixture's board is reached through this pointer. SetUp must set it before a dialog opens, and it
// is valid only until TearDown.
ScriptedBoard* scripted = nullptr;
bool eventRunning = true;

// The boards as they are, over the scripted board.
template <class Board>
class OverScripted : public Board {
 protected:
  ILeaderBoard& LeaderBoard() const override { return *scripted; }
  bool EventRunning() const override { return eventRunning; }
};

class LeaderboardDialogTest : public testing::DialogShotFixture {
 protected:
  // The user id "me" is what makes a row with that id the player's own. The prefs file is removed
  // before the store opens it, so nothing carries over from an earlier run.
  void SetUp() override {
    DialogShotFixture::SetUp();
    scripted = &board;
    eventRunning = true;
    EconomyContext::Current().userData = &user;
    UserData::Services().userId = [] { return std::string("me"); };
    std::filesystem::remove(prefsFile);
    prefs = std::make_unique<engine::KeyValueStore>(prefsFile);
    PrefsHelper::Instance().SetStore(prefs.get());
    engine::Templates::Register(std::string(UIResourceDefine::GetDialogPath(DialogId_LeaderboardDialog)), [](engine::SceneObject& root) {
      auto dialog = ViewBuilder::Dialog<OverScripted<LeaderboardDialog>>(root, DialogId_LeaderboardDialog);
      BoardDialog::BuildBoard(root, *dialog, "LEADERBOARD", false);
    });
  }
  // PrefsHelper lets go of the store before the store is destroyed, and the file goes last. The
  // services and the economy context are shared beyond one test and point to the fixture's user,
  // so they are set back to their defaults.
  void TearDown() override {
    PrefsHelper::Instance().SetStore(nullptr);
    prefs.reset();
    std::filesystem::remove(prefsFile);
    UserData::Services() = {};
    EconomyContext::Current() = EconomyContext{};
    scripted = nullptr;
    DialogShotFixture::TearDown();
  }
  LeaderboardDialog* OpenBoard() { return Open<LeaderboardDialog>(DialogId_LeaderboardDialog); }
  // A reference that is not set counts as not shown, and so does an object that is active itself
  // but sits under a hidden parent.
  static bool Shown(const engine::Ref<engine::SceneObject>& object) { return object && object->activeInHierarchy(); }
  template <class Part>
  static bool Shown(const engine::Ref<Part>& part) {
    return part && part->sceneObject().activeInHierarchy();
  }

  ScriptedBoard board;
  UserData user;
  std::filesystem::path prefsFile =
      std::filesystem::temp_directory_path() / engine::Format("leaderboard-prefs-{0}.json", ::getpid());
  std::unique_ptr<engine::KeyValueStore> prefs;
};

TEST_F(LeaderboardDialogTest, ABoardOfAThousandPlayersBuildsRowsOnlyForWhatIsVisible) {
  for (int rank = 1; rank <= 1000; ++rank) {
    // Scores fall as the rank rises and the units cycle through 0 to 3: rank 1 gets "999.5" with
    // unit "1", and rank 500 is the player.
    board.rows.push_back(Row(rank, rank == 500 ? std::string("me") : engine::Format("p{0}", rank),
                             engine::Format("{0}.5", 1000 - rank), engine::Format("{0}", rank % 4)));
  }
  // The index is the rank less 1, so this is rank 2, given a name with markup in it. The next line
  // gives rank 3 a score that cannot be read as a number.
  board.rows[1].user_name = "<color=red>Mallory</color>";
  board.rows[2].score_number_part = "lots";
  LeaderboardDialog* dialog = OpenBoard();
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(Shown(dialog->_loadingObject));
  EXPECT_FALSE(Shown(dialog->_serverErrorTMP));
  ASSERT_TRUE(Shown(dialog->_scrollRect));
  EXPECT_FLOAT_EQ(dialog->_scrollRect->sizeDelta.y, 1920 - 474.6f);
  // The player's own row, found at rank 500.
  ASSERT_TRUE(Shown(dialog->_selfItem));
  EXPECT_EQ(dialog->_selfItem->_rankTMP->text, "500");
  EXPECT_TRUE(Shown(dialog->_selfItem->_selfTag));

  // The first rows: the top-one tag, a name as plain text, a score that does not read hidden.
  for (const auto& row : dialog->_listView->ActiveRows()) {
    auto item = row.object->GetComponent<LeaderboardItem>();
    // Index 0 is rank 1, the one place that bears the tag.
    EXPECT_EQ(Shown(item->_topOneTag), row.index == 0);
    if (row.index == 1) {
      // With rich text off the tags are drawn as letters, so a player's name cannot style itself.
      EXPECT_FALSE(item->_nameTMP->richText);
      EXPECT_EQ(item->_nameTMP->text, "<color=red>Mallory</color>");
    }
    EXPECT_EQ(Shown(item->_scoreTMP), row.index != 2) << row.index;
  }
  EXPECT_GT(Shot("tycoon_leaderboard_top.png"), 2000);

  dialog->_listView->ScrollToIndex(300);
  // Counted after a scroll into the middle, where spare rows can lie on both sides of the visible
  // part; at the top there is nothing above to build.
  const int created = dialog->_listView->RowsCreated();
  // The rows that fill 1445.4 units, rounded up, and one more because a scrolled list can cut a
  // row at each end. With the spare margin on both sides, the limit does not depend on the 1000
  // players.
  const int visible = static_cast<int>(std::ceil((1920 - 474.6f) / LeaderboardItem::RowHeight)) + 1;
  EXPECT_LE(created, visible + 2 * dialog->_listView->margin);
  dialog->_listView->ScrollToIndex(495);
  engine::Application::RunFrames(2);
  EXPECT_EQ(dialog->_listView->RowsCreated(), created) << "rows are reused";
  bool middleShown = false;
  for (const auto& row : dialog->_listView->ActiveRows()) {
    // Index 499 is rank 500, the player's own row, four below the row scrolled to.
    middleShown = middleShown || row.index == 499;
  }
  EXPECT_TRUE(middleShown);
  EXPECT_GT(Shot("tycoon_leaderboard_middle.png"), 2000);
}

TEST_F(LeaderboardDialogTest, AProfilePictureReachesTheFirstVisibleRowOfItsIdAndTheOwnRow) {
  board.rows = {Row(1, "p1", "9"), Row(2, "me", "8"), Row(3, "p3", "7"), Row(4, "p4", "6")};
  // Rows 0 and 2 share one picture id, while row 1, the player's own, has an id to itself.
  board.rows[0].sns_id = "fb-7";
  board.rows[1].sns_id = "fb-me";
  board.rows[2].sns_id = "fb-7";
  LeaderboardDialog* dialog = OpenBoard();
  ASSERT_NE(dialog, nullptr);
  // Searches the rows that are built at the moment; a row that is not among them counts as having
  // no picture.
  const auto headOf = [&](int index) {
    for (const auto& row : dialog->_listView->ActiveRows()) {
      if (row.index == index) {
        return Shown(row.object->GetComponent<LeaderboardItem>()->_headObject);
      }
    }
    return false;
  };
  EXPECT_FALSE(headOf(0) || headOf(2));
  auto picture = std::make_shared<engine::Texture>(engine::PixelImage(8, 8, engine::Color::red()), "head");
  CacheTextureService& pictures = CacheTextureService::Instance();
  // The events are raised by hand with a small test image, so nothing is downloaded.
  pictures.onFBHeadTextureLoadCompleted.Invoke("fb-7", picture);
  EXPECT_TRUE(headOf(0));
  EXPECT_FALSE(headOf(2)) << "only the first row of the id";
  pictures.onFBHeadTextureLoadCompleted.Invoke("fb-me", picture);
  EXPECT_TRUE(headOf(1));
  // The player appears twice, in the list and in the separate own row, and one event has to reach
  // both.
  EXPECT_TRUE(Shown(dialog->_selfItem->_headObject));
  pictures.onFBHeadTextureCacheRemoved.Invoke("fb-me");
  EXPECT_FALSE(Shown(dialog->_selfItem->_headObject));
  // A closed board hears no more.
  dialog->Close();
  engine::Application::RunFrames(20);
  // Nothing is left to compare here. The call itself is the check, as a listener left behind would
  // touch widgets of a dialog that has closed.
  pictures.onFBHeadTextureLoadCompleted.Invoke("fb-7", picture);
}

TEST_F(LeaderboardDialogTest, LoadingErrorEmptyAndNoEventEachShowTheirState) {
  struct Case {
    const char* name;
    bool running;
    ScriptedBoard::Answer answer;
    bool withRows;
    bool loading, error, retry, noEvent;
  };
  // The last four columns are the expected loading, error, retry and no-event parts. The failed
  // and no-event cases do have a row to give, so a hidden list comes from the state and not from a
  // lack of data. An empty answer is treated like a failure, with the error text and the retry.
  const Case cases[] = {
      {"loading", true, ScriptedBoard::Answer::Hold, true, true, false, false, false},
      {"failed", true, ScriptedBoard::Answer::Fail, true, false, true, true, false},
      {"empty", true, ScriptedBoard::Answer::Rows, false, false, true, true, false},
      {"no_event", false, ScriptedBoard::Answer::Rows, true, false, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eventRunning = c.running;
    board.answer = c.answer;
    // One board serves all the cases, so the rows and the count are reset for each.
    board.rows.clear();
    if (c.withRows) {
      board.rows.push_back(Row(1, "p1", "12"));
    }
    board.fetches = 0;
    LeaderboardDialog* dialog = OpenBoard();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Shown(dialog->_loadingObject), c.loading);
    EXPECT_EQ(Shown(dialog->_serverErrorTMP), c.error);
    EXPECT_EQ(Shown(dialog->_retryButton), c.retry);
    EXPECT_EQ(Shown(dialog->_noEventTMP), c.noEvent);
    EXPECT_FALSE(Shown(dialog->_scrollRect));
    // Without a running event the dialog does not even ask.
    EXPECT_EQ(board.fetches, c.running ? 1 : 0);
    EXPECT_GT(Shot(engine::Format("tycoon_leaderboard_{0}.png", c.name).c_str()), 1000);
    if (c.retry) {
      // The retry asks again, and the rows come this time.
      board.answer = ScriptedBoard::Answer::Rows;
      board.rows = {Row(1, "p1", "12")};
      dialog->_retryButton->onClick.Invoke();
      // The first request came from opening the dialog and the second from the retry.
      EXPECT_EQ(board.fetches, 2);
      EXPECT_TRUE(Shown(dialog->_scrollRect));
      EXPECT_FALSE(Shown(dialog->_serverErrorTMP));
    }
    dialog->Close();
    // Gives the closing time to finish, so that the next case starts with a new dialog.
    engine::Application::RunFrames(20);
  }
}

TEST_F(LeaderboardDialogTest, TheFriendsBoardOffersTheLoginUntilBoundAndThenRanksBySeason) {
  engine::Templates::Register(std::string(UIResourceDefine::GetDialogPath(DialogId_FriendleaderDialog)), [](engine::SceneObject& root) {
    FriendboardDialog::BuildParts(root, *ViewBuilder::Dialog<OverScripted<FriendboardDialog>>(root, DialogId_FriendleaderDialog));
  });
  // On this board the number part is a season, so "5" is shown as "Season 5". The text "later" is
  // no number, and row 2 therefore hides its score.
  board.rows = {Row(1, "p1", "6"), Row(2, "me", "5"), Row(3, "p3", "later")};
  // This count is where the "+3" on the bonus button comes from, not the number of rows, which
  // happens to be 3 as well.
  PrefsHelper::Instance().SetFacebookFriendsCount(3);
  auto* dialog = Open<FriendboardDialog>(DialogId_FriendleaderDialog);
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(Shown(dialog->_fbLoginObject));
  EXPECT_EQ(board.fetches, 0) << "nothing is asked without a bound account";
  EXPECT_GT(Shot("tycoon_friendboard_login.png"), 2000);

  SnsAccountService::Instance().SetHasBindFbAccount(true);
  // The account was bound while the dialog was open, so the refresh has to look at the binding
  // again, swap the login for the list and send the first request.
  dialog->RefreshFriendboard();
  EXPECT_FALSE(Shown(dialog->_fbLoginObject));
  EXPECT_EQ(board.fetches, 1);
  ASSERT_TRUE(Shown(dialog->_selfItem));
  EXPECT_EQ(dialog->_selfItem->_scoreTMP->text, "Season 5");
  EXPECT_EQ(dialog->_bonusNumTMP->text, "+3");
  for (const auto& row : dialog->_listView->ActiveRows()) {
    EXPECT_EQ(Shown(row.object->GetComponent<LeaderboardItem>()->_scoreTMP), row.index != 2);
  }
  EXPECT_GT(Shot("tycoon_friendboard_list.png"), 2000);

  dialog->_colaBonusButton->onClick.Invoke();
  engine::Application::RunFrames(20);
  auto* bonus = manager->GetDialog<FriendboardBonusDialog>(DialogId_FriendboardBonusDialog);
  ASSERT_NE(bonus, nullptr);
  EXPECT_EQ(bonus->_friendNumTMP->text, "1");
  EXPECT_EQ(bonus->_colaNumTMP->text, "1");
  EXPECT_GT(Shot("tycoon_friendboard_bonus.png"), 2000);
  bonus->_okButton->onClick.Invoke();
  engine::Application::RunFrames(20);
  EXPECT_EQ(manager->GetDialog<FriendboardBonusDialog>(DialogId_FriendboardBonusDialog), nullptr);
}

}  // namespace
}  // namespace game
