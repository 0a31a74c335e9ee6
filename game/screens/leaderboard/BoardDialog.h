#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "game/online/backend/LeaderBoardAPI.h"
#include "game/online/backend/NetworkError.h"
#include "game/online/backend/RequestCallbacks.h"
#include "game/ui/DialogBase.h"

namespace engine {
class Image;
class RecycledListView;
class RectTransform;
class SceneObject;
class Text;
class Texture;
}  // namespace engine

namespace game {

class ILeaderBoard;
class LeaderboardItem;
class UIButtonPro;

// What the event leaderboard and the friends board share: the score update, then the board's
// fetch; the loading spinner, the rows in a recycled list, the player's own row, the server
// error with a retry, and the message while the board's event is not running. Replies that
// arrive after the close are ignored.
class BoardDialog : public DialogBase {
 public:
  static constexpr float SpinnerHalfTurnSeconds = 1.7f;
  static constexpr float ReferenceWidth = 1080.0f;
  static constexpr const char* NoEventText = "No ranking is running right now. Come back when the event starts!";

  engine::Ref<engine::Image> _dialogBackground;
  engine::Ref<engine::RectTransform> _scrollRect;
  engine::Ref<UIButtonPro> _closeButton;
  engine::Ref<engine::RecycledListView> _listView;
  engine::Ref<LeaderboardItem> _selfItem;
  engine::Ref<engine::Text> _serverErrorTMP;
  engine::Ref<UIButtonPro> _retryButton;
  engine::Ref<engine::Text> _noEventTMP;
  engine::Ref<engine::SceneObject> _loadingObject;
  engine::Ref<engine::SceneObject> _loadingIcon;

  // The list's height on a screen of that size, in the reference width.
  static float ListHeight(int screenWidth, int screenHeight, float margin);

  // The template's parts both boards have, under the returned "Content"; the list's rows are the
  // friends board's when asked.
  static engine::Ref<engine::SceneObject> BuildBoard(engine::SceneObject& root, BoardDialog& dialog, const char* title, bool friends);

 protected:
  void OnStart() override;
  void OnDestroy() override;
  void OnClosed(DialogBase& dialog) override;

  // [What differs between the boards]
  virtual float ListMargin() const = 0;
  virtual ILeaderBoard& LeaderBoard() const = 0;
  // The rows of the cached reply; none without one.
  virtual const std::vector<LeaderBoardTopListInfo>* List() const = 0;
  virtual void Fetch(ILeaderBoard& board) = 0;
  // The first request, and each retry.
  virtual void Request();
  // Whether the board's event runs; otherwise the board says so instead of spinning.
  virtual bool EventRunning() const = 0;
  virtual void SetUpExtras() {}
  virtual void OnListShown() {}

  // The fetch's callbacks, which reach the dialog while it is there.
  template <class Output>
  RequestSuccess<Output> Succeeded() {
    engine::Ref<BoardDialog> self(this);
    return [self](const Output&) {
      if (self) {
        self->OnRequestSucc();
      }
    };
  }
  RequestFail Failed();
  // Score first, then the fetch, whose reply fills the rows.
  void UpdateScoreThenFetch();
  void StartSpinner();
  void StopSpinner();
  void OnRequestSucc();
  void OnRequestError();
  void ShowNoEvent();
  // Server error, list and own row, all hidden.
  void HideStates();

 private:
  bool RefreshLeaderBoardServerErrorState(bool force);
  void OnLeaderBoardUpdate();
  void RefreshLeaderBoardItems();
  void BindRow(engine::SceneObject& row, int index);
  void OnHeadPicture(const std::string& snsId, const std::shared_ptr<engine::Texture>& texture);
  void Unsubscribe();

  engine::Tween _spinner;
  engine::Event<>::Token _loadedToken = 0;
  engine::Event<>::Token _removedToken = 0;
};

}  // namespace game
