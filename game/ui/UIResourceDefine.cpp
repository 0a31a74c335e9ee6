#include "game/ui/UIResourceDefine.h"

namespace game {

const std::map<DialogID, std::string>& UIResourceDefine::DialogPaths() {
  static const std::map<DialogID, std::string> paths = [] {
    const std::pair<DialogID, const char*> names[] = {
        {DialogID_BusinessUpgradeDialog, "BusinessUpgradeDialog"},
        {DialogID_BuyUpgradeBusinessDialog, "BuyUpgradeBusinessDialog"},
        {DialogID_BuyCharacterUpgradeDialog, "BuyCharacterUpgradeDialog"},
        {DialogID_CharacterUpgradeDialog, "CharacterUpgradeDialog"},
        {DialogID_AutomatePurchaseDialog, "AutomatePurchaseDialog"},
        {DialogID_WelcomeBackDialog, "WelcomeBackDialog"},
        {DialogID_DoubleCashDialog, "DoubleCashDialog"},
        {DialogID_OptionsDialog, "OptionsDialog"},
        {DialogID_BusinessRelatedCharacterDialog, "BusinessRelatedCharacterDialog"},
        {DialogID_NotInMapUpgradeResultDialog, "NotInMapUpgradeResultDialog"},
        {DialogID_BossFightDialog, "BossFightDialog"},
        {DialogID_LumoBoxDialog, "LumoBoxDialog"},
        {DialogID_ConfirmPurchaseDialog, "ConfirmPurchaseDialog"},
        {DialogID_LumoBoxPreviewDialog, "LumoBoxPreviewDialog"},
        {DialogID_NotEnoughCoinDialog, "NotEnoughCoinDialog"},
        {DialogID_TimeSkipClaimDialog, "TimeSkipClaimDialog"},
        {DialogID_NextSeasonDialog, "NextSeasonDialog"},
        {DialogID_NewCharacterDialog, "NewCharacterDialog"},
        {DialogID_NewBusinssDialog, "NewBusinessDialog"},
        {DialogID_GuideDialog, "GuideDialog"},
        {DialogID_NewGoal, "NewGoalDialog"},
        {DialogID_GoalCompleteDialog, "GoalCompleteDialog"},
        {DialogID_FreebonusDialog, "FreebonusDialog"},
        {DialogID_EndSeasonDialog, "EndSeasonDialog"},
        {DialogID_ToastDialog, "ToastDialog"},
        {DialogId_AdsLoadDialog, "AdsLoadDialog"},
        {DialogId_SpecialDealDialog, "SpecialDealDialog"},
        {DialogId_FeedbackDialog, "FeedbackDialog"},
        {DialogId_ColaConfirmDialog, "ColaClaimDialog"},
        {DialogId_CardTradeColaDialog, "CardTradeColaDialog"},
        {DialogId_StoreCardTradeDialog, "StoreCardTradeDialog"},
        {DialogId_LeaderboardDialog, "LeaderboardDialog"},
        {DialogId_ActivityRewardDialog, "ActivityRewardDialog"},
        {DialogId_BackToMainDialog, "BackToMainDialog"},
        {DialogId_RewardUnlockAnimDialog, "RewardUnlockAnimDialog"},
        {DialogId_EventComingSoonDialog, "EventComingSoonDialog"},
        {DialogId_FriendleaderDialog, "FriendboardDialog"},
        {DialogId_NotificationConfirmDialog, "NotificationConfirmDialog"},
        {DialogId_SaveSelectionDialog, "SaveSelectionDialog"},
        {DialogId_FriendboardBonusDialog, "FriendboardBonusDialog"},
    };
    std::map<DialogID, std::string> table;
    for (const auto& [id, name] : names) {
      table.emplace(id, std::string("Prefabs/Dialogs/") + name);
    }
    return table;
  }();
  return paths;
}

std::string_view UIResourceDefine::GetDialogPath(DialogID dialogId) {
  const auto& paths = DialogPaths();
  const auto it = paths.find(dialogId);
  return it == paths.end() ? std::string_view() : std::string_view(it->second);
}

}  // namespace game
