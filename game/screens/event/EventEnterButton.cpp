/*
 * Runs the event button on the map HUD, whose face and click both follow the event state and the
 * town the player is in. OnStart takes the current state from EventService and then listens for
 * state updates and finished screen transitions; both lead to RefreshEnter, which decides whether
 * the button shows and which face it wears. OnUpdate only keeps the countdown moving. A click
 * opens a dialog chosen from the same cached state, so _curEventState must be set before anything
 * is refreshed. OnDestroy removes both subscriptions and stops the light.
 */
#include "game/screens/event/EventEnterButton.h"

#include <algorithm>
#include <cctype>

#include "engine/app/Time.h"
#include "engine/core/StringFormat.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/ObjectTweens.h"
#include "engine/ui/Text.h"
#include "game/core/EventAssetService.h"
#include "game/core/FormatUtils.h"
#include "game/player/PrefsHelper.h"
#include "game/player/UserData.h"
#include "game/screens/event/ActivityRewardDialog.h"
#include "game/screens/event/EventTownSwitch.h"
#include "game/screens/settings/NotificationConfirmDialog.h"
#include "game/services/event/EventService.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/ToastDialog.h"
#include "game/ui/UIButtonPro.h"
#include "game/ui/UIConfigService.h"
#include "game/ui/ViewBuilder.h"
#include "game/ui/settings/SkinSpriteSetting.h"

namespace game {
namespace {

// Without user data this answers false, so the button then behaves as in the main town.
bool InEventTown() {
  UserData* user = UIConfigService::CurrentUserData();
  return user && user->ContentMode() == UserData::Content::TimeLimitedEvent;
}

bool OnMapScreen() { return ScreenManager::Instance().currentScreenID == ScreenID::Map; }

// Opens the reward dialog and, for a claim while the first-claim flag is still set, hangs a
// follow-up on its closing. The other variants, or a dialog that did not open, end at the early
// return and leave the flag alone.
void OpenRewardDialog(ActivityRewardState state) {
  ActivityRewardDialog* dialog = ActivityRewardDialog::Open(state);
  if (!dialog || state != ActivityRewardState::Claim || !PrefsHelper::Instance().IsFirstClaimEventNotify()) {
    return;
  }
  // The first claim on the device offers the reminders, once, when they are off.
  dialog->onClosed.Add([](DialogBase&) {
    // The user is looked up when the dialog closes, not captured when it opens, so the reminder
    // setting is read as it stands by then.
    UserData* user = UIConfigService::CurrentUserData();
    if (user && !user->SettingSwicher()->NotificationOn()) {
      ScreenManager::Instance().ShowDialogSync<NotificationConfirmDialog>(
          DialogId_NotificationConfirmDialog, false, false, [](NotificationConfirmDialog& prompt) {
            prompt.SetUp(NotificationConfirmDialog::NotificationRemindType::ClaimEvent);
          });
    }
    // Cleared whether or not the prompt was shown: a player whose reminders were already on at the
    // first claim is not asked at a later one.
    PrefsHelper::Instance().SetIsFirstClaimEventNotify(false);
  });
}
}  // namespace

void EventEnterButton::OnStart() {
  if (_btn) {
    engine::Ref<EventEnterButton> self(this);
    _btn->onClick.Add([self] {
      if (self) {
        self->OnClick();
      }
    });
  }
  EventService& events = EventService::Instance();
  // The state is read once by hand, because the handler added below only hears of later updates.
  _curEventState = events.TimedEventState();
  RefreshEnter();
  RefreshPreloadBundle(_curEventState);
  engine::Ref<EventEnterButton> self(this);
  _stateToken = events.OnTimedEventStateUpdate.Add([self](EventState state) {
    if (self) {
      self->OnTimedEventStateUpdate(state);
    }
  });
  // The manager is kept as a ref so that OnDestroy can test whether it still exists before
  // removing the handler.
  _screens = engine::Ref<ScreenManager>(&ScreenManager::Instance());
  _screenToken = _screens->onScreenTransitionFinished.Add([self](ScreenID, ScreenID current) {
    if (!self) {
      return;
    }
    if (current == ScreenID::Map) {
      self->RefreshEnter();
    } else {
      // Leaving the map hides the button at once; the faces keep their last setting until
      // RefreshEnter runs on the return to the map.
      ViewBuilder::SetActive(self->_btn, false);
    }
  });
}

void EventEnterButton::OnDestroy() {
  // Zero marks a subscription that was never made, as when the object goes away before OnStart has
  // run.
  if (_stateToken != 0) {
    EventService::Instance().OnTimedEventStateUpdate.Remove(_stateToken);
  }
  if (_screens) {
    _screens->onScreenTransitionFinished.Remove(_screenToken);
  }
  _stateToken = _screenToken = 0;
  _lightTween.Kill();
}

// Looks at the button's own active flag, not at its parents, so a hidden HUD above it does not
// change the answer.
bool EventEnterButton::Shown() const { return _btn && _btn->sceneObject().activeSelf(); }

// Brings the button in line with the cached state, the town and the screen. Being in the event
// town takes precedence over the state: there the way home is the only face. In the main town the
// state picks the waiting, claim or ongoing face, so at most one of the four is active at a time.
void EventEnterButton::RefreshEnter() {
  const bool shown = _curEventState != EventState::None && OnMapScreen();
  if (_btn) {
    _btn->sceneObject().SetActive(shown);
  }
  if (!shown) {
    return;
  }
  const bool eventTown = InEventTown();
  ViewBuilder::SetActive(_eventWaitingState, !eventTown && _curEventState == EventState::Waiting);
  ViewBuilder::SetActive(_enterMainState, eventTown);
  const bool claim = !eventTown && _curEventState == EventState::ReadyToClaim;
  ViewBuilder::SetActive(_claimState, claim);
  ViewBuilder::SetActive(_claimLight, claim);
  // RefreshEnter runs again on every state update and every arrival at the map, so a light that is
  // already turning is left alone instead of getting a second tween. Each loop adds another -180
  // degrees in 2.25 seconds at even speed, which makes a full turn in 4.5 seconds with no jump
  // between loops.
  if (claim && _claimLight && !_lightTween.IsActive()) {
    _lightTween = engine::ObjectTweens::LocalRotate(*engine::Transform::Of(*_claimLight), {0, 0, -180},
                                                    ClaimLightHalfTurnSeconds, true)
                      .SetEase(engine::Ease::Linear)
                      .SetLoops(-1, engine::LoopType::Incremental);
  }
  const bool ongoing = !eventTown && _curEventState == EventState::Ongoing;
  ViewBuilder::SetActive(_eventOngoingState, ongoing);
  if (ongoing && _eventIconImage) {
    const auto sprites = UIConfigService::Instance().SkinSpriteSetting();
    const int theme = static_cast<int>(EventService::Instance().ThemeOfRecentlyEngagedEvent());
    // The key is built from the theme number: theme 3 gives "event_enter_icon_key_3". Without a
    // setting or a matching sprite the icon keeps what it had.
    if (auto sprite = sprites ? sprites->GetSpriteByKey(engine::Format(EVENT_ENTER_ICON_KEY, theme)) : nullptr) {
      _eventIconImage->sprite = std::move(sprite);
    }
  }
  // Filled in right away, since OnUpdate would otherwise leave old or empty text for up to half a
  // second.
  if (ongoing) {
    RefreshCountDown();
  }
}

// Loads the event theme's preload bundle ahead of its use. A running or announced event wants it
// in either town; an ended one only while the player is still in the event town. The loaded check
// matters because each state update comes through here.
void EventEnterButton::RefreshPreloadBundle(EventState state) {
  const bool wanted = state == EventState::Ongoing || state == EventState::Waiting ||
                      (state == EventState::ReadyToClaim && InEventTown());
  if (!wanted) {
    return;
  }
  EventAssetService& assets = EventAssetService::Instance();
  const std::string bundle =
      EventAssetService::GetPreloadBundleName(static_cast<int>(EventService::Instance().ThemeOfRecentlyEngagedEvent()));
  if (!assets.IsBundleLoaded(bundle)) {
    assets.LoadBundleSync(bundle);
  }
}

// The state is stored first because RefreshEnter reads the member, not the argument. If the event
// ends while the player is in its town, a toast follows whose button leads back to the main town.
void EventEnterButton::OnTimedEventStateUpdate(EventState state) {
  _curEventState = state;
  RefreshEnter();
  RefreshPreloadBundle(state);
  if (InEventTown() && state == EventState::ReadyToClaim) {
    std::string title = "time out";
    // The character goes in as unsigned char because std::toupper is undefined for negative values
    // other than EOF.
    std::transform(title.begin(), title.end(), title.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    ToastDialog::ShowToast(title, TimeOutMessage, "Ok", true, [] { EventTownSwitch::EnterMainGame(); });
  }
}

void EventEnterButton::RefreshCountDown() {
  if (_eventCountDown) {
    _eventCountDown->text = FormatUtils::TimeSpanToString(EventService::Instance().EventRefreshRemainTimeSpan());
  }
}

// Ticks only while a countdown can be seen: event running, main town, button shown. Unscaled time
// keeps it going when the game's time scale is slowed or zero.
void EventEnterButton::OnUpdate() {
  if (_curEventState != EventState::Ongoing || InEventTown() || !Shown()) {
    return;
  }
  _sinceRefresh += engine::Time::unscaledDeltaTime();
  if (_sinceRefresh >= RefreshInterval) {
    // Subtracting the interval keeps the remainder: at 0.52 seconds the text is refreshed and 0.02
    // counts towards the next turn, so the rhythm doesn't drift.
    _sinceRefresh -= RefreshInterval;
    RefreshCountDown();
  }
}

// Acts on the cached state, the same one the face was chosen from. Only a running event looks at
// the town as well, offering the way back from inside it and the entry dialog from outside.
void EventEnterButton::OnClick() {
  switch (_curEventState) {
    case EventState::ReadyToClaim:
      OpenRewardDialog(ActivityRewardState::Claim);
      break;
    case EventState::Waiting:
      ScreenManager::Instance().ShowDialogSync<DialogBase>(DialogId_EventComingSoonDialog, false, false);
      break;
    case EventState::Ongoing:
      if (InEventTown()) {
        ScreenManager::Instance().ShowDialogSync<DialogBase>(DialogId_BackToMainDialog, false, false);
      } else {
        OpenRewardDialog(ActivityRewardState::EnterEvent);
      }
      break;
    case EventState::None:
      break;
  }
}

// The component sits on the holder and the visible button is a child of it. Hiding the button
// therefore leaves the holder active, and the component can go on receiving updates and show it
// again.
engine::Ref<EventEnterButton> EventEnterButton::Build(engine::SceneObject& hud) {
  // Down the left edge under the HUD's offer buttons, clear of the goal HUD along the top.
  engine::Ref<engine::SceneObject> holder = ViewBuilder::Child(hud, ObjectName, {-430, 80}, {200, 220});
  engine::Ref<EventEnterButton> button = holder->AddComponent<EventEnterButton>();
  // Alpha 0 makes the button itself invisible; it serves as the 200 by 220 click area, and the
  // faces below are its children, so they hide with it.
  button->_btn = ViewBuilder::Button(*holder, "Button", {0, 0}, {200, 220}, {0, 0, 0, 0});
  engine::SceneObject& face = button->_btn->sceneObject();
  const engine::Color white = engine::Color::white();
  button->_claimLight = engine::Ref<engine::SceneObject>(
      &ViewBuilder::Picture(face, "ClaimLight", {0, 10}, {220, 220}, {1.0f, 0.9f, 0.4f, 0.5f})->sceneObject());
  // The ray is a child of the light and turns with it.
  ViewBuilder::Picture(*button->_claimLight, "Ray", {0, 0}, {240, 40}, {1.0f, 0.95f, 0.6f, 0.7f});

  button->_eventOngoingState = ViewBuilder::Child(face, "Ongoing", {0, 0}, {200, 220});
  button->_eventIconImage = ViewBuilder::Picture(*button->_eventOngoingState, "Icon", {0, 20}, {160, 160}, {0.93f, 0.45f, 0.6f, 1.0f});
  ViewBuilder::Picture(button->_eventIconImage->sceneObject(), "Hole", {0, 0}, {50, 50}, {1.0f, 0.9f, 0.8f, 1.0f});
  engine::Ref<engine::Image> clock = ViewBuilder::Picture(*button->_eventOngoingState, "CountDownBg", {0, -80}, {200, 56}, {0, 0, 0, 0.6f});
  button->_eventCountDown = ViewBuilder::Label(clock->sceneObject(), "CountDown", {0, 0}, {196, 52}, 30, white);

  button->_eventWaitingState = ViewBuilder::Child(face, "Waiting", {0, 0}, {200, 220});
  ViewBuilder::Picture(*button->_eventWaitingState, "Icon", {0, 20}, {160, 160}, {0.6f, 0.6f, 0.7f, 1.0f});
  ViewBuilder::Label(*button->_eventWaitingState, "Soon", {0, -80}, {200, 56}, 32, white, "SOON");

  button->_enterMainState = ViewBuilder::Child(face, "EnterMain", {0, 0}, {200, 220});
  ViewBuilder::Picture(*button->_enterMainState, "Icon", {0, 20}, {160, 160}, {0.35f, 0.6f, 0.9f, 1.0f});
  ViewBuilder::Label(*button->_enterMainState, "Home", {0, -80}, {200, 56}, 32, white, "HOME");

  button->_claimState = ViewBuilder::Child(face, "Claim", {0, 0}, {200, 220});
  ViewBuilder::Picture(*button->_claimState, "Icon", {0, 20}, {160, 160}, {0.95f, 0.75f, 0.2f, 1.0f});
  ViewBuilder::Label(*button->_claimState, "Claim", {0, -80}, {200, 56}, 32, white, "CLAIM");
  // Starts hidden; RefreshEnter, first called from OnStart, decides whether it appears.
  button->_btn->sceneObject().SetActive(false);
  return button;
}

}  // namespace game
