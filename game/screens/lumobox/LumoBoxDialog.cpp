/*
 * Runs the opening of a reward box. Setup stores the reward, records how much of each prop the
 * player owned beforehand and enters the first state. From then on OnUpdate drives the current
 * state object, which calls back into the dialog to show cards and start count-ups. The recorded
 * amounts must be read before the claim credits the reward, and each revealed card moves its
 * prop's entry forward. ClaimBox is also called on closing and destruction, so an unopened box is
 * still credited.
 */
#include "game/screens/lumobox/LumoBoxDialog.h"

// INDEX: [Set-up] [Frame] [Cards] [Count-up] [Close] [Template]

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/app/Time.h"
#include "engine/core/StringFormat.h"
#include "engine/input/Touches.h"
#include "engine/resources/Resources.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/RectTransform.h"
#include "game/core/DataManager.h"
#include "game/core/FormatUtils.h"
#include "game/core/TaskManager.h"
#include "game/economy/BusinessService.h"
#include "game/economy/CharacterService.h"
#include "game/economy/GalleryBusiness.h"
#include "game/online/account/SnsAccountService.h"
#include "game/online/backend/LumoConfigCache.h"
#include "game/player/UserData.h"
#include "game/screens/boss/NextSeasonDialog.h"
#include "game/screens/lumobox/LumoBoxDialogState.h"
#include "game/services/ServiceContext.h"
#include "game/ui/DialogUtils.h"
#include "game/ui/GraphicMixedUtil.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/UIConfigService.h"
#include "game/ui/ViewBuilder.h"
#include "game/ui/settings/GoalAwardIconConfig.h"
#include "game/ui/settings/StoreSetting.h"

namespace game {
namespace {

constexpr const char* FriendBonusFormat = "Free Box friend bonus: +{0} <sprite=4>";
constexpr float CharacterImageScale = 0.7f;
// Reward ids that are meaningful only together with PropType::Currency.
constexpr int CashId = 1;
constexpr int CoinsId = 2;
constexpr int ColaId = 3;
// A double count-up stops once this share of its target is left.
constexpr double DecimalThreshold = 0.0001;

// The alternative held decides the format: a double is printed as money, a whole number as plain
// digits.
std::string AmountText(const LumoBoxDialog::ShownAmount& amount) {
  if (const double* cash = std::get_if<double>(&amount)) {
    return FormatUtils::MoneyToString(*cash, 2);
  }
  return std::to_string(std::get<std::int64_t>(amount));
}

// Widens whole rewards from 32 to 64 bits, so they match the alternative used for owned amounts.
LumoBoxDialog::ShownAmount AmountOf(const RewardItem& item) {
  if (const double* cash = std::get_if<double>(&item.RewardAmount)) {
    return *cash;
  }
  return std::int64_t{std::get<std::int32_t>(item.RewardAmount)};
}

// The owned amount of the item's prop before the box; none for kinds a box does not hold.
std::optional<LumoBoxDialog::ShownAmount> OwnedAmount(const RewardItem& item) {
  switch (item.PropType) {
    case PropType::Character:
    case PropType::CharacterCard: {
      // A character and its cards share one count, the number of owned cards. An unknown character
      // counts as 0.
      Character* character = CharacterService::Instance().FindCharacterById(item.RewardId);
      return std::int64_t{character ? character->GetNumberOfOwnedCards() : 0};
    }
    case PropType::BusinessCard: {
      GalleryBusiness* business = BusinessService::Instance().FindBusinessInGalleryById(item.RewardId);
      return std::int64_t{business ? business->GetNumberOfOwnedCards() : 0};
    }
    case PropType::Currency: {
      UserData* user = ServiceContext::Player();
      if (item.RewardId == CashId) {
        // Stays a double even without a player, since the held type later selects money formatting
        // and the decimal count-up.
        return user ? user->Cash() : 0.0;
      }
      if (item.RewardId == ColaId) {
        return std::int64_t{user ? user->Cola() : 0};
      }
      if (item.RewardId == CoinsId) {
        return std::int64_t{user ? user->Coins() : 0};
      }
      // Without an amount the prop gets no entry in the map, and its card is shown without old
      // numbers or a count-up.
      return std::nullopt;
    }
    default:
      return std::nullopt;
  }
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares
// LumoBoxDialogState, and destroying the unique_ptr members needs the complete type.
LumoBoxDialog::LumoBoxDialog() = default;
LumoBoxDialog::~LumoBoxDialog() = default;

// [Set-up]
void LumoBoxDialog::Setup(std::shared_ptr<RewardInfo> info, std::function<void()> claim) {
  _rewardInfo = std::move(info);
  _onClaim = std::move(claim);
  _claimed = false;
  // Nothing to open, so the claim runs at once. Close may lead to OnClosed, whose own ClaimBox
  // call then finds the box already claimed.
  if (!_rewardInfo || _rewardInfo->RewardItems.empty()) {
    ClaimBox();
    Close();
    return;
  }
  _boxType = _rewardInfo->LumoBoxType;
  // Must come before anything that can claim: it reads the owned amounts that the count-ups start
  // from.
  SetupView();
  SetState(std::make_unique<EnterState>(*this));
  // Stands before the first card; the first NextCard raises it to 0.
  rewardIndex = -1;
}

void LumoBoxDialog::SetupView() {
  if (_cardRemainCount) {
    _cardRemainCount->text = std::to_string(_rewardInfo->RewardItems.size());
  }
  if (const std::shared_ptr<const StoreSetting> store = UIConfigService::Instance().StoreSetting()) {
    const std::pair<engine::Ref<engine::Image>, StoreSetting::Sprite> sprites[] = {
        {_boxCover, store->GetBoxCoverByType(_boxType)},
        {_boxMask, store->GetBoxMaskByType(_boxType)},
        {_boxContainer, store->GetBoxContainerByType(_boxType)},
    };
    for (const auto& [image, sprite] : sprites) {
      // A type without a sprite in the store setting keeps the image that is already there.
      if (image && sprite) {
        image->sprite = sprite;
      }
    }
  }
  // A boss box shows the remaining count from the start; for other types it is hidden here until
  // ShowCardAmount.
  ViewBuilder::SetActive(_cardRemainRoot, _boxType == LumoBoxType::Boss);
  const auto& misc = LumoConfigCache::Instance().RemoteConfig().misc_config;
  // Needs a free store box and a remote config that has the misc section with the friends switch
  // on. A missing section means no bonus line.
  const bool friendBonus = _boxType == LumoBoxType::StoreFree && misc && misc->enable_fb_user_friends;
  for (const RewardItem& item : _rewardInfo->RewardItems) {
    const int id = DataManager::GetPropUniqueId(item.PropType, item.RewardId);
    // Two cards of one prop share an entry. The owned amount is read once, and
    // OnCardRevealComplete advances it from card to card.
    if (_propOrginalAmountDic.contains(id)) {
      continue;
    }
    if (const std::optional<ShownAmount> owned = OwnedAmount(item)) {
      _propOrginalAmountDic.emplace(id, *owned);
    }
    ViewBuilder::SetActive(_facebookExtraRoot, friendBonus);
    if (friendBonus && _facebookExtraCola) {
      _facebookExtraCola->text = engine::Format(FriendBonusFormat, SnsAccountService::Instance().FacebookFriendsCount());
    }
    if (friendBonus && _facebookTipBtn) {
      // This runs for each distinct prop in the box, so the old handler is removed first;
      // otherwise one tap would open the tip several times.
      _facebookTipBtn->onClick.Clear();
      _facebookTipBtn->onClick.Add([self = engine::Ref<LumoBoxDialog>(this)] {
        if (self) {
          self->ClickFacebookTip();
        }
      });
    }
  }
}

void LumoBoxDialog::ClaimBox() {
  if (_claimed) {
    return;
  }
  // Set before the action runs, so a nested call from OnClosed or OnDestroy returns at the check
  // above.
  _claimed = true;
  // Moved out first: the claim may close this dialog, which must not run it again.
  const std::function<void()> claim = std::move(_onClaim);
  // The standard leaves a moved-from std::function in an unspecified state, so it is emptied
  // explicitly.
  _onClaim = nullptr;
  if (claim) {
    claim();
  }
}

// Opens the friend bonus dialog on top. While it is open, overlayed stops OnUpdate from passing
// taps to the state, but the state's own updates go on.
void LumoBoxDialog::ClickFacebookTip() {
  engine::Ref<LumoBoxDialog> self(this);
  ScreenManager::Instance().ShowDialogSync<DialogBase>(DialogId_FriendboardBonusDialog, true, false, [self](DialogBase& bonus) {
    // The callbacks hold a Ref and test it, because this dialog may be gone by the time they run.
    if (!self) {
      return;
    }
    // Over this dialog and taking the taps while it is open.
    engine::Ref<engine::Canvas> canvas = bonus.sceneObject().GetComponent<engine::Canvas>();
    if (!canvas) {
      canvas = bonus.sceneObject().AddComponent<engine::Canvas>();
    }
    canvas->overrideSorting = true;
    canvas->sortingLayerName = ScreenManager::DialogLayerName;
    canvas->sortingOrder = 30;
    self->overlayed = true;
    bonus.onClosed.Add([self](DialogBase&) {
      if (self) {
        self->overlayed = false;
      }
    });
  });
}

// [Frame]
void LumoBoxDialog::SetState(std::unique_ptr<LumoBoxDialogState> state) {
  // The state that asked for the switch may still be running its steps.
  _retiredState = std::move(_dialogState);
  // Only one retired state is kept. In one frame HandleUpdate may switch from A to B and the tap
  // may then switch from B to C: that frees A, whose update has returned by then, and keeps B
  // until the next frame.
  _dialogState = std::move(state);
}

void LumoBoxDialog::OnUpdate() {
  // The call that retired this state returned in an earlier frame, so it can be freed now.
  _retiredState.reset();
  if (!_dialogState) {
    return;
  }
  _dialogState->HandleUpdate();
  // The state is checked again because HandleUpdate may have replaced it.
  if (!_dialogState || overlayed || engine::Touches::touchCount() == 0) {
    return;
  }
  const engine::Touch& press = engine::Touches::GetTouch(0);
  // Only the frame in which the first finger goes down counts, so holding it does not open card
  // after card. A press on the tip button is left to that button.
  if (press.phase == engine::TouchPhase::Began && !PressOnFacebookTip()) {
    _dialogState->HandleInput();
  }
}

// Reads touch 0 without checking that it exists, so the caller must have seen a touch count above
// zero. A hidden button never blocks a tap.
bool LumoBoxDialog::PressOnFacebookTip() const {
  if (!_facebookTipBtn || !_facebookTipBtn->sceneObject().activeInHierarchy()) {
    return false;
  }
  const engine::Ref<engine::RectTransform> rect = engine::RectTransform::Of(_facebookTipBtn->sceneObject());
  return rect && engine::CanvasSpace::ScreenRect(*rect).Contains(engine::Touches::GetTouch(0).position);
}

// A missing animator counts as finished, so a state waiting on it moves on.
bool LumoBoxDialog::IsAnimationEnd(const engine::Animator* animator) { return !animator || animator->normalizedTime() >= 1; }

// True from the moment the last card is current, not after it: with three items, index 2 already
// gives true. The cast keeps the comparison signed, which the starting index of -1 needs. Requires
// a reward from Setup.
bool LumoBoxDialog::isBoxEmpty() const {
  return rewardIndex >= static_cast<int>(_rewardInfo->RewardItems.size()) - 1;
}

void LumoBoxDialog::HideTipHand() {
  if (_tipHandAnimator) {
    _tipHandAnimator->SetTrigger("Exit");
  }
}

// [Cards]
void LumoBoxDialog::NextCard() {
  // Past the last item the index still grows, while _curRewardCard stays on the last card.
  ++rewardIndex;
  const int count = static_cast<int>(_rewardInfo->RewardItems.size());
  if (rewardIndex < count) {
    // Points into the reward's own list, so that list must not grow or shrink while the dialog
    // shows it.
    _curRewardCard = &_rewardInfo->RewardItems[static_cast<std::size_t>(rewardIndex)];
    LoadCardView(*_curRewardCard);
  }
  if (_cardRemainCount) {
    // With three items the first card leaves 3 - 0 - 1 = 2. Once the index has passed the end the
    // result would be -1, hence the floor of 0.
    _cardRemainCount->text = std::to_string(std::max(0, count - rewardIndex - 1));
  }
}

void LumoBoxDialog::OnStateEnter() {
  ViewBuilder::SetActive(_cardRoot, false);
  ViewBuilder::SetActive(_cardDetailRoot, false);
}

void LumoBoxDialog::ActiveCard() { ViewBuilder::SetActive(_cardRoot, true); }

void LumoBoxDialog::ActiveCardDetail() {
  ViewBuilder::SetActive(_cardDetailRoot, true);
  ViewBuilder::SetActive(_starEffect, true);
}

// Also clears the upgrade and new-character marks, so they do not carry over to the next card.
// LoadCardNumberView and RefreshUpgradeIndicatorState set them again.
void LumoBoxDialog::HideCardDetail() {
  for (const engine::Ref<engine::SceneObject>& object : {_cardRoot, _cardDetailRoot, _cardUpgradeIndicator, _newCharacter, _starEffect}) {
    ViewBuilder::SetActive(object, false);
  }
}

void LumoBoxDialog::ShowCardAmount() { ViewBuilder::SetActive(_cardRemainRoot, true); }
void LumoBoxDialog::HideCardAmount() { ViewBuilder::SetActive(_cardRemainRoot, false); }

// Relies on the bar as LoadCardNumberView last set it, so call it after the numbers are drawn.
// Props without a limit have an empty bar and never show the mark.
void LumoBoxDialog::RefreshUpgradeIndicatorState() {
  ViewBuilder::SetActive(_cardUpgradeIndicator, _cardProgressBar && _cardProgressBar->progress() >= 1);
}

// Draws what depends only on the reward: pictures, name, rarity and claimed amount. Owned amounts
// are left to LoadCardNumberView. Without the icon config the previous card's view stays.
void LumoBoxDialog::LoadCardView(const RewardItem& item) {
  const std::shared_ptr<const GoalAwardIconConfig> icons = UIConfigService::Instance().GoalAwardIconConfig();
  if (!icons) {
    return;
  }
  if (_cardBackground) {
    if (GoalAwardIconConfig::Sprite background = icons->GetRewardCardBackground(item)) {
      _cardBackground->sprite = background;
    }
  }
  if (_cardInnerLight) {
    _cardInnerLight->color = icons->GetRewardCardInnerLightColor(item);
  }
  const bool character = item.PropType == PropType::Character || item.PropType == PropType::CharacterCard;
  // One card object serves both kinds of reward, so exactly one of the two previews is switched on
  // for each card.
  ViewBuilder::SetActive(_characterPreviewRoot, character);
  ViewBuilder::SetActive(_nonCharacterPreviewRoot, !character);
  if (character && _characterImage) {
    DialogUtils::LoadCharacterImage(*_characterImage, item.RewardId, CharacterImageScale);
  } else if (!character && _cardIcon) {
    // Required as an output argument; the value is not used here.
    bool isCharacter = false;
    if (GoalAwardIconConfig::Sprite icon = icons->GetEventRewardCard(item, false, isCharacter)) {
      _cardIcon->sprite = icon;
      _cardIcon->SetNativeSize();
    }
    engine::RectTransform::Of(_cardIcon->sceneObject())->SetLocalScale({1, 1, 1});
  }
  if (_cardNameTMP) {
    _cardNameTMP->text = icons->GetRewardCardName(item);
  }
  if (_cardRarityTMP) {
    _cardRarityTMP->text = icons->GetCardRarityDesc(item) + " Card";
    _cardRarityTMP->color = icons->GetCardTypeTextColor(item);
  }
  const bool currency = item.PropType == PropType::Currency;
  if (_cardDetailTMP) {
    const std::optional<std::string> name = currency ? DataManager::GetPropNameByUniqueId(item.RewardId) : std::nullopt;
    _cardDetailTMP->text = name ? engine::Format("Your {0}", *name) : std::string("Your Card");
  }
  if (_cardClaimCountTMP) {
    _cardClaimCountTMP->text = "x" + AmountText(AmountOf(item));
    _cardClaimCountTMP->color = engine::Color::white();
  }
  if (_cardLevelTMP) {
    // The level label belongs to currency rewards only, and is hidden for the rest because the
    // card object is reused.
    _cardLevelTMP->sceneObject().SetActive(currency);
    if (currency) {
      _cardLevelTMP->text = GraphicMixedUtil::GraphicMixedFormat(icons->GetRewardLevel(item), GraphicMixedType::All);
    }
  }
}

// Draws an owned amount against a limit. 7 of 10 fills the bar to 0.7 and reads "7/10"; 12 of 10
// reads "12/10" with the bar held at 1. A limit of zero or less, such as the -1 from
// CurrentLimitCount, gives an empty bar and the bare amount.
void LumoBoxDialog::LoadCardNumberView(const ShownAmount& amount, int limitCount) {
  const std::string text = AmountText(amount);
  if (limitCount > 0) {
    // Converted to double first, since dividing whole numbers would turn 7 / 10 into 0.
    const double owned = std::visit([](auto value) { return static_cast<double>(value); }, amount);
    if (_cardProgressBar) {
      _cardProgressBar->SetProgress(static_cast<float>(std::clamp(owned / limitCount, 0.0, 1.0)), false);
    }
    if (_cardProgressTMP) {
      _cardProgressTMP->text = engine::Format("{0}/{1}", text, limitCount);
    }
  } else {
    if (_cardProgressBar) {
      _cardProgressBar->SetProgress(0, false);
    }
    if (_cardProgressTMP) {
      _cardProgressTMP->text = text;
    }
  }
  // A whole new character shows the "NEW!" label in place of the progress bar and detail line;
  // character cards keep the bar.
  const bool newCharacter = _curRewardCard && _curRewardCard->PropType == PropType::Character;
  ViewBuilder::SetActive(_levelProgressRoot, !newCharacter);
  ViewBuilder::SetActive(_newCharacter, newCharacter);
  if (_cardDetailTMP) {
    _cardDetailTMP->sceneObject().SetActive(!newCharacter);
  }
}

int LumoBoxDialog::CurrentLimitCount() const {
  const std::shared_ptr<const GoalAwardIconConfig> icons = UIConfigService::Instance().GoalAwardIconConfig();
  return icons && _curRewardCard ? icons->RewardLevelLimitCount(*_curRewardCard) : -1;
}

int LumoBoxDialog::CurrentPropId() const {
  return _curRewardCard ? DataManager::GetPropUniqueId(_curRewardCard->PropType, _curRewardCard->RewardId) : 0;
}

// Shows the amount from before the current card. A count-up still running for the previous card is
// stopped first, or it would keep overwriting the new numbers. The stopped card loses nothing, as
// its entry already holds the target.
void LumoBoxDialog::LoadOldCardInfomation() {
  if (_numberRoutine.isRunning()) {
    StopRoutine(_numberRoutine);
  }
  const auto entry = _propOrginalAmountDic.find(CurrentPropId());
  if (entry != _propOrginalAmountDic.end()) {
    LoadCardNumberView(entry->second, CurrentLimitCount());
  }
}

// [Count-up]
void LumoBoxDialog::OnCardRevealComplete() {
  const auto entry = _propOrginalAmountDic.find(CurrentPropId());
  if (!_curRewardCard || entry == _propOrginalAmountDic.end()) {
    return;
  }
  const ShownAmount start = entry->second;
  const double amount = _curRewardCard->AmountAsDouble();
  ShownAmount target = start;
  if (const double* from = std::get_if<double>(&start)) {
    target = *from + amount;
  } else {
    target = std::get<std::int64_t>(start) + static_cast<std::int64_t>(_curRewardCard->AmountAsInt());
  }
  // Stored before the count-up starts, not when it ends, so stopping the routine cannot lose the
  // amount. With 10 owned and two cards of 5 and 3 for the same prop, the first counts 10 to 15
  // and the second 15 to 18.
  entry->second = target;
  _numberRoutine = StartRoutine(LoadCardNumber(start, target, CurrentLimitCount()));
}

engine::Routine LumoBoxDialog::LoadCardNumber(ShownAmount start, ShownAmount target, int limitCount) {
  // One clock both drives the interpolation and throttles the shown steps.
  const bool decimal = std::holds_alternative<double>(start);
  const auto asDouble = [](const ShownAmount& value) { return std::visit([](auto v) { return static_cast<double>(v); }, value); };
  const double from = asDouble(start);
  const double to = asDouble(target);
  // The smallest change worth showing: one unit for whole amounts, a ten-thousandth of the target
  // for cash. A cash target of 50000 moves in steps of at least 5.
  const double threshold = decimal ? to * DecimalThreshold : 1.0;
  const bool cash = _curRewardCard && _curRewardCard->IsCashReward();
  const bool cola = _curRewardCard && _curRewardCard->IsColaReward();
  numberChangeCurTime = 0;
  // Starting from false lets the first shown cash step flip it to true and pulse.
  if (decimal) {
    shouldAnimation = false;
  }
  double last = from;
  while (std::abs(to - last) >= threshold) {
    // The clock is doubled, so a reading of 0.5 reaches the target. Each shown step takes 0.05 off
    // the clock again, so the whole count lasts longer than half a second. From 10 to 15, a clock
    // of 0.1 gives 11; that is shown and the clock drops to 0.05.
    const double v = from + (to - from) * std::clamp(2.0 * numberChangeCurTime, 0.0, 1.0);
    // Both conditions must hold: enough time since the last step and a change big enough to see.
    if (numberChangeCurTime >= NumberStepSeconds && v - last >= threshold) {
      // Whole amounts are rounded, and the rounded value becomes the base for the next step.
      last = decimal ? v : std::nearbyint(v);
      LoadCardNumberView(decimal ? ShownAmount{last} : ShownAmount{static_cast<std::int64_t>(last)}, limitCount);
      numberChangeCurTime -= NumberStepSeconds;
      // Cola and cash pulse every second step, other props every step.
      bool pulse = true;
      if (decimal || cola) {
        shouldAnimation = !shouldAnimation;
        pulse = shouldAnimation && (!decimal || cash);
      }
      if (pulse && _dialogAnimator) {
        _dialogAnimator->SetTrigger("scale");
      }
    }
    numberChangeCurTime += engine::Time::deltaTime();
    co_await engine::NextFrame{};
  }
  // The loop may stop within the threshold of a cash target, so the exact amount is written last.
  LoadCardNumberView(target, limitCount);
}

// [Close]
void LumoBoxDialog::OnClosed(DialogBase& dialog) {
  // Credits a box closed before its first tap; after an opening it does nothing.
  ClaimBox();
  DialogBase::OnClosed(dialog);
  if (_rewardInfo && !_rewardInfo->RewardItems.empty()) {
    // Started as a task of the UI group rather than a routine of this dialog, which is closing.
    TaskManager::CreateTask(OnCloseSequence(_rewardInfo), TaskManager::UI_GROUP_ID)->Start();
  }
}

void LumoBoxDialog::OnDestroy() {
  // Covers destruction without a regular close.
  ClaimBox();
  DialogBase::OnDestroy();
}

// Static and holding its own share of the reward, so it does not depend on the dialog still
// existing. Only a boss box leads on to the next-season dialog.
engine::Routine LumoBoxDialog::OnCloseSequence(std::shared_ptr<RewardInfo> reward) {
  if (reward->LumoBoxType != LumoBoxType::Boss) {
    co_return;
  }
  ScreenManager::Instance().ShowDialogSync<NextSeasonDialog>(DialogID_NextSeasonDialog, false, false,
                                                            [](NextSeasonDialog& next) { next.Setup(); });
}

// [Template]
void LumoBoxDialog::BuildTemplate(engine::SceneObject& root) {
  // Creates the object tree and fills the dialog's references as it goes. Sprites, texts and
  // visibility that depend on the reward are set later by SetupView and the card methods.
  engine::Ref<LumoBoxDialog> dialog = ViewBuilder::Dialog<LumoBoxDialog>(root, DialogID_LumoBoxDialog);
  // The zero size does not matter, because Stretch fits the backdrop to its parent.
  engine::RectTransform::Of(ViewBuilder::Picture(root, "Backdrop", {0, 0}, {0, 0}, ViewBuilder::BackdropColor)->sceneObject())->Stretch();
  engine::Ref<engine::SceneObject> content = ViewBuilder::Child(root, "Content", {0, 0}, {1080, 1920});

  // The box, at the bottom, with the hand that points at it until the first tap.
  engine::Ref<engine::SceneObject> box = ViewBuilder::Child(*content, "Box", {0, -480}, {520, 420});
  dialog->_boxContainer = ViewBuilder::Picture(*box, "Container", {0, -40}, {520, 340}, engine::Color::white());
  dialog->_boxMask = ViewBuilder::Picture(*box, "Mask", {0, -40}, {480, 300}, engine::Color::white());
  dialog->_boxCover = ViewBuilder::Picture(*box, "Cover", {0, 140}, {540, 140}, engine::Color::white());
  engine::Ref<engine::SceneObject> hand = ViewBuilder::ObjectOf(*ViewBuilder::Label(*box, "TipHand", {180, -160}, {160, 160}, 120, engine::Color::white(), "TAP!"));
  dialog->_tipHandAnimator = hand->AddComponent<engine::Animator>();
  dialog->_boxAnimator = box->AddComponent<engine::Animator>();

  engine::Ref<engine::SceneObject> remain = ViewBuilder::Child(*content, "Remain", {330, -300}, {150, 150});
  remain->AddComponent<engine::Image>()->color = ViewBuilder::CloseColor;
  dialog->_cardRemainRoot = remain;
  dialog->_cardRemainCount = ViewBuilder::Label(*remain, "Count", {0, 0}, {140, 120}, 72, engine::Color::white());

  // The card that jumps out of the box.
  engine::Ref<engine::SceneObject> card = ViewBuilder::Child(*content, "Card", {0, 330}, {460, 600});
  dialog->_cardRoot = card;
  dialog->_cardAnimator = card->AddComponent<engine::Animator>();
  // Larger than the 460 by 600 card, so the light reaches 50 units beyond each edge.
  dialog->_cardInnerLight = ViewBuilder::Picture(*card, "InnerLight", {0, 0}, {560, 700}, engine::Color::white());
  dialog->_cardBackground = ViewBuilder::Picture(*card, "Background", {0, 0}, {460, 600}, engine::Color::white());
  engine::Ref<engine::SceneObject> plain = ViewBuilder::Child(*card, "NonCharacter", {0, 40}, {300, 300});
  dialog->_nonCharacterPreviewRoot = plain;
  dialog->_cardIcon = ViewBuilder::Picture(*plain, "Icon", {0, 0}, {260, 260}, engine::Color::white());
  engine::Ref<engine::SceneObject> person = ViewBuilder::Child(*card, "Character", {0, 40}, {400, 500});
  dialog->_characterPreviewRoot = person;
  dialog->_characterImage = ViewBuilder::Picture(*person, "Image", {0, 0}, {400, 500}, engine::Color::white());
  dialog->_cardClaimCountTMP = ViewBuilder::Label(*card, "ClaimCount", {0, -230}, {420, 90}, 64, engine::Color::white());
  dialog->_cardLevelTMP = ViewBuilder::Label(*card, "Level", {-160, 250}, {120, 80}, 48, engine::Color::white());
  dialog->_starEffect = ViewBuilder::ObjectOf(*ViewBuilder::Label(*card, "Stars", {0, 330}, {460, 80}, 60, engine::Color{1, 0.85f, 0.2f, 1}, "* * *"));

  // Its details beside the count-up.
  engine::Ref<engine::SceneObject> detail = ViewBuilder::Child(*content, "CardDetail", {0, -40}, {900, 300});
  dialog->_cardDetailRoot = detail;
  detail->AddComponent<engine::Image>()->color = ViewBuilder::PanelColor;
  dialog->_cardNameTMP = ViewBuilder::Label(*detail, "Name", {0, 100}, {860, 80}, 60, ViewBuilder::InkColor);
  dialog->_cardRarityTMP = ViewBuilder::Label(*detail, "Rarity", {0, 35}, {860, 60}, 44, ViewBuilder::InkColor);
  dialog->_cardDetailTMP = ViewBuilder::Label(*detail, "Detail", {-250, -40}, {360, 60}, 40, ViewBuilder::InkColor);
  engine::Ref<engine::SceneObject> level = ViewBuilder::Child(*detail, "LevelProgress", {120, -40}, {420, 60});
  dialog->_levelProgressRoot = level;
  dialog->_cardProgressBar = ViewBuilder::Bar(*level, "Bar", {0, 0}, {420, 56}, ViewBuilder::ConfirmColor);
  dialog->_cardProgressTMP = ViewBuilder::Label(*level, "Progress", {0, 0}, {420, 56}, 40, engine::Color::white());
  dialog->_cardUpgradeIndicator = ViewBuilder::ObjectOf(*ViewBuilder::Label(*detail, "Upgrade", {380, -40}, {80, 80}, 60, ViewBuilder::ConfirmColor, "UP"));
  dialog->_newCharacter = ViewBuilder::ObjectOf(*ViewBuilder::Label(*detail, "NewCharacter", {0, -40}, {600, 70}, 56, ViewBuilder::CloseColor, "NEW!"));

  // The friend bonus line of a free box.
  engine::Ref<engine::SceneObject> friends = ViewBuilder::Child(*content, "FriendBonus", {0, -170}, {900, 90});
  dialog->_facebookExtraRoot = friends;
  dialog->_facebookExtraCola = ViewBuilder::Label(*friends, "Text", {-40, 0}, {780, 80}, 40, engine::Color::white());
  dialog->_facebookTipBtn = ViewBuilder::TextButton(*friends, "Tip", {410, 0}, {80, 80}, ViewBuilder::ConfirmColor, "?");
  // Hidden until SetupView finds that the friend bonus applies.
  friends->SetActive(false);

  const std::pair<engine::Ref<engine::Animator>, const char*> animators[] = {
      {dialog->_dialogAnimator = root.AddComponent<engine::Animator>(), DialogAnimatorPath},
      {dialog->_cardAnimator, CardAnimatorPath},
      {dialog->_boxAnimator, BoxAnimatorPath},
      {dialog->_tipHandAnimator, TipHandAnimatorPath},
  };
  for (const auto& [animator, path] : animators) {
    animator->SetController(engine::Resources::Load<engine::AnimatorController>(path));
  }
}

}  // namespace game
