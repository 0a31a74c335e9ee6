/*
 * Shows the active special deal, counts down to its end and sells it. Setup takes the deal, its
 * prices and its end time once, and LoadVIew then wires the buttons, starts the countdown routine
 * and lays out the reward cards. A click on buy goes to SpecialDealService; on success the deal is
 * claimed, this dialog closes and a LumoBoxDialog receives the reward with its claim action. The
 * routine and the light's tween have no end of their own, so OnDestroy stops both.
 */
#include "game/screens/deal/SpecialDealDialog.h"

#include "engine/core/StringFormat.h"
#include "engine/templates/Templates.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/ui/ObjectTweens.h"
#include "engine/ui/Transform.h"
#include "game/core/FormatUtils.h"
#include "game/core/TimerService.h"
#include "game/screens/deal/DealTemplates.h"
#include "game/screens/lumobox/LumoBoxDialog.h"
#include "game/services/deal/SpecialDealService.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/ViewBuilder.h"

namespace game {
namespace {

// The buy button's look once the deal has run out.
constexpr engine::Color ExpiredButtonColor{0.6f, 0.6f, 0.6f, 1.0f};
constexpr engine::Color LightColor{1.0f, 0.92f, 0.55f, 0.8f};

}  // namespace

void SpecialDealDialog::OnStart() { Setup(); }

void SpecialDealDialog::Setup() {
  // The first deal found stays for the dialog's life. A repeated call, such as OnStart after an
  // explicit Setup, would otherwise add the cards and the routine a second time; with no active
  // deal, a later call can still try again.
  if (_SpecialDealItem) {
    return;
  }
  _SpecialDealItem = SpecialDealService::Instance().CurActiveSpecialDealItem();
  if (!_SpecialDealItem) {
    return;
  }
  originPrize = _SpecialDealItem->OldPrice();
  realPrize = _SpecialDealItem->NewPrice();
  endTime = _SpecialDealItem->SpecialDealData()->ExpiredDateTime();
  LoadVIew();
}

void SpecialDealDialog::LoadVIew() {
  if (_closeBtn) {
    _closeBtn->onClick.Clear();
    _closeBtn->onClick.Add([this] { Close(); });
  }
  if (_buyBtn) {
    _buyBtn->onClick.Clear();
    _buyBtn->onClick.Add([this] { OnClickBuy(); });
  }
  // The routine reads endTime, so Setup must have stored it before this point.
  _refreshCorotine = StartRoutine(CountDown());
  if (_originPrizeLabel) {
    _originPrizeLabel->text = engine::Format(OriginPrizeFormat, originPrize);
  }
  if (_realPrizeLabel) {
    _realPrizeLabel->text = engine::Format(RealPrizeFormat, realPrize);
  }
  if (_buyBtnLabel) {
    _buyBtnLabel->text = "Get";
  }
  const std::vector<RewardItem> noItems;
  // A deal without reward info counts as an empty list and gets no cards.
  const std::vector<RewardItem>& items = _SpecialDealItem->RewardInfo() ? _SpecialDealItem->RewardInfo()->RewardItems : noItems;
  const std::size_t count = items.size();
  // The number of rewards picks the layout: one uses `_single`, two use `_two`, three use
  // `_three`. With four the condition fails at once, so no card is made at all.
  for (std::size_t i = 0; i < count && count <= _three.size(); ++i) {
    InstantiateCard(count == 1 ? _single : count == 2 ? _two[i] : _three[i], items[i]);
  }
  // Of three, the middle card is drawn over the outer two.
  if (_cards.size() == _three.size() && _cards[1]) {
    _cards[1]->GetComponent<engine::Transform>()->SetAsLastSibling();
  }
  if (_Light) {
    // Fades out and back in without end, since -1 means unlimited loops.
    _lightRotationAnimation =
        engine::ObjectTweens::Fade(*_Light, 0.0f, LightPulseSeconds).SetLoops(-1, engine::LoopType::Yoyo).SetEase(engine::Ease::Linear);
  }
}

void SpecialDealDialog::InstantiateCard(const Placement& placement, const RewardItem& item) {
  // Without a card root, or when the template yields no card component, the reward is skipped, so
  // `_cards` can be shorter than the reward list.
  engine::Ref<engine::SceneObject> object =
      _cardRoot ? engine::Templates::Instantiate(mSpecialDealCardItemPrefab.path(), _cardRoot) : nullptr;
  engine::Ref<SpecialDealCardItem> card = object ? object->GetComponent<SpecialDealCardItem>() : nullptr;
  if (!card) {
    return;
  }
  object->SetName("CardItem");
  engine::Ref<engine::Transform> transform = object->GetComponent<engine::Transform>();
  transform->SetLocalPosition(placement.position);
  transform->SetLocalScale(placement.scale);
  transform->SetLocalEulerAngles(placement.eulerAngles);
  card->Setup(item);
  _cards.push_back(card);
}

// The exact end time already counts as expired: zero left is too late to buy.
bool SpecialDealDialog::IsExpired() const { return endTime - TimerService::Instance().UtcNow() <= TimeSpan::Zero(); }

engine::Routine SpecialDealDialog::CountDown() {
  while (true) {
    const TimeSpan left = endTime - TimerService::Instance().UtcNow();
    if (_leftTime) {
      // Past the end the difference turns negative, so it is replaced by a fixed "0s".
      _leftTime->text = left >= TimeSpan::Zero() ? FormatUtils::TimeSpanToString(left) : std::string("0s");
    }
    // Run out: no longer for sale, though a purchase under way is still delivered.
    if (IsExpired() && _buyBtn && _buyBtn->interactable()) {
      _buyBtn->SetInteractable(false);
      if (_buyBtn->_graphicImage) {
        _buyBtn->_graphicImage->color = ExpiredButtonColor;
      }
    }
    // The label and button are only brought up to date once per RefreshSeconds.
    co_await engine::Seconds{RefreshSeconds};
  }
}

void SpecialDealDialog::OnClickBuy() {
  // Expiry is tested here as well because the deal can run out between two countdown passes, while
  // the button still takes clicks. `_purchasing` stops a second purchase while the first is
  // waiting for its answer.
  if (_purchasing || IsClosed() || !_SpecialDealItem || IsExpired()) {
    return;
  }
  _purchasing = true;
  const std::shared_ptr<SpecialDealItem> deal = _SpecialDealItem;
  // The answer may come after the dialog is gone, hence the test of the Ref; the captured
  // shared_ptr keeps the deal alive until then.
  SpecialDealService::Instance().PurchaseSpecialDeal(deal, [self = engine::Ref<SpecialDealDialog>(this), deal](bool success) {
    if (self) {
      self->OnPurchaseCallback(deal, success);
    }
  });
}

void SpecialDealDialog::OnPurchaseCallback(const std::shared_ptr<SpecialDealItem>& deal, bool success) {
  // Cleared on failure as well, so the player can try again.
  _purchasing = false;
  if (!success || !deal) {
    return;
  }
  engine::Ref<SpecialDealDialog> self(this);
  SpecialDealService::Instance().ClaimSpecialDeal(deal, [self](const std::shared_ptr<RewardInfo>& reward, std::function<void()> claim) {
    if (self) {
      self->Close();
    }
    // The reward box opens even if this dialog no longer exists. Its setup lambda borrows `reward`
    // and `claim` by reference, so it has to run before this callback returns.
    ScreenManager::Instance().ShowDialogSync<LumoBoxDialog>(DialogID_LumoBoxDialog, true, false, [&](LumoBoxDialog& box) {
      box.Setup(reward, std::move(claim));
    });
  });
}

void SpecialDealDialog::OnDestroy() {
  StopRoutine(_refreshCorotine);
  _lightRotationAnimation.Kill();
  DialogBase::OnDestroy();
}

void SpecialDealDialog::BuildTemplate(engine::SceneObject& root) {
  engine::Ref<SpecialDealDialog> dialog = ViewBuilder::Dialog<SpecialDealDialog>(root, DialogId_SpecialDealDialog);
  engine::Ref<engine::SceneObject> content = ViewBuilder::Panel(root, {960, 1400}, "Special Deal");
  dialog->_Light = ViewBuilder::Picture(*content, "Light", {0, 180}, {900, 700}, LightColor);
  dialog->_cardRoot = ViewBuilder::Child(*content, "CardRoot", {0, 180}, {900, 700});
  // InstantiateCard looks the card up by this path, so DealTemplates::Register must have run
  // before a deal is shown.
  dialog->mSpecialDealCardItemPrefab._path = DealTemplates::CardPath;
  dialog->_single = {{0, 0, 0}, {1.1f, 1.1f, 1}, {}};
  dialog->_two = {Placement{{-170, -10, 0}, {1, 1, 1}, {0, 0, 6}}, Placement{{170, -10, 0}, {1, 1, 1}, {0, 0, -6}}};
  // At 85% the outer cards are 255 units wide, so their inner edges at 280 - 127.5 = 152.5 just
  // clear the middle card's 150; the 8-degree tilt then makes them overlap it, which is why the
  // draw order matters.
  dialog->_three = {Placement{{-280, -30, 0}, {0.85f, 0.85f, 1}, {0, 0, 8}}, Placement{{0, 0, 0}, {1, 1, 1}, {}},
                    Placement{{280, -30, 0}, {0.85f, 0.85f, 1}, {0, 0, -8}}};
  dialog->_leftTime = ViewBuilder::Label(*content, "LeftTime", {0, -240}, {800, 70}, 48, ViewBuilder::InkColor);
  dialog->_originPrizeLabel = ViewBuilder::Label(*content, "OriginPrize", {0, -330}, {800, 70}, 44, ViewBuilder::InkColor);
  dialog->_realPrizeLabel = ViewBuilder::Label(*content, "RealPrize", {0, -410}, {800, 90}, 72, ViewBuilder::InkColor);
  dialog->_buyBtn = ViewBuilder::Button(*content, "BuyBtn", {0, -560}, {400, 130}, ViewBuilder::ConfirmColor);
  dialog->_buyBtnLabel = ViewBuilder::Label(dialog->_buyBtn->sceneObject(), "Label", {0, 0}, {380, 120}, 56, engine::Color::white());
  dialog->_closeBtn = ViewBuilder::TextButton(*content, "CloseBtn", {420, 640}, {90, 90}, ViewBuilder::CloseColor, "X");
}

}  // namespace game
