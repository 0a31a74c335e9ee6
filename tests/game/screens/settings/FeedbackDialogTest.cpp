/*
 * Runs the feedback dialog against an in-memory channel. Stored records become rows, a sent text
 * goes out through the channel and comes back as a new record, and a reply event for that record
 * updates its row. Records are shared pointers, and a reply is matched by the object itself, not
 * by its content. The channel is installed before a dialog opens and stays until the interface is
 * down.
 */
#include "game/screens/settings/FeedbackDialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "game/screens/settings/FeedbackMsgItem.h"
#include "tests/game/ui/UiTestFixture.h"

namespace game {
namespace {

class FakeFeedback : public FeedbackChannel {
 public:
  // Red while there are records and nothing has cleared them; one clear keeps it off, even for
  // records added later.
  bool HasRedPoint() override { return clears == 0 && !records.empty(); }
  void ClearRedPoint() override { ++clears; }
  std::vector<Record> FeedbackRecords() override { return records; }
  Record FeedbackMessage(const std::string& text) override {
    sent.push_back(text);
    // The caller gets the same object that the list keeps, so a test can change its status in
    // place and send it back as the reply.
    return records.emplace_back(std::make_shared<FeedbackRecord>(
        FeedbackRecord{text, 0, FeedbackConstant::MSG_TYPE_FEEDBACK, FeedbackConstant::RECORD_STATUS_SENDING}));
  }
  void Add(const char* message, const char* type, const char* status) {
    records.push_back(std::make_shared<FeedbackRecord>(FeedbackRecord{message, 0, type, status}));
  }
  int clears = 0;
  std::vector<Record> records;
  std::vector<std::string> sent;
};

class FeedbackDialogTest : public testing::UiTestFixture {
 protected:
  void SetUp() override {
    UiTestFixture::SetUp();
    FeedbackChannel::Install(&feedback);
    manager = &UIRoot();
  }
  void TearDown() override {
    // The interface goes down while the channel is still installed, so a dialog closing with it
    // can still reach the channel.
    UiTestFixture::TearDown();
    FeedbackChannel::Install(nullptr);
  }
  FeedbackDialog& Open() {
    FeedbackDialog* dialog = manager->ShowDialogSync<FeedbackDialog>(DialogId_FeedbackDialog, true, false);
    EXPECT_NE(dialog, nullptr);
    engine::Application::RunFrames(2);
    return *dialog;
  }
  // Collects the rows in child order, which the tests take as the order of the records.
  std::vector<FeedbackMsgItem*> Rows(FeedbackDialog& dialog) const {
    std::vector<FeedbackMsgItem*> rows;
    for (std::size_t i = 0; i < dialog._content->childCount(); ++i) {
      if (engine::Ref<engine::SceneObject> child = dialog._content->GetChild(i)) {
        rows.push_back(child->GetComponent<FeedbackMsgItem>().Get());
      }
    }
    return rows;
  }

  FakeFeedback feedback;
  ScreenManager* manager = nullptr;
};

TEST_F(FeedbackDialogTest, ShowsTheRecordsAsPlainTextAndClearsTheRedDot) {
  // Tags are dropped and the text between them kept, so a message cannot colour, resize or
  // decorate its row. The sprite tag stands between two spaces, hence the double space in the
  // expected reply.
  feedback.Add("My <color=#ff0000>cash</color> is gone", FeedbackConstant::MSG_TYPE_FEEDBACK,
               FeedbackConstant::RECORD_STATUS_FAILED);
  feedback.Add("<size=300%>Sorry!</size> <sprite=2> We fixed it", FeedbackConstant::MSG_TYPE_REPLY,
               FeedbackConstant::RECORD_STATUS_SUCCEED);
  FeedbackDialog& dialog = Open();
  EXPECT_EQ(feedback.clears, 1);
  EXPECT_FALSE(dialog._emptyObject->activeSelf());
  const std::vector<FeedbackMsgItem*> rows = Rows(dialog);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->_messageText->text, "My cash is gone");
  EXPECT_EQ(rows[1]->_messageText->text, "Sorry!  We fixed it");
  EXPECT_FALSE(rows[1]->_messageText->richText);
  EXPECT_TRUE(rows[0]->_errorMark->activeSelf());
  EXPECT_FALSE(rows[1]->_errorMark->activeSelf());
}

TEST_F(FeedbackDialogTest, SendingAddsARowClearsTheFieldAndFollowsTheReply) {
  FeedbackDialog& dialog = Open();
  EXPECT_TRUE(dialog._emptyObject->activeSelf());
  dialog._sendBtn->onClick.Invoke();
  EXPECT_TRUE(feedback.sent.empty()) << "empty text sends nothing";

  dialog._inputField->SetText("The <b>map</b> froze");
  dialog._sendBtn->onClick.Invoke();
  engine::Application::RunFrames(2);
  // The channel gets the text as typed, tags included; only the row shows it stripped.
  ASSERT_EQ(feedback.sent, std::vector<std::string>{"The <b>map</b> froze"});
  EXPECT_EQ(dialog._inputField->text(), "");
  EXPECT_FALSE(dialog._emptyObject->activeSelf());
  const std::vector<FeedbackMsgItem*> rows = Rows(dialog);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->_messageText->text, "The map froze");
  EXPECT_FALSE(rows[0]->_errorMark->activeSelf());

  // The status changes here without an event. A copy with equal content is not the row's record
  // and must leave the mark off; the shared pointer the row was made from turns it on.
  feedback.records[0]->record_status = FeedbackConstant::RECORD_STATUS_FAILED;
  auto other = std::make_shared<FeedbackRecord>(*feedback.records[0]);
  feedback.OnFeedbackResponse.Invoke(other);
  EXPECT_FALSE(rows[0]->_errorMark->activeSelf()) << "another record's reply";
  feedback.OnFeedbackResponse.Invoke(feedback.records[0]);
  EXPECT_TRUE(rows[0]->_errorMark->activeSelf());

  // Closed, its rows are gone and so are their subscriptions.
  dialog.Close();
  engine::Application::RunFrames(30);
  EXPECT_EQ(feedback.OnFeedbackResponse.Count(), 0u);
  // A late reply after the close: a row still subscribed would be called after its object is gone.
  feedback.OnFeedbackResponse.Invoke(feedback.records[0]);
}

TEST_F(FeedbackDialogTest, AMessageIsCutToTheLimitBeforeItGoesOut) {
  FeedbackDialog& dialog = Open();
  EXPECT_EQ(dialog._inputField->characterLimit(), FeedbackDialog::MaxMessageLength);
  // The text is set from code, 100 characters over the limit, and exactly the limit has to go out.
  dialog._inputField->SetText(std::string(FeedbackDialog::MaxMessageLength + 100, 'a'));
  dialog._sendBtn->onClick.Invoke();
  ASSERT_EQ(feedback.sent.size(), 1u);
  EXPECT_EQ(feedback.sent[0].size(), FeedbackDialog::MaxMessageLength);
}

TEST_F(FeedbackDialogTest, ScreenshotShowsTheChatAndTheField) {
  feedback.Add("Where is my box?", FeedbackConstant::MSG_TYPE_FEEDBACK, FeedbackConstant::RECORD_STATUS_SUCCEED);
  feedback.Add("It is in the store now.", FeedbackConstant::MSG_TYPE_REPLY, FeedbackConstant::RECORD_STATUS_SUCCEED);
  feedback.Add("Thanks, found it", FeedbackConstant::MSG_TYPE_FEEDBACK, FeedbackConstant::RECORD_STATUS_FAILED);
  FeedbackDialog& dialog = Open();
  dialog._inputField->SetText("Typing a new one");
  engine::Application::RunFrames(20);
  const engine::PixelImage image = Screenshot("tycoon_feedback_dialog.png");
  // The three bubbles: green, white, green from the top of the list (screen 1580 down, a quarter scale).
  int white = 0;
  int green = 0;
  // The box covers 160 columns by 115 rows. White has to match exactly, so blended edges do not
  // count, while green takes a range. The one reply gives the white and the two player messages
  // the green, hence the higher limit for green.
  for (int y = 85; y < 200; ++y) {
    for (int x = 60; x < 220; ++x) {
      const engine::Color c = image.GetPixel(x, y);
      white += c == engine::Color::white() ? 1 : 0;
      green += c.g > 0.8f && c.r < 0.6f && c.b < 0.5f ? 1 : 0;
    }
  }
  EXPECT_GT(white, 400);
  EXPECT_GT(green, 800);
}

}  // namespace
}  // namespace game
