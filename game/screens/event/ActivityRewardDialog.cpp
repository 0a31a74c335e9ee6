/*
 * Runs one dialog in three variants: a preview of the event rewards, the invitation to enter the
 * event, and the claim that turns event cola into main cola. Open gathers the rewards and the
 * reached count from the event service and passes them to SetUp, which stores the state, shows the
 * parts for it, wires the buttons and lays out the cards. OnUpdate keeps the countdown going for
 * the first two variants; the claim variant plays a timed conversion and enables its button at the
 * end. OnClosed stops both.
 */
#include "game/screens/event/ActivityRewardDialog.h"

#include "engine/app/Time.h"
#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/ObjectTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/FormatUtils.h"
#include "game/online/TrackHelper.h"
#include "game/online/TrackService.h"
#include "game/player/UserData.h"
#include "game/screens/event/ActivityRewardCardItem.h"
#include "game/screens/event/EventTownSwitch.h"
#include "game/services/event/EventService.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/UIButtonPro.h"
#include "game/ui/UIConfigService.h"
#include "game/ui/ViewBuilder.h"
#include "game/ui/settings/EventIconSetting.h"
#include "game/ui/settings/EventUILocalizationSettings.h"
#include "game/ui/settings/SkinColorSetting.h"

namespace game {
namespace {

constexpr engine::Color ColaBrown{0.6f, 0.3f, 0.15f, 1.0f};
constexpr engine::Color EnoughColor = engine::Color::white();
constexpr engine::Color LackColor{0.75f, 0.75f, 0.75f, 1.0f};

void ScaleTo(const engine::Ref<engine::Image>& image, float scale) {
  if (image) {
    engine::Transform::Of(image->sceneObject())->SetLocalScale({scale, scale, scale});
  }
}

std::string ReplaceEscapedBreaks(std::string text) {
  // The configured text carries a line break as two characters, a backslash and an n. Each pair
  // shrinks to one character, so the search resumes one past it, and text without a pair comes
  // back unchanged.
  for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) {
    text.replace(at, 2, "\n");
  }
  return text;
}
}  // namespace

// The Go button's handler is added on each call, not replaced, so a dialog should be set up once;
// the cards, by contrast, are destroyed and rebuilt.
void ActivityRewardDialog::SetUp(ActivityRewardState state, const std::vector<RewardItem>& rewardItems,
                                 int reachedEventBreakpointCount) {
  _curActivityRewardState = state;
  _countingDown = state == ActivityRewardState::EnterEvent || state == ActivityRewardState::RewardPreview;
  _sinceRefresh = 0;
  if (_countingDown) {
    RefreshCountDown();
  }
  if (_titleTMP) {
    _titleTMP->text = Title;
  }
  LoadViewWithActivityState();
  engine::Log::Info(engine::Format("[ActivityRewardDialog] variant {0} with {1} rewards", static_cast<int>(state),
                                   rewardItems.size()));

  engine::Ref<ActivityRewardDialog> self(this);
  if (_decentButton) {
    // The claim is made by this click and not by the conversion animation, which just shows the
    // amounts. The event is logged after the claim, and skipped when there is no user data.
    ViewBuilder::CloseOnClick(*_decentButton, *this, [] {
      EventService::Instance().TryClaimEventReward();
      if (UserData* user = UIConfigService::CurrentUserData()) {
        TrackService::Instance().LogEvent("claim_event_reward", TrackHelper::CommonEventKey(*user), "claim");
      }
    });
  }
  for (const engine::Ref<UIButtonPro>& button : {_noButton, _gotItButton}) {
    if (button) {
      ViewBuilder::CloseOnClick(*button, *this);
    }
  }
  if (_goButton) {
    _goButton->onClick.Add([] {
      EventTownSwitch::EnterActivity(static_cast<int>(EventService::Instance().ThemeOfRecentlyEngagedEvent()));
    });
  }

  for (const auto& card : _cards) {
    if (card) {
      engine::Destroy(engine::Ref<engine::SceneObject>(&card->sceneObject()));
    }
  }
  _cards.clear();
  if (!_rewardRoot) {
    return;
  }
  // Rounds up to whole rows: with three cards per row, seven rewards give (7 + 2) / 3 = 3.
  const int rows = (static_cast<int>(rewardItems.size()) + CardsPerRow - 1) / CardsPerRow;
  for (std::size_t i = 0; i < rewardItems.size(); ++i) {
    const RewardItem& item = rewardItems[i];
    if (item.PropType == PropType::None) {
      continue;
    }
    engine::Ref<ActivityRewardCardItem> card = ActivityRewardCardItem::Build(*_rewardRoot, "Card");
    // Cards are placed by the number built so far, so a skipped None entry leaves no gap between
    // its neighbours.
    const int index = static_cast<int>(_cards.size());
    // With three per row the columns become -1, 0 and 1, which at 250 + 30 units apart puts the
    // cards at x -280, 0 and 280. Rows are centred likewise: two rows give -0.5 and 0.5, so y is
    // 180 for the first and -180 for the second.
    const float column = static_cast<float>(index % CardsPerRow) - 1.0f;
    const float row = static_cast<float>(index / CardsPerRow) - static_cast<float>(rows - 1) / 2.0f;
    engine::RectTransform::Of(card->sceneObject())->anchoredPosition = {column * (ActivityRewardCardItem::Width + 30),
                                                                        -row * (ActivityRewardCardItem::Height + 30)};
    // Uses the position in the reward list, not the card index, because the reached count refers
    // to that list. With two reached, entries 0 and 1 are open and entry 2 onwards is locked; on
    // entering the event nothing is locked.
    const bool locked = static_cast<int>(i) >= reachedEventBreakpointCount && state != ActivityRewardState::EnterEvent;
    card->Setup(item, locked, state);
    _cards.push_back(card);
  }
}

ActivityRewardDialog* ActivityRewardDialog::Open(ActivityRewardState state) {
  EventService& events = EventService::Instance();
  const auto& items = events.EventBreakpointRewardItems();
  // Copies the list, so the set-up does not depend on the service keeping it unchanged; when the
  // service has none, the dialog opens without cards.
  const std::vector<RewardItem> rewards = items ? *items : std::vector<RewardItem>{};
  const int reached = events.ReachedEventBreakpointCount();
  // The set-up lambda captures locals by reference, so it must run before this method returns.
  return ScreenManager::Instance().ShowDialogSync<ActivityRewardDialog>(
      DialogId_ActivityRewardDialog, false, false,
      [&](ActivityRewardDialog& dialog) { dialog.SetUp(state, rewards, reached); });
}

// The pointers are borrowed: the dialog keeps the cards, and the next SetUp destroys them. Refs
// whose card is gone are left out.
std::vector<ActivityRewardCardItem*> ActivityRewardDialog::Cards() const {
  std::vector<ActivityRewardCardItem*> cards;
  for (const auto& card : _cards) {
    if (card) {
      cards.push_back(card.Get());
    }
  }
  return cards;
}

void ActivityRewardDialog::LoadViewWithActivityState() {
  // The parts that depend on the variant go off first, so each case below names just what it
  // shows, and None leaves them hidden.
  ViewBuilder::SetActive(_colaDescTrans, false);
  ViewBuilder::SetActive(_tipDescTrasn, false);
  ViewBuilder::SetActive(_eventDescTransform, false);
  ViewBuilder::SetActive(_countDownTMP, false);
  for (const engine::Ref<UIButtonPro>& button : {_decentButton, _noButton, _goButton, _gotItButton}) {
    ViewBuilder::SetActive(button, false);
  }
  UIConfigService& config = UIConfigService::Instance();
  switch (_curActivityRewardState) {
    case ActivityRewardState::RewardPreview: {
      if (_eventDescTMP) {
        const auto texts = config.EventUiLocalizationSettings();
        _eventDescTMP->text = ReplaceEscapedBreaks(texts ? texts->EventAwardPreviewDesc() : std::string());
        const auto colors = config.SkinColorSetting();
        if (const SettingsColor* color = colors ? colors->_colorSettingDictionary.Find("tmp_activity_dialog_event_desc") : nullptr) {
          _eventDescTMP->color = engine::Color(*color);
        }
      }
      ViewBuilder::SetActive(_tipDescTrasn, true);
      ViewBuilder::SetActive(_countDownTMP, true);
      ViewBuilder::SetActive(_gotItButton, true);
      break;
    }
    case ActivityRewardState::EnterEvent:
      ViewBuilder::SetActive(_eventDescTransform, true);
      ViewBuilder::SetActive(_countDownTMP, true);
      ViewBuilder::SetActive(_noButton, true);
      ViewBuilder::SetActive(_goButton, true);
      // What the claim pays, not the configured rate it may advertise.
      if (_eventDescOnEnter) {
        // The divisor is turned into a share per hundred: a divisor of 4 would read as 25.
        _eventDescOnEnter->text = engine::Format(EventDescOnEnterFormat, 100 / EventService::ColaPayoutDivisor,
                                                 EventService::ColaPayoutMaximum);
      }
      break;
    case ActivityRewardState::Claim:
      ViewBuilder::SetActive(_colaDescTrans, true);
      ViewBuilder::SetActive(_decentButton, true);
      PlayColaConversion();
      break;
    case ActivityRewardState::None:
      break;
  }
}

// Switches the click and the look together; the label is dimmed separately through its colour.
// Without a button this does nothing.
void ActivityRewardDialog::SetClaimEnabled(bool enabled) {
  if (!_decentButton) {
    return;
  }
  _decentButton->SetInteractable(enabled);
  _decentButton->SetButtonGraphicMaterial(enabled ? nullptr : ViewBuilder::GreyMaterial());
  if (_decentButtonLabel) {
    _decentButtonLabel->color = enabled ? EnoughColor : LackColor;
  }
}

void ActivityRewardDialog::PlayColaConversion() {
  UIConfigService& config = UIConfigService::Instance();
  if (const auto icons = config.EventIconSetting()) {
    if (_eventColaImage) {
      if (auto sprite = icons->GetEventColaSprite(EventService::Instance().ThemeOfRecentlyEngagedEvent())) {
        _eventColaImage->sprite = std::move(sprite);
      }
    }
    if (_mainColaImage) {
      if (auto sprite = icons->GetEventColaSprite(EventTheme::MainMap)) {
        _mainColaImage->sprite = std::move(sprite);
      }
    }
  }
  // Blocks the claim while the conversion plays. Both ways on from here must enable it again: the
  // early return for a missing image and the callback at ClaimEnabledAt.
  SetClaimEnabled(false);
  ViewBuilder::SetActive(_eventColaImage, true);
  ScaleTo(_eventColaImage, 1);
  ViewBuilder::SetActive(_mainColaImage, false);
  ViewBuilder::SetActive(_colaLightImage, true);
  ScaleTo(_colaLightImage, 0);
  ViewBuilder::SetActive(_starEffect, false);
  UserData* user = UIConfigService::CurrentUserData();
  if (_rewardTMP) {
    _rewardTMP->text = engine::Format("x{0}", user ? user->EventUserData()->Cola() : 0);
  }
  // Read once here and captured by value, so the amount shown at the swap is the one worked out
  // when the animation began.
  const int exchanged = EventService::Instance().EventColaRewardAmount();
  if (!_eventColaImage || !_mainColaImage || !_colaLightImage) {
    SetClaimEnabled(true);
    return;
  }
  engine::Transform& eventCola = *engine::Transform::Of(_eventColaImage->sceneObject());
  engine::Transform& mainCola = *engine::Transform::Of(_mainColaImage->sceneObject());
  engine::Transform& light = *engine::Transform::Of(_colaLightImage->sceneObject());
  engine::Ref<ActivityRewardDialog> self(this);
  engine::Sequence sequence = engine::Sequence::Create();
  // The event cola grows to 1.3 between 0.3 and 1.0 seconds, the light swells to 2 from 0.7 and
  // shrinks again from 1.3 to 2.0, and the main cola settles from 1.3 to 1 between 1.4 and 2.1.
  // Insert takes times from the start of the sequence, so steps may overlap.
  sequence.Insert(0.3f, engine::ObjectTweens::Scale(eventCola, 1.3f, 0.7f).SetEase(engine::Ease::InSine))
      .Insert(0.7f, engine::ObjectTweens::Scale(light, 2.0f, 0.7f).SetEase(engine::Ease::OutCubic))
      .InsertCallback(0.9f, [self] {
        if (self) {
          ViewBuilder::SetActive(self->_starEffect, true);
        }
      })
      .InsertCallback(SwapColaAt, [self, exchanged] {
        if (!self) {
          return;
        }
        ViewBuilder::SetActive(self->_eventColaImage, false);
        ViewBuilder::SetActive(self->_mainColaImage, true);
        // Matches the 1.3 that the event cola grows to, so that the main cola takes over at the
        // same size.
        ScaleTo(self->_mainColaImage, 1.3f);
        if (self->_rewardTMP) {
          self->_rewardTMP->text = engine::Format("x{0}", exchanged);
        }
      })
      .Insert(1.3f, engine::ObjectTweens::Scale(light, 0.0f, 0.7f).SetEase(engine::Ease::OutCubic))
      .Insert(1.4f, engine::ObjectTweens::Scale(mainCola, 1.0f, 0.7f).SetEase(engine::Ease::InSine))
      .InsertCallback(ClaimEnabledAt, [self] {
        if (self) {
          self->SetClaimEnabled(true);
        }
      });
  // Ties the sequence to the dialog, as its tweens work on transforms under it; the stored copy
  // lets OnClosed stop it sooner.
  engine::ObjectTweens::Link(sequence, *this);
  _conversion = sequence;
}

void ActivityRewardDialog::RefreshCountDown() {
  if (_countDownTMP) {
    _countDownTMP->text = FormatUtils::TimeSpanToString(EventService::Instance().EventRefreshRemainTimeSpan());
  }
}

void ActivityRewardDialog::OnUpdate() {
  if (!_countingDown) {
    return;
  }
  _sinceRefresh += engine::Time::unscaledDeltaTime();
  if (_sinceRefresh >= RefreshInterval) {
    // Subtracting instead of zeroing carries the overshoot into the next interval, so the
    // refreshes do not drift later with each frame.
    _sinceRefresh -= RefreshInterval;
    RefreshCountDown();
  }
}

void ActivityRewardDialog::OnClosed(DialogBase& dialog) {
  _countingDown = false;
  _conversion.Kill();
  DialogBase::OnClosed(dialog);
}

void ActivityRewardDialog::BuildTemplate(engine::SceneObject& root) {
  engine::Ref<ActivityRewardDialog> dialog = ViewBuilder::Dialog<ActivityRewardDialog>(root, DialogId_ActivityRewardDialog);
  engine::Ref<engine::SceneObject> content = ViewBuilder::Panel(root, {960, 1500}, "", &dialog->_titleTMP);
  const engine::Color white = engine::Color::white();
  dialog->_countDownTMP = ViewBuilder::Label(*content, "CountDown", {0, 560}, {700, 70}, 44, ViewBuilder::InkColor);
  dialog->_rewardRoot = ViewBuilder::Child(*content, "Rewards", {0, 150}, {900, 720});

  // The description areas overlap, as do the claim and got-it buttons; that works because
  // LoadViewWithActivityState shows one variant at a time.
  dialog->_eventDescTransform = ViewBuilder::Child(*content, "EventDesc", {0, -340}, {880, 200});
  dialog->_eventDescOnEnter = ViewBuilder::Label(*dialog->_eventDescTransform, "OnEnter", {0, 0}, {860, 190}, 38,
                                                 ViewBuilder::InkColor, EventDescOnEnterFormat);
  dialog->_tipDescTrasn = ViewBuilder::Child(*content, "TipDesc", {0, -340}, {880, 200});
  dialog->_eventDescTMP = ViewBuilder::Label(*dialog->_tipDescTrasn, "Desc", {0, 0}, {860, 190}, 38, ViewBuilder::InkColor);

  dialog->_colaDescTrans = ViewBuilder::Child(*content, "ColaDesc", {0, -330}, {880, 260});
  dialog->_colaLightImage = ViewBuilder::Picture(*dialog->_colaDescTrans, "Light", {-120, 0}, {200, 200}, {1, 0.95f, 0.6f, 0.6f});
  dialog->_eventColaImage = ViewBuilder::Picture(*dialog->_colaDescTrans, "EventCola", {-120, 0}, {140, 140}, {0.85f, 0.45f, 0.6f, 1});
  dialog->_mainColaImage = ViewBuilder::Picture(*dialog->_colaDescTrans, "MainCola", {-120, 0}, {140, 140}, ColaBrown);
  dialog->_starEffect = engine::Ref<engine::SceneObject>(
      &ViewBuilder::Picture(*dialog->_colaDescTrans, "Stars", {-120, 60}, {220, 60}, {1, 1, 0.5f, 0.8f})->sceneObject());
  dialog->_rewardTMP = ViewBuilder::Label(*dialog->_colaDescTrans, "Amount", {120, 0}, {320, 110}, 64, ViewBuilder::InkColor);

  dialog->_decentButton = ViewBuilder::Button(*content, "ClaimButton", {0, -600}, {420, 130}, ViewBuilder::ConfirmColor);
  dialog->_decentButton->_graphicImage = dialog->_decentButton->sceneObject().GetComponent<engine::Image>();
  // The label is kept in a field of its own, unlike those of the text buttons below, because
  // SetClaimEnabled recolours it.
  dialog->_decentButtonLabel = ViewBuilder::Label(dialog->_decentButton->sceneObject(), "Label", {0, 0}, {400, 120}, 52, white, "Claim");
  dialog->_noButton = ViewBuilder::TextButton(*content, "NoButton", {-200, -600}, {340, 130}, ViewBuilder::CloseColor, "Later");
  dialog->_goButton = ViewBuilder::TextButton(*content, "GoButton", {200, -600}, {340, 130}, ViewBuilder::ConfirmColor, "Go!");
  dialog->_gotItButton = ViewBuilder::TextButton(*content, "GotItButton", {0, -600}, {420, 130}, ViewBuilder::ConfirmColor, "Got it");
}

}  // namespace game
