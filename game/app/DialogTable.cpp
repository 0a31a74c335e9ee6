/*
 * Holds the table that ties each dialog id to its view path and the function that builds its
 * template, and hands it to the dialog framework at start-up. GameManager::RegisterScenes calls
 * the install after the shared templates are registered and before it registers the scenes. Ids,
 * paths and class names do not always match: DialogId_ColaConfirmDialog opens the ColaClaimDialog
 * view and DialogId_FriendleaderDialog the FriendboardDialog one, so look a dialog up by its id's
 * row instead of deriving one name from another. Views without a row register their own templates
 * beside the table.
 */
#include "game/app/DialogTable.h"

#include "game/guide/GuideDialog.h"
#include "game/screens/ads/AdsLoadDialog.h"
#include "game/screens/bonus/ColaClaimDialog.h"
#include "game/screens/bonus/DoubleCashDialog.h"
#include "game/screens/bonus/FreebonusDialog.h"
#include "game/screens/bonus/FreebonusDisplay.h"
#include "game/screens/boss/BossFightDialog.h"
#include "game/screens/boss/EndSeasonDialog.h"
#include "game/screens/boss/NextSeasonDialog.h"
#include "game/screens/business/AutomatePurchaseDialog.h"
#include "game/screens/business/BusinessRelatedCharacterDialog.h"
#include "game/screens/business/BusinessUpgradeDialog.h"
#include "game/screens/business/BuyUpgradeBusinessDialog.h"
#include "game/screens/business/NewBusinessDialog.h"
#include "game/screens/character/BuyCharacterUpgradeDialog.h"
#include "game/screens/character/CharacterUpgradeDialog.h"
#include "game/screens/character/NewCharacterDialog.h"
#include "game/screens/character/NotInMapUpgradeResultDialog.h"
#include "game/screens/deal/SpecialDealDialog.h"
#include "game/screens/event/ActivityProgressView.h"
#include "game/screens/event/ActivityRewardDialog.h"
#include "game/screens/event/BackToMainDialog.h"
#include "game/screens/event/EventComingSoonDialog.h"
#include "game/screens/event/RewardUnlockAnimDialog.h"
#include "game/screens/goal/GoalCompleteDialog.h"
#include "game/screens/goal/GoalDisplay.h"
#include "game/screens/goal/NewGoalDialog.h"
#include "game/screens/leaderboard/FriendboardBonusDialog.h"
#include "game/screens/leaderboard/FriendboardDialog.h"
#include "game/screens/leaderboard/LeaderboardDialog.h"
#include "game/screens/lumobox/LumoBoxDialog.h"
#include "game/screens/offline/WelcomeBackDialog.h"
#include "game/screens/settings/FeedbackDialog.h"
#include "game/screens/settings/FeedbackMsgItem.h"
#include "game/screens/settings/NotificationConfirmDialog.h"
#include "game/screens/settings/OptionsDialog.h"
#include "game/screens/settings/SaveSelectionDialog.h"
#include "game/screens/store/ConfirmPurchaseDialog.h"
#include "game/screens/store/LumoBoxPreviewDialog.h"
#include "game/screens/store/NotEnoughCoinDialog.h"
#include "game/screens/store/StoreCardTradeDialog.h"
#include "game/screens/store/TimeSkipClaimDialog.h"
#include "game/screens/trade/CardTradeColaDialog.h"
#include "game/ui/UIResourceDefine.h"
#include "game/ui/UITemplates.h"

namespace game {
namespace {

// Adding a dialog is one row here plus its class, whose template builder the row names; a row
// without a builder is a dialog whose view is not built yet. The tests check that every id has
// a row and every builder makes a dialog of its row's id.
constexpr DialogRow GameDialogs[] = {
    {DialogID_BusinessUpgradeDialog, "Prefabs/Dialogs/BusinessUpgradeDialog", &BusinessUpgradeDialog::BuildTemplate},
    {DialogID_BuyUpgradeBusinessDialog, "Prefabs/Dialogs/BuyUpgradeBusinessDialog", &BuyUpgradeBusinessDialog::BuildTemplate},
    {DialogID_BuyCharacterUpgradeDialog, "Prefabs/Dialogs/BuyCharacterUpgradeDialog", &BuyCharacterUpgradeDialog::BuildTemplate},
    {DialogID_CharacterUpgradeDialog, "Prefabs/Dialogs/CharacterUpgradeDialog", &CharacterUpgradeDialog::BuildTemplate},
    {DialogID_AutomatePurchaseDialog, "Prefabs/Dialogs/AutomatePurchaseDialog", &AutomatePurchaseDialog::BuildTemplate},
    {DialogID_WelcomeBackDialog, "Prefabs/Dialogs/WelcomeBackDialog", &WelcomeBackDialog::BuildTemplate},
    {DialogID_DoubleCashDialog, "Prefabs/Dialogs/DoubleCashDialog", &DoubleCashDialog::BuildTemplate},
    {DialogID_OptionsDialog, "Prefabs/Dialogs/OptionsDialog", &OptionsDialog::BuildTemplate},
    {DialogID_BusinessRelatedCharacterDialog, "Prefabs/Dialogs/BusinessRelatedCharacterDialog", &BusinessRelatedCharacterDialog::BuildTemplate},
    {DialogID_NotInMapUpgradeResultDialog, "Prefabs/Dialogs/NotInMapUpgradeResultDialog", &NotInMapUpgradeResultDialog::BuildTemplate},
    {DialogID_BossFightDialog, "Prefabs/Dialogs/BossFightDialog", &BossFightDialog::BuildTemplate},
    {DialogID_LumoBoxDialog, "Prefabs/Dialogs/LumoBoxDialog", &LumoBoxDialog::BuildTemplate},
    {DialogID_ConfirmPurchaseDialog, "Prefabs/Dialogs/ConfirmPurchaseDialog", &ConfirmPurchaseDialog::BuildTemplate},
    {DialogID_LumoBoxPreviewDialog, "Prefabs/Dialogs/LumoBoxPreviewDialog", &LumoBoxPreviewDialog::BuildTemplate},
    {DialogID_NotEnoughCoinDialog, "Prefabs/Dialogs/NotEnoughCoinDialog", &NotEnoughCoinDialog::BuildTemplate},
    {DialogID_TimeSkipClaimDialog, "Prefabs/Dialogs/TimeSkipClaimDialog", &TimeSkipClaimDialog::BuildTemplate},
    {DialogID_NextSeasonDialog, "Prefabs/Dialogs/NextSeasonDialog", &NextSeasonDialog::BuildTemplate},
    {DialogID_NewCharacterDialog, "Prefabs/Dialogs/NewCharacterDialog", &NewCharacterDialog::BuildTemplate},
    {DialogID_NewBusinssDialog, "Prefabs/Dialogs/NewBusinessDialog", &NewBusinessDialog::BuildTemplate},
    {DialogID_GuideDialog, GuideDialog::TemplatePath, &GuideDialog::BuildTemplate},
    {DialogID_NewGoal, "Prefabs/Dialogs/NewGoalDialog", &NewGoalDialog::BuildTemplate},
    {DialogID_GoalCompleteDialog, "Prefabs/Dialogs/GoalCompleteDialog", &GoalCompleteDialog::BuildTemplate},
    {DialogID_FreebonusDialog, "Prefabs/Dialogs/FreebonusDialog", &FreebonusDialog::BuildTemplate},
    {DialogID_EndSeasonDialog, "Prefabs/Dialogs/EndSeasonDialog", &EndSeasonDialog::BuildTemplate},
    {DialogID_ToastDialog, "Prefabs/Dialogs/ToastDialog", &UITemplates::BuildToast},
    {DialogId_AdsLoadDialog, AdsLoadDialog::TemplatePath, &AdsLoadDialog::BuildTemplate},
    {DialogId_SpecialDealDialog, "Prefabs/Dialogs/SpecialDealDialog", &SpecialDealDialog::BuildTemplate},
    {DialogId_FeedbackDialog, "Prefabs/Dialogs/FeedbackDialog", &FeedbackDialog::BuildTemplate},
    {DialogId_ColaConfirmDialog, "Prefabs/Dialogs/ColaClaimDialog", &ColaClaimDialog::BuildTemplate},
    {DialogId_CardTradeColaDialog, "Prefabs/Dialogs/CardTradeColaDialog", &CardTradeColaDialog::BuildTemplate},
    {DialogId_StoreCardTradeDialog, "Prefabs/Dialogs/StoreCardTradeDialog", &StoreCardTradeDialog::BuildTemplate},
    {DialogId_LeaderboardDialog, "Prefabs/Dialogs/LeaderboardDialog", &LeaderboardDialog::BuildTemplate},
    {DialogId_ActivityRewardDialog, "Prefabs/Dialogs/ActivityRewardDialog", &ActivityRewardDialog::BuildTemplate},
    {DialogId_BackToMainDialog, "Prefabs/Dialogs/BackToMainDialog", &BackToMainDialog::BuildTemplate},
    {DialogId_RewardUnlockAnimDialog, "Prefabs/Dialogs/RewardUnlockAnimDialog", &RewardUnlockAnimDialog::BuildTemplate},
    {DialogId_EventComingSoonDialog, "Prefabs/Dialogs/EventComingSoonDialog", &EventComingSoonDialog::BuildTemplate},
    {DialogId_FriendleaderDialog, "Prefabs/Dialogs/FriendboardDialog", &FriendboardDialog::BuildTemplate},
    {DialogId_NotificationConfirmDialog, "Prefabs/Dialogs/NotificationConfirmDialog", &NotificationConfirmDialog::BuildTemplate},
    {DialogId_SaveSelectionDialog, "Prefabs/Dialogs/SaveSelectionDialog", &SaveSelectionDialog::BuildTemplate},
    {DialogId_FriendboardBonusDialog, "Prefabs/Dialogs/FriendboardBonusDialog", &FriendboardBonusDialog::BuildTemplate},
};

}  // namespace

// The span is a view of the constexpr array and copies no rows. The array has static storage, so
// the span stays valid for the whole run and a caller may keep it. The length comes from the
// array, so a new row is seen without a count to change. The rows are const: a path or builder is
// changed in the array above, not through the span.
std::span<const DialogRow> DialogTable::Rows() { return GameDialogs; }

// Covers two kinds of view. Dialogs get in through their row, so a new one needs no line here. A
// view that has no row, such as the goal display or a feedback message, has to be registered by a
// call of its own below, and adding such a view means adding such a call.
void DialogTable::Install() {
  // Going through Rows() gives the framework the same table that other readers of the rows get.
  // For example, DialogID_GuideDialog arrives with GuideDialog::TemplatePath as its path and
  // GuideDialog::BuildTemplate as its builder, while DialogID_ToastDialog arrives with a builder
  // that belongs to UITemplates and not to a dialog class.
  UIResourceDefine::SetDialogTable(Rows());
  // The views from here on have no row, so the table alone would not bring in their templates. The
  // feedback dialog and its message item are separate templates: the dialog has its row, the item
  // is registered here.
  FeedbackMsgItem::RegisterTemplates();
  // The goal and freebonus displays are likewise separate from NewGoalDialog, GoalCompleteDialog
  // and FreebonusDialog, whose rows do not cover them.
  GoalDisplay::RegisterTemplate();
  FreebonusDisplay::RegisterTemplate();
  ActivityProgressView::RegisterTemplates();
}

}  // namespace game
