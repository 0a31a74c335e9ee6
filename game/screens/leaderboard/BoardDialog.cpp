/*
 * Drives a ranking board from start to close, leaving the data source and the running check to the
 * derived boards. A request hides the old state, checks the event, sends the player's score and
 * then fetches the rows. The reply ends in one of two states, the list with the player's own row
 * or the error text with a retry button. Rows are not pushed into the list view: it asks for them
 * by index, and each bind reads the cached reply again. Pictures that load later reach the visible
 * rows through the picture service's events, which are dropped on close or destruction.
 */
#include "game/screens/leaderboard/BoardDialog.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/ObjectTweens.h"
#include "engine/ui/RecycledListView.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/player/UserData.h"
#include "game/screens/leaderboard/LeaderboardItem.h"
#include "game/services/cachetexture/CacheTextureService.h"
#include "game/services/event/ILeaderBoard.h"
#include "game/ui/UIButtonPro.h"
#include "game/ui/UIConfigService.h"
#include "game/ui/UILocalizationSettings.h"
#include "game/ui/ViewBuilder.h"
#include "game/ui/settings/SkinColorSetting.h"

namespace game {
// Scales the screen height to the reference width, then takes off the margin. A 1170 x 2532 screen
// with margin 582 gives 2532 * 1080 / 1170 = 2337 after integer division, so 1755. The product is
// formed in 64 bits, and a width of zero or less returns 0 instead of dividing.
float BoardDialog::ListHeight(int screenWidth, int screenHeight, float margin) {
  if (screenWidth <= 0) {
    return 0.0f;
  }
  const long long scaled = static_cast<long long>(screenHeight) * static_cast<long long>(ReferenceWidth) / screenWidth;
  return static_cast<float>(scaled) - margin;
}

void BoardDialog::OnStart() {
  if (_closeButton) {
    ViewBuilder::CloseOnClick(*_closeButton, *this);
  }
  // The callbacks below hold this Ref and test it before use, since buttons, list and picture
  // service can call them after the dialog is gone.
  engine::Ref<BoardDialog> self(this);
  if (_retryButton) {
    _retryButton->onClick.Add([self] {
      if (self && !self->IsClosed()) {
        self->Request();
      }
    });
  }
  SetUpExtras();
  if (_scrollRect) {
    _scrollRect->sizeDelta = {ReferenceWidth, ListHeight(engine::Screen::width(), engine::Screen::height(), ListMargin())};
    _scrollRect->anchoredPosition = {0, 0};
  }
  if (_listView) {
    // The template built the own row with the same flag, so its type tells which kind of row the
    // list must create.
    const bool friends = dynamic_cast<const FriendboardItem*>(_selfItem.Get()) != nullptr;
    // Row height and callbacks have to be in place before Request, whose reply sets the item count
    // and makes the list ask for rows.
    _listView->rowHeight = LeaderboardItem::RowHeight;
    _listView->createRow = [friends](engine::SceneObject& content) { return LeaderboardItem::Build(content, friends); };
    _listView->bindRow = [self](engine::SceneObject& row, int index) {
      if (self) {
        self->BindRow(row, index);
      }
    };
  }
  HideStates();
  Request();
  if (_dialogBackground) {
    const auto colors = UIConfigService::Instance().SkinColorSetting();
    // Without the settings or this key the background keeps the template's colour.
    if (const SettingsColor* color = colors ? colors->_colorSettingDictionary.Find("bg_screen_2nd") : nullptr) {
      _dialogBackground->color = engine::Color(*color);
    }
  }
  CacheTextureService& pictures = CacheTextureService::Instance();
  _loadedToken = pictures.onFBHeadTextureLoadCompleted.Add(
      [self](const std::string& snsId, const CacheTextureService::Picture& texture) {
        if (self) {
          self->OnHeadPicture(snsId, texture);
        }
      });
  // A removed picture is passed on as null, so the rows showing it let go of the texture as well.
  _removedToken = pictures.onFBHeadTextureCacheRemoved.Add([self](const std::string& snsId) {
    if (self) {
      self->OnHeadPicture(snsId, nullptr);
    }
  });
}

// Runs again in full on each retry, so a retry after the event has ended shows the no-event
// message instead of another error.
void BoardDialog::Request() {
  HideStates();
  if (!EventRunning()) {
    ShowNoEvent();
    return;
  }
  UpdateScoreThenFetch();
}

void BoardDialog::UpdateScoreThenFetch() {
  StartSpinner();
  engine::Ref<BoardDialog> self(this);
  // The fetch starts only from the score update's success. If the update fails, the shared failure
  // handler shows the error and no fetch is sent.
  LeaderBoard().UpdateUserScore(
      [self](const std::optional<EventUpdateScoreAPIOutput>&) {
        if (self && !self->IsClosed()) {
          self->Fetch(self->LeaderBoard());
        }
      },
      Failed());
}

RequestFail BoardDialog::Failed() {
  engine::Ref<BoardDialog> self(this);
  return [self](const NetworkError&) {
    if (self) {
      self->OnRequestError();
    }
  };
}

void BoardDialog::StartSpinner() {
  ViewBuilder::SetActive(_loadingObject, true);
  // A retry while the icon still turns keeps the running tween. Each incremental loop adds another
  // -180 degrees to the last end, so the icon goes 0, -180, -360 without jumping back, one full
  // turn in 3.4 s.
  if (_loadingIcon && !_spinner.IsActive()) {
    _spinner = engine::ObjectTweens::LocalRotate(*engine::Transform::Of(*_loadingIcon), {0, 0, -180},
                                                 SpinnerHalfTurnSeconds, true)
                   .SetEase(engine::Ease::Linear)
                   .SetLoops(-1, engine::LoopType::Incremental);
  }
}

void BoardDialog::StopSpinner() {
  ViewBuilder::SetActive(_loadingObject, false);
  _spinner.Kill();
}

void BoardDialog::OnRequestSucc() {
  // The dialog object can outlive its closing, so a live Ref in the callback is not enough and the
  // closed state is tested too.
  if (IsClosed()) {
    return;
  }
  StopSpinner();
  OnLeaderBoardUpdate();
}

void BoardDialog::OnRequestError() {
  if (IsClosed()) {
    return;
  }
  StopSpinner();
  // Forced, because rows cached from an earlier reply would otherwise count as success and keep
  // the error text hidden.
  RefreshLeaderBoardServerErrorState(true);
  ViewBuilder::SetActive(_retryButton, true);
  ViewBuilder::SetActive(_scrollRect, false);
  ViewBuilder::SetActive(_selfItem, false);
}

void BoardDialog::ShowNoEvent() {
  StopSpinner();
  ViewBuilder::SetActive(_noEventTMP, true);
}

void BoardDialog::HideStates() {
  ViewBuilder::SetActive(_serverErrorTMP, false);
  ViewBuilder::SetActive(_retryButton, false);
  ViewBuilder::SetActive(_noEventTMP, false);
  ViewBuilder::SetActive(_selfItem, false);
  ViewBuilder::SetActive(_scrollRect, false);
}

// A missing reply and an empty list both count as an error. The result tells the caller whether
// there are rows to show.
bool BoardDialog::RefreshLeaderBoardServerErrorState(bool force) {
  const auto* list = List();
  const bool error = force || !list || list->empty();
  if (_serverErrorTMP) {
    _serverErrorTMP->sceneObject().SetActive(error);
    if (const auto texts = UIConfigService::Instance().UiLocalizationSettings()) {
      _serverErrorTMP->text = texts->LeaderBoardServerError();
    }
  }
  return error;
}

void BoardDialog::OnLeaderBoardUpdate() {
  if (!RefreshLeaderBoardServerErrorState(false)) {
    RefreshLeaderBoardItems();
    OnListShown();
    return;
  }
  ViewBuilder::SetActive(_retryButton, true);
  ViewBuilder::SetActive(_scrollRect, false);
  ViewBuilder::SetActive(_selfItem, false);
}

void BoardDialog::RefreshLeaderBoardItems() {
  const auto* list = List();
  if (!list) {
    return;
  }
  ViewBuilder::SetActive(_scrollRect, true);
  if (_listView) {
    // Only the count is handed over; the contents follow through BindRow.
    _listView->SetItemCount(static_cast<int>(list->size()));
  }
  engine::Log::Info(engine::Format("[LeaderboardDialog] {0} rows shown", list->size()));
  UserData* user = UIConfigService::CurrentUserData();
  const std::string userId = user ? user->UserId() : std::string();
  const LeaderBoardTopListInfo* own = nullptr;
  for (const LeaderBoardTopListInfo& row : *list) {
    // An empty user id matches no row, so a row that lacks an id is not mistaken for the player's.
    // Without a match the own row is hidden.
    if (!userId.empty() && row.user_id == userId) {
      own = &row;
      break;
    }
  }
  if (_selfItem) {
    _selfItem->sceneObject().SetActive(own != nullptr);
    if (own) {
      _selfItem->RefreshItem(own);
      _selfItem->RefreshFBHead(CacheTextureService::Instance().GetFBHead(own));
    }
  }
}

void BoardDialog::BindRow(engine::SceneObject& row, int index) {
  const auto* list = List();
  engine::Ref<LeaderboardItem> item = row.GetComponent<LeaderboardItem>();
  // The index is checked against the reply cached now, not the one the count came from. If 50 rows
  // became 30, a bind for index 40 is ignored.
  if (!list || !item || index < 0 || index >= static_cast<int>(list->size())) {
    return;
  }
  const LeaderBoardTopListInfo& data = (*list)[static_cast<std::size_t>(index)];
  item->RefreshItem(&data);
  item->RefreshFBHead(CacheTextureService::Instance().GetFBHead(&data));
}

void BoardDialog::OnHeadPicture(const std::string& snsId, const std::shared_ptr<engine::Texture>& texture) {
  // Rows without an sns id would all compare equal to an empty one, so it is turned away first.
  if (snsId.empty()) {
    return;
  }
  if (_listView) {
    // Only active rows are searched, and the first match ends the search. Rows bound later ask the
    // picture service themselves in BindRow.
    for (const auto& row : _listView->ActiveRows()) {
      engine::Ref<LeaderboardItem> item = row.object ? row.object->GetComponent<LeaderboardItem>() : nullptr;
      if (item && item->Data() && item->Data()->sns_id == snsId) {
        item->RefreshFBHead(texture);
        break;
      }
    }
  }
  // The own row is a separate object outside the list, so the same player may need the picture in
  // both places.
  if (_selfItem && _selfItem->sceneObject().activeSelf() && _selfItem->Data() && _selfItem->Data()->sns_id == snsId) {
    _selfItem->RefreshFBHead(texture);
  }
}

// Runs on close and again on destruction. Zeroed tokens make the second call skip the picture
// service, as does a dialog that never subscribed.
void BoardDialog::Unsubscribe() {
  _spinner.Kill();
  if (_loadedToken != 0 || _removedToken != 0) {
    CacheTextureService& pictures = CacheTextureService::Instance();
    pictures.onFBHeadTextureLoadCompleted.Remove(_loadedToken);
    pictures.onFBHeadTextureCacheRemoved.Remove(_removedToken);
  }
  _loadedToken = _removedToken = 0;
}

void BoardDialog::OnClosed(DialogBase& dialog) {
  engine::Log::Info("[LeaderboardDialog] closed");
  Unsubscribe();
  DialogBase::OnClosed(dialog);
}

void BoardDialog::OnDestroy() { Unsubscribe(); }

engine::Ref<engine::SceneObject> BoardDialog::BuildBoard(engine::SceneObject& root, BoardDialog& dialog, const char* title, bool friends) {
  const engine::Color white = engine::Color::white();
  dialog._dialogBackground = ViewBuilder::Picture(root, "Background", {0, 0}, {1080, 2400}, {0.18f, 0.38f, 0.72f, 1.0f});
  engine::Ref<engine::SceneObject> content = ViewBuilder::Child(root, "Content", {0, 0}, {1080, 1920});
  engine::Ref<engine::Image> titleBackground =
      ViewBuilder::Picture(*content, "TitleBackground", {0, 860}, {1080, 170}, {0.12f, 0.25f, 0.52f, 1.0f});
  ViewBuilder::Label(titleBackground->sceneObject(), "Title", {0, 0}, {800, 120}, 72, white, title);
  dialog._closeButton = ViewBuilder::TextButton(*content, "CloseButton", {460, 860}, {110, 110}, ViewBuilder::CloseColor, "X");

  engine::Ref<engine::SceneObject> view = ViewBuilder::Child(*content, "ScrollView", {0, 0}, {1080, 1400});
  view->AddComponent<engine::RectMask>();
  // The rows' container starts with no height and is anchored and pivoted at its top centre, so
  // any height it gains extends downwards from the top of the view.
  engine::Ref<engine::SceneObject> rows = ViewBuilder::Child(*view, "Rows", {0, 0}, {1080, 0});
  engine::Ref<engine::RectTransform> rowsRect = engine::RectTransform::Of(*rows);
  rowsRect->anchorMin = {0.5f, 1.0f};
  rowsRect->anchorMax = {0.5f, 1.0f};
  rowsRect->pivot = {0.5f, 1.0f};
  engine::Ref<engine::ScrollView> scroll = view->AddComponent<engine::ScrollView>();
  scroll->content = rowsRect;
  scroll->horizontal = false;
  // This is the masked view itself, not the rows. OnStart replaces the 1400 height with one that
  // fits the screen.
  dialog._scrollRect = engine::RectTransform::Of(*view);
  dialog._listView = view->AddComponent<engine::RecycledListView>();
  dialog._listView->scrollView = scroll;

  engine::Ref<engine::SceneObject> self = LeaderboardItem::Build(*content, friends);
  self->SetName("SelfItem");
  engine::RectTransform::Of(*self)->anchoredPosition = {0, -850};
  dialog._selfItem = self->GetComponent<LeaderboardItem>();

  // Built without text; the localized message is filled in whenever the error state is refreshed.
  dialog._serverErrorTMP = ViewBuilder::Label(*content, "ServerError", {0, 80}, {900, 200}, 46, white);
  dialog._retryButton = ViewBuilder::TextButton(*content, "RetryButton", {0, -120}, {360, 120}, ViewBuilder::ConfirmColor, "Retry");
  dialog._noEventTMP = ViewBuilder::Label(*content, "NoEvent", {0, 0}, {900, 240}, 46, white, NoEventText);
  dialog._loadingObject = ViewBuilder::Child(*content, "Loading", {0, 0}, {200, 200});
  dialog._loadingIcon = engine::Ref<engine::SceneObject>(
      &ViewBuilder::Picture(*dialog._loadingObject, "Spinner", {0, 0}, {140, 140}, {1.0f, 1.0f, 1.0f, 0.85f})->sceneObject());
  ViewBuilder::Picture(*dialog._loadingIcon, "Notch", {0, 50}, {30, 40}, ViewBuilder::ConfirmColor);
  return content;
}

}  // namespace game
