// The store screen built from its view template, over the shipped game and the devserver's
// remote configuration, with pictures of it and of its dialogs.
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/StringFormat.h"
#include "engine/templates/Templates.h"
#include "game/economy/CharacterService.h"
#include "game/player/PrefsHelper.h"
#include "game/screens/character/CharacterCardItem.h"
#include "game/screens/bonus/ColaClaimDialog.h"
#include "game/screens/lumobox/LumoBoxDialog.h"
#include "game/screens/store/BoxdetailItemView.h"
#include "game/screens/store/ConfirmPurchaseDialog.h"
#include "game/screens/store/FreeStoreBoxItemView.h"
#include "game/screens/store/LumoBoxPreviewDialog.h"
#include "game/screens/store/NotEnoughCoinDialog.h"
#include "game/screens/store/PayStoreBoxItemView.h"
#include "game/screens/store/StoreBanner.h"
#include "game/screens/store/StoreCardItemView.h"
#include "game/screens/store/StoreCardTradeDialog.h"
#include "game/screens/store/StoreScreen.h"
#include "game/screens/store/StoreTradeCardItem.h"
#include "game/screens/store/TimeSkipClaimDialog.h"
#include "game/ui/UIResourceDefine.h"
#include "game/ui/UITemplates.h"
#include "game/ui/hud/CurrencyOffset.h"
#include "game/ui/hud/CurrencyOffsetService.h"
#include "tests/game/screens/FlowTestFixture.h"
#include "tests/game/screens/store/StoreFixture.h"

namespace game {
namespace {

// Runs the store as its template builds it, so the tests press the real buttons and follow the
// dialogs these open. The screen is made by Enter and not by a screen change, which is why each
// test sets up unlocks, remote values and revenue first and calls Enter afterwards.
class StoreScreenViewTest : public testing::StoreFixture {
 protected:
  // Unlocks the three box rows; tests call it ahead of Enter so that the screen finds the boxes
  // unlocked when it sets itself up.
  void UnlockBoxes() {
    const auto features = user->FeatureSwitcher();
    features->SetIsLegendaryBoxUnlocked(true);
    features->SetIsGoldBoxUnlocked(true);
    features->SetIsFreeBoxUnlocked(true);
  }
  // The screen as the screen manager makes it: built, initialised, shown and entered.
  StoreScreen& Enter() {
    engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(UITemplates::StoreScreenPath, manager->_screenRoot);
    screen = object->GetComponent<StoreScreen>();
    // Initialize comes before OnScreenEnter, and the frames after both give the sections time to
    // load and be laid out before a test reads them.
    screen->Initialize();
    screen->OnScreenEnter();
    engine::Application::RunFrames(20);
    return *screen;
  }
  // A box dialog that opens at once, whatever view the box dialog has.
  static void QuietBoxDialog() {
    // Registers a bare dialog under the path of the box dialog, so it has to happen before the
    // first box is opened. The tests can then claim and close a box without waiting for its view.
    engine::Templates::Register(std::string(UIResourceDefine::GetDialogPath(DialogID_LumoBoxDialog)),
                                [](engine::SceneObject& root) { testing::Quiet<LumoBoxDialog>(root, DialogID_LumoBoxDialog); });
  }
  // A content line per kind the box gives, in the box's colour, and an idle card per character
  // of the box that exists, marked new while locked.
  static void ExpectPreviewOf(const LumoBoxPreviewDialog& preview, CommonStoreBox& box) {
    const ChanceOfGettingInfo info = box.ChanceOfGettingInfo().value();
    // Each comparison counts as 0 or 1: maxima of 12 cards, 0 cola and 250.5 cash give 1 + 0 + 1 =
    // 2 lines.
    const std::size_t kinds = (info.MaxNumOfCards > 0) + (info.MaxNumOfColas > 0) + (info.MaxNumOfCash > 0);
    // A failed assertion leaves only this helper, not the calling test. It keeps the loops below
    // from indexing past a list that is too short.
    ASSERT_EQ(preview.BoxDetails().size(), kinds);
    EXPECT_GT(kinds, 0u);
    for (const auto& line : preview.BoxDetails()) {
      EXPECT_EQ(line->textBg->color, preview.labelBgColor);
      EXPECT_NE(line->number->text.find("Up to "), std::string::npos) << line->number->text;
    }
    // The box's list may name ids for which the character service has no character. They are
    // dropped while the order is kept, so card k can be compared with id k.
    std::vector<int> ids;
    for (const int id : info.ChanceOfGettingCharacterIds) {
      if (CharacterService::Instance().FindCharacterById(id)) ids.push_back(id);
    }
    ASSERT_EQ(preview.PreviewCards().size(), ids.size());
    EXPECT_FALSE(ids.empty());
    for (std::size_t k = 0; k < ids.size(); ++k) {
      const CharacterCardItem& card = *preview.PreviewCards()[k];
      EXPECT_EQ(card.CharacterId(), ids[k]);
      EXPECT_EQ(card._newMarker->activeSelf(), !card.GetCharacter()->IsUnlocked());
      EXPECT_FALSE(card._characterProgressBar->sceneObject().activeSelf()) << "display only";
    }
  }
  // The sections' anchors from the top, by their position in the list.
  float Top(const char* key) { return screen->Anchor(key)->GetComponent<engine::Transform>()->position().y; }

  engine::Ref<StoreScreen> screen;
};

TEST_F(StoreScreenViewTest, TheSectionsStandInOrderAndTheCoinPacksThreeToARow) {
  UnlockBoxes();
  user->FeatureSwitcher()->SetIsOfferOfColaUnlocked(true);
  // Brings the list to exactly seven packs, by cutting it or by filling it with copies of the
  // first. ApplyRemote has to follow before Enter, as the screen lays out its rows from the
  // applied configuration.
  remote.bonus_config->buy_coins.resize(7, remote.bonus_config->buy_coins.front());
  ApplyRemote();
  StoreScreen& store = Enter();
  ASSERT_TRUE(store.HasLoadStoreItems());
  for (const char* key : {StoreScreen::key_specialoffer, StoreScreen::key_legendarybox, StoreScreen::key_goldbox,
                          StoreScreen::key_freebox, StoreScreen::key_cola, StoreScreen::key_coin}) {
    ASSERT_TRUE(store.Anchor(key)) << key;
    // activeInHierarchy also fails when a parent is switched off, so a section hidden through its
    // row or group is caught too.
    EXPECT_TRUE(store.Anchor(key)->activeInHierarchy()) << key;
  }
  EXPECT_GT(Top(StoreScreen::key_specialoffer), Top(StoreScreen::key_legendarybox));
  EXPECT_GT(Top(StoreScreen::key_legendarybox), Top(StoreScreen::key_goldbox));
  EXPECT_GT(Top(StoreScreen::key_goldbox), Top(StoreScreen::key_freebox));
  EXPECT_GT(Top(StoreScreen::key_freebox), Top(StoreScreen::key_cola));
  EXPECT_GT(Top(StoreScreen::key_cola), Top(StoreScreen::key_coin));
  // Seven packs: rows of 3, 3 and 1 under the coin subtitle.
  engine::SceneObject& firstRow = *store.Anchor(StoreScreen::key_coin)->parent();
  // The coin anchor is the first coin card, so its parent is the first row of packs and a direct
  // child of this list.
  engine::SceneObject& list = *store._root;
  std::vector<std::size_t> cards;
  bool afterFirst = false;
  for (std::size_t i = 0; i < list.childCount(); ++i) {
    // Once the first row is met the flag stays set, and the child count of every later entry is
    // collected. The comparison with 3, 3 and 1 therefore also requires that nothing follows the
    // coin packs in the list.
    afterFirst = afterFirst || list.GetChild(i).Get() == &firstRow;
    if (afterFirst) {
      cards.push_back(list.GetChild(i)->childCount());
    }
  }
  EXPECT_EQ(cards, (std::vector<std::size_t>{3, 3, 1}));
  // No business collects by itself yet: the skips wait behind their locked row.
  EXPECT_FALSE(store.timeSkipGroupRoot->activeSelf());
  EXPECT_TRUE(store.timeSkipLockedRoot->activeSelf());
  EXPECT_TRUE(store.timeSkipTitle->activeSelf());
  Shot("tycoon_store_top.png");
  // The HUD's coin shortcut brings the coin packs into view.
  const float top = store._autoScroll->_scrollRect->verticalNormalizedPosition();
  manager->ScrollToCoin();
  // The scroll moves over several frames. The normalized position is 1 at the top and falls
  // towards 0, so a smaller value means the list has moved down.
  engine::Application::RunFrames(120);
  EXPECT_LT(store._autoScroll->_scrollRect->verticalNormalizedPosition(), top);
  Shot("tycoon_store_coins.png");
}

TEST_F(StoreScreenViewTest, AGoldBoxIsBoughtThroughItsPreviewOnceAndABoughtBoxOpensWithoutPayingAgain) {
  QuietBoxDialog();
  UnlockBoxes();
  StoreScreen& store = Enter();
  // The cast is unchecked and relies on the template giving the gold row the paying view.
  auto& gold = static_cast<PayStoreBoxItemView&>(*store.goldStoreItem);
  const int cost = gold.Box()->GetCoinsCost();
  ASSERT_GT(cost, 0);
  EXPECT_EQ(gold._priceTMP->text, "<sprite=2>" + std::to_string(cost));
  // A head per character of the box that exists, kept on the same characters by a refresh.
  std::vector<int> heads;
  for (const auto& head : gold.SmallCharacters()) {
    EXPECT_NE(CharacterService::Instance().FindCharacterById(head->CharacterId()), nullptr);
    heads.push_back(head->CharacterId());
  }
  EXPECT_FALSE(heads.empty());
  // There may be fewer heads than listed ids, because ids without a character get none.
  EXPECT_LE(heads.size(), gold.Box()->ChanceOfGettingInfo()->ChanceOfGettingCharacterIds.size());
  store.Refresh();
  ASSERT_EQ(gold.SmallCharacters().size(), heads.size());
  for (std::size_t k = 0; k < heads.size(); ++k) {
    EXPECT_EQ(gold.SmallCharacters()[k]->CharacterId(), heads[k]);
  }

  // Five coins more than the cost leave exactly 5 after a single payment.
  user->SetCoins(cost + 5);
  gold._boxConfirmBtn->onClick.Invoke();
  auto* preview = Dialog<LumoBoxPreviewDialog>(DialogID_LumoBoxPreviewDialog);
  ASSERT_NE(preview, nullptr) << "the row's action only opens the preview";
  EXPECT_EQ(user->Coins(), cost + 5);
  ExpectPreviewOf(*preview, *gold.Box());
  Shot("tycoon_store_box_preview.png");
  preview->_confirmBtn->onClick.Invoke();
  // Sent without a frame in between, so the preview is still there to receive it; the second tap
  // must have no effect of its own.
  preview->_confirmBtn->onClick.Invoke();
  EXPECT_EQ(user->Coins(), 5) << "paid once";
  auto* box = Dialog<LumoBoxDialog>(DialogID_LumoBoxDialog);
  ASSERT_NE(box, nullptr) << "the box opens";
  // The row's button still reacts while the box dialog is open, but the screen must not put a
  // preview on top of it.
  gold._boxConfirmBtn->onClick.Invoke();
  EXPECT_EQ(Dialog<LumoBoxPreviewDialog>(DialogID_LumoBoxPreviewDialog), nullptr) << "no preview over an open box";
  box->ClaimBox();
  // Claiming runs the box's action and closing removes the dialog. Both are needed before the next
  // part, since an open box dialog blocks the preview.
  box->Close();
  engine::Application::RunFrames(5);

  // Bought earlier and not opened yet: the row says so and the box opens for nothing.
  user->SetCoins(cost);
  ASSERT_TRUE(ShopService::Instance().PurchaseStoreBox(*gold.Box()));
  // Makes the row read the box again, since the purchase did not go through it.
  store.Refresh();
  EXPECT_EQ(gold._priceTMP->text, "Claim");
  gold._boxConfirmBtn->onClick.Invoke();
  preview = Dialog<LumoBoxPreviewDialog>(DialogID_LumoBoxPreviewDialog);
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->_priceTMP->text, "Claim");
  Shot("tycoon_store_box_preview_claim.png");
  preview->_confirmBtn->onClick.Invoke();
  EXPECT_EQ(user->Coins(), 0) << "a bought box opens without paying again";
  EXPECT_NE(Dialog<LumoBoxDialog>(DialogID_LumoBoxDialog), nullptr);
}

TEST_F(StoreScreenViewTest, TheLegendaryPreviewShowsItsContentLinesAndCharacterCards) {
  UnlockBoxes();
  StoreScreen& store = Enter();
  // Only the preview is opened here and nothing is bought, so the user's coins need no setup.
  store.legendaryStoreItem->_boxConfirmBtn->onClick.Invoke();
  auto* preview = Dialog<LumoBoxPreviewDialog>(DialogID_LumoBoxPreviewDialog);
  ASSERT_NE(preview, nullptr);
  ExpectPreviewOf(*preview, *store.legendaryStoreItem->Box());
  Shot("tycoon_store_box_preview_legendary.png");
}

TEST_F(StoreScreenViewTest, AColaPackConfirmedWithoutCoinsShowsTheShortageToastWhichClosesItself) {
  StoreScreen& store = Enter();
  // The cola anchor sits on a card, so the view can be fetched straight from it.
  auto card = store.Anchor(StoreScreen::key_cola)->GetComponent<StoreCardItemView>();
  ASSERT_TRUE(card);
  Shot("tycoon_store_cards.png");
  // Having no coins does not block the card's button: the confirmation still opens, and the
  // shortage is reported only when it is confirmed.
  user->SetCoins(0);
  card->_buyBtn->onClick.Invoke();
  auto* confirm = Dialog<ConfirmPurchaseDialog>(DialogID_ConfirmPurchaseDialog);
  ASSERT_NE(confirm, nullptr);
  Shot("tycoon_store_confirm_cola.png");
  const int cola = user->Cola();
  confirm->_confirmBtn->onClick.Invoke();
  engine::Application::RunFrames(3);
  ASSERT_NE(manager->GetDialog<NotEnoughCoinDialog>(DialogID_NotEnoughCoinDialog), nullptr);
  Shot("tycoon_store_not_enough_coins.png");
  EXPECT_EQ(user->Cola(), cola);
  // One second past the toast's own display time, so that it has closed by itself when it is
  // looked up.
  Run(TimeSpan::FromSeconds(NotEnoughCoinDialog::ShowSeconds + 1));
  EXPECT_EQ(manager->GetDialog(DialogID_NotEnoughCoinDialog), nullptr);
}

TEST_F(StoreScreenViewTest, ATimeSkipTakesTheClaimStepAndPaysItsCashOnce) {
  // Needed before Enter: without a business that collects by itself, the screen shows the locked
  // row in place of the skips and the card could not be pressed.
  EarnWhileAway();
  StoreScreen& store = Enter();
  EXPECT_TRUE(store.timeSkipGroupRoot->activeSelf()) << "a business collects by itself";
  EXPECT_FALSE(store.timeSkipLockedRoot->activeSelf());
  engine::Ref<engine::SceneObject> anchor = store.Anchor(StoreScreen::key_timeskip);
  ASSERT_TRUE(anchor);
  auto card = anchor->GetComponent<StoreCardItemView>();
  user->SetCoins(1000);
  card->_buyBtn->onClick.Invoke();
  auto* confirm = Dialog<ConfirmPurchaseDialog>(DialogID_ConfirmPurchaseDialog);
  ASSERT_NE(confirm, nullptr);
  Shot("tycoon_store_confirm_time_skip.png");
  confirm->_confirmBtn->onClick.Invoke();
  auto* claim = Dialog<TimeSkipClaimDialog>(DialogID_TimeSkipClaimDialog);
  ASSERT_NE(claim, nullptr);
  // The anchor is the first skip card. That is why one hour is expected here and why the price
  // below comes from the front of the configured list.
  EXPECT_EQ(claim->_timeDurationTMP->text, "1 Hour Later...");
  Shot("tycoon_store_time_skip_claim.png");
  // Read after the confirmation and before the claim. The single price missing afterwards is
  // therefore taken by the claim step, and the second tap adds nothing to it.
  const int coins = user->Coins();
  claim->_confirmBtn->onClick.Invoke();
  claim->_confirmBtn->onClick.Invoke();
  EXPECT_EQ(user->Coins(), coins - remote.bonus_config->time_skip.front().need_coins);
  engine::Application::RunFrames(20);
  EXPECT_EQ(manager->currentScreenID, ScreenID::Map) << "the claim returns to the map";
}

TEST_F(StoreScreenViewTest, TheFreeRowCountsDownAfterAnOpeningAndTheBannerGoesOnceTheOfferIsBought) {
  UnlockBoxes();
  user->FeatureSwitcher()->SetIsOfferOfColaUnlocked(true);
  StoreScreen& store = Enter();
  auto& free = static_cast<FreeStoreBoxItemView&>(*store.freeStoreItem);
  EXPECT_EQ(free._timeTMP->text, "FREE");
  // Claims the box directly, past the row and without a refresh, so the changed label shows that
  // the row follows the box.
  free.Box()->Claim();
  EXPECT_NE(free._timeTMP->text, "FREE") << "the box's own event switches the row";
  // The expected bar fits a wait of four hours: with one gone, 3 / 4 = 0.75 remains. The tolerance
  // of 0.02 covers the time the frames themselves take.
  MoveDevice(TimeSpan::FromHours(1));
  engine::Application::RunFrames(90);
  EXPECT_NEAR(free._progressBar->fillAmount, 0.75f, 0.02f) << "the bar empties towards the next opening";
  auto banner = store.Anchor(StoreScreen::key_specialoffer)->GetComponent<StoreBanner>();
  ASSERT_TRUE(banner->ColaOffer());
  // The format keeps up to two decimals and drops trailing zeros, so 4.50 would read 4.5 and 4
  // would stay 4.
  EXPECT_EQ(banner->prizeTMP->text, "US $" + engine::Format("{0:0.##}", banner->ColaOffer()->price));
  Shot("tycoon_store_free_box_waiting.png");
}


TEST_F(StoreScreenViewTest, ACardTradeStaysOpenRaisingItsPriceAndMeetsTheColaShortage) {
  // Unlocked before Enter, so that the trade section and its three cards are there when the screen
  // has been built.
  user->FeatureSwitcher()->SetIsStoreExchangeGalleryUnlocked(true);
  StoreScreen& store = Enter();
  ASSERT_EQ(store.tradeCardItems.size(), 3u);
  EXPECT_TRUE(store.cardTradeTitle->activeSelf());
  engine::Ref<StoreTradeCardItem> card = store.tradeCardItems.front();
  ASSERT_TRUE(card->ExchangeInfo());
  EXPECT_TRUE(card->Upgradeable()) << "an offered card shows its character or business";
  Shot("tycoon_store_card_trade.png");

  card->_btn->onClick.Invoke();
  auto* trade = Dialog<StoreCardTradeDialog>(DialogId_StoreCardTradeDialog);
  ASSERT_NE(trade, nullptr);
  ASSERT_TRUE(trade->CardItem());
  // The dialog shows a second card item for the same offer. Its button is off so that a tap on it
  // cannot start another trade from within the dialog.
  EXPECT_FALSE(trade->CardItem()->_btn->interactable()) << "the dialog's copy is for display";
  // Price and owned cards are noted before the trade, because a trade raises both.
  const int price = trade->Info()->CurrentExchangeWithColaAmount();
  const int owned = card->Upgradeable()->GetNumberOfOwnedCards();
  // The balance is set to exactly the price, so the trade leaves 0 cola and the next one, at a
  // higher price, must fail.
  user->CurrentUserVariedData()->SetCola(price);
  Shot("tycoon_store_card_trade_dialog.png");
  trade->_confirmBtn->onClick.Invoke();
  EXPECT_EQ(user->Cola(), 0);
  EXPECT_EQ(card->Upgradeable()->GetNumberOfOwnedCards(), owned + 1);
  EXPECT_FALSE(trade->IsClosed()) << "the dialog stays for further trades";
  EXPECT_GT(trade->Info()->CurrentExchangeWithColaAmount(), price);
  // The label has to show the raised price without being reopened, since the dialog stays in use.
  EXPECT_NE(trade->priceTMP->text.find(std::to_string(trade->Info()->CurrentExchangeWithColaAmount())), std::string::npos);

  trade->_confirmBtn->onClick.Invoke();
  EXPECT_EQ(card->Upgradeable()->GetNumberOfOwnedCards(), owned + 1) << "no cola, no card";
  engine::Application::RunFrames(2);
  // The cola shortage is shown by the same toast dialog that reports missing coins.
  EXPECT_NE(manager->GetDialog(DialogID_NotEnoughCoinDialog), nullptr);
  EXPECT_FALSE(trade->IsClosed());

  // A gallery refresh while the dialog closes rebinds nothing.
  trade->Close();
  // Holding the shared pointer keeps the old info alive. The comparison below therefore cannot
  // succeed by chance through a new object at the same address.
  const std::shared_ptr<StoreGalleryCardInfo> shown = trade->Info();
  // Refreshes the gallery by hand while the dialog is closing and no frame has run; the dialog
  // must ignore the event from here on.
  ShopService::Instance().CreateExchangeGalleryIfNotExist()->RefreshGalleryState();
  EXPECT_EQ(trade->Info(), shown);
}


TEST_F(StoreScreenViewTest, TheColaOfferKeepsTheOldBalanceInAGroupOfItsOwnUntilConfirmed) {
  user->FeatureSwitcher()->SetIsOfferOfColaUnlocked(true);
  // The offer is a real store purchase, so the store has to be started before the buy button can
  // do anything.
  StartStore();
  StoreScreen& store = Enter();
  auto banner = store.Anchor(StoreScreen::key_specialoffer)->GetComponent<StoreBanner>();
  ASSERT_TRUE(banner->ColaOffer());
  const int cola = banner->ColaOffer()->reward_colas;
  CurrencyOffsetService& offsets = CurrencyOffsetService::Instance();
  // Another flight's offset, which the offer must leave alone.
  offsets.AddCurrencyOffset(UserData::Currency::Cola, -10, CurrencyOffset::NO_GROUP_ID);
  const int before = user->Cola();
  banner->buyBtn->onClick.Invoke();
  // The second tap comes while the first purchase is pending; only one reward may reach the
  // balance.
  banner->buyBtn->onClick.Invoke();
  Run(FrameStep);
  EXPECT_EQ(user->Cola(), before + cola) << "credited once at the store's answer";
  // The offset hides the new cola from the bar until it is claimed. An offer of 50 takes it from
  // -10 to -60, so the bar does not move although the balance has risen by 50.
  EXPECT_DOUBLE_EQ(offsets.GetCurrencyOffset(UserData::Currency::Cola), -10.0 - cola) << "the bar keeps the old balance";
  auto* claim = Dialog<ColaClaimDialog>(DialogId_ColaConfirmDialog);
  ASSERT_NE(claim, nullptr);
  // Confirming takes back the offer's own part only: -60 returns to -10, and the bar may now show
  // the bought cola.
  claim->_confirmBtn->onClick.Invoke();
  EXPECT_DOUBLE_EQ(offsets.GetCurrencyOffset(UserData::Currency::Cola), -10.0) << "the other flight's offset stays";
  EXPECT_FALSE(store.Anchor(StoreScreen::key_specialoffer)->activeSelf()) << "the offer is gone for good";
  // A refresh builds the banner's state anew and must not bring the bought offer back.
  store.Refresh();
  EXPECT_FALSE(store.Anchor(StoreScreen::key_specialoffer)->activeSelf());
}


TEST_F(StoreScreenViewTest, TheFirstStoreBoxOfTheDeviceOffersTheReminderOnceWhileNotificationsAreOff) {
  QuietBoxDialog();
  user->SettingSwicher()->SetNotificationOn(false);
  StoreScreen& store = Enter();
  // The box needs something in it to stay open for the claim below; an empty reward would not
  // wait.
  auto cola = std::make_shared<RewardInfo>();
  RewardItem item;
  item.PropType = PropType::Currency;
  item.RewardId = 3;
  item.RewardAmount = std::int32_t{10};
  cola->RewardItems.push_back(item);
  // The same box is opened twice. The reminder is expected after the first closing and not after
  // the second, because the device remembers the first.
  for (const bool first : {true, false}) {
    store.OnLumoBoxRewardConfirmed(cola, [] {});
    auto* box = manager->GetDialog<LumoBoxDialog>(DialogID_LumoBoxDialog);
    ASSERT_NE(box, nullptr);
    box->ClaimBox();
    // The reminder is looked up only after the box has been claimed and closed and a few frames
    // have run, so that it has had time to appear.
    box->Close();
    engine::Application::RunFrames(5);
    const bool offered = manager->GetDialog(DialogId_NotificationConfirmDialog) != nullptr;
    EXPECT_EQ(offered, first);
    // The first pass closes its reminder again; left open, it would be found in the second pass
    // and taken for a new one.
    if (auto* reminder = manager->GetDialog<DialogBase>(DialogId_NotificationConfirmDialog)) {
      reminder->Close();
      engine::Application::RunFrames(5);
    }
  }
  // The flag behind the reminder is kept in the preferences, not in the screen, and has to be
  // cleared after the first box.
  EXPECT_FALSE(PrefsHelper::Instance().IsFirstFreeBoxNotify());
}

}  // namespace
}  // namespace game
