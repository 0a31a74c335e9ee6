#include "game/app/DialogTable.h"

#include "game/screens/ads/AdsLoadDialog.h"
#include "game/screens/bonus/ColaClaimDialog.h"
#include "game/screens/bonus/DoubleCashDialog.h"
#include "game/screens/bonus/FreebonusDialog.h"
#include "game/screens/boss/EndSeasonDialog.h"
#include "game/screens/event/ActivityProgressView.h"
#include "game/screens/event/ActivityRewardDialog.h"
#include "game/screens/event/BackToMainDialog.h"
#include "game/screens/event/EventComingSoonDialog.h"
#include "game/screens/event/RewardUnlockAnimDialog.h"
#include "game/screens/goal/GoalCompleteDialog.h"
#include "game/screens/goal/NewGoalDialog.h"
#include "game/screens/leaderboard/FriendboardBonusDialog.h"
#include "game/screens/leaderboard/FriendboardDialog.h"
#include "game/screens/leaderboard/LeaderboardDialog.h"
#include "game/screens/offline/WelcomeBackDialog.h"
#include "game/screens/settings/FeedbackDialog.h"
#include "game/screens/settings/FeedbackMsgItem.h"
#include "game/screens/settings/NotificationConfirmDialog.h"
#include "game/screens/settings/OptionsDialog.h"
#include "game/screens/settings/SaveSelectionDialog.h"
#include "game/ui/UIResourceDefine.h"
#include "game/ui/UITemplates.h"

namespace game {
namespace {

// Adding a dialog is one row here plus its class, whose template builder the row names; a row
// without a builder is a dialog whose view is not built yet. The tests check that every id has
// a row and every builder makes a dialog of its row's id.
constexpr DialogRow GameDialogs[] = {
    {DialogID_BusinessUpgradeDialog, "Prefabs/Dialogs/BusinessUpgradeDialog", nullptr},
    {DialogID_BuyUpgradeBusinessDialog, "Prefabs/Dialogs/BuyUpgradeBusinessDialog", nullptr},
    {DialogID_BuyCharacterUpgradeDialog, "Prefabs/Dialogs/BuyCharacterUpgradeDialog", nullptr},
    {DialogID_CharacterUpgradeDialog, "Prefabs/Dialogs/CharacterUpgradeDialog", nullptr},
    {DialogID_AutomatePurchaseDialog, "Prefabs/Dialogs/AutomatePurchaseDialog", nullptr},
    {DialogID_WelcomeBackDialog, "Prefabs/Dialogs/WelcomeBackDialog", &WelcomeBackDialog::BuildTemplate},
    {DialogID_DoubleCashDialog, "Prefabs/Dialogs/DoubleCashDialog", &DoubleCashDialog::BuildTemplate},
    {DialogID_OptionsDialog, "Prefabs/Dialogs/OptionsDialog", &OptionsDialog::BuildTemplate},
    {DialogID_BusinessRelatedCharacterDialog, "Prefabs/Dialogs/BusinessRelatedCharacterDialog", nullptr},
    {DialogID_NotInMapUpgradeResultDialog, "Prefabs/Dialogs/NotInMapUpgradeResultDialog", nullptr},
    {DialogID_BossFightDialog, "Prefabs/Dialogs/BossFightDialog", nullptr},
    {DialogID_LumoBoxDialog, "Prefabs/Dialogs/LumoBoxDialog", nullptr},
    {DialogID_ConfirmPurchaseDialog, "Prefabs/Dialogs/ConfirmPurchaseDialog", nullptr},
    {DialogID_LumoBoxPreviewDialog, "Prefabs/Dialogs/LumoBoxPreviewDialog", nullptr},
    {DialogID_NotEnoughCoinDialog, "Prefabs/Dialogs/NotEnoughCoinDialog", nullptr},
    {DialogID_TimeSkipClaimDialog, "Prefabs/Dialogs/TimeSkipClaimDialog", nullptr},
    {DialogID_NextSeasonDialog, "Prefabs/Dialogs/NextSeasonDialog", nullptr},
    {DialogID_NewCharacterDialog, "Prefabs/Dialogs/NewCharacterDialog", nullptr},
    {DialogID_NewBusinssDialog, "Prefabs/Dialogs/NewBusinessDialog", nullptr},
    {DialogID_GuideDialog, "Prefabs/Dialogs/GuideDialog", nullptr},
    {DialogID_NewGoal, "Prefabs/Dialogs/NewGoalDialog", &NewGoalDialog::BuildTemplate},
    {DialogID_GoalCompleteDialog, "Prefabs/Dialogs/GoalCompleteDialog", &GoalCompleteDialog::BuildTemplate},
    {DialogID_FreebonusDialog, "Prefabs/Dialogs/FreebonusDialog", &FreebonusDialog::BuildTemplate},
    {DialogID_EndSeasonDialog, "Prefabs/Dialogs/EndSeasonDialog", &EndSeasonDialog::BuildTemplate},
    {DialogID_ToastDialog, "Prefabs/Dialogs/ToastDialog", &UITemplates::BuildToast},
    {DialogId_AdsLoadDialog, AdsLoadDialog::TemplatePath, &AdsLoadDialog::BuildTemplate},
    {DialogId_SpecialDealDialog, "Prefabs/Dialogs/SpecialDealDialog", nullptr},
    {DialogId_FeedbackDialog, "Prefabs/Dialogs/FeedbackDialog", &FeedbackDialog::BuildTemplate},
    {DialogId_ColaConfirmDialog, "Prefabs/Dialogs/ColaClaimDialog", &ColaClaimDialog::BuildTemplate},
    {DialogId_CardTradeColaDialog, "Prefabs/Dialogs/CardTradeColaDialog", nullptr},
    {DialogId_StoreCardTradeDialog, "Prefabs/Dialogs/StoreCardTradeDialog", nullptr},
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

std::span<const DialogRow> DialogTable::Rows() { return GameDialogs; }

void DialogTable::Install() {
  UIResourceDefine::SetDialogTable(Rows());
  FeedbackMsgItem::RegisterTemplates();
  ActivityProgressView::RegisterTemplates();
}

}  // namespace game
