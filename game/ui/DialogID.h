/*
 * Gives each dialog a fixed number, which DialogRow stores as its id and DialogBase logs when the
 * dialog is shown. The values are written out, so adding or removing an entry does not shift the
 * others.
 */
#pragma once

#include <cstdint>

namespace game {

// Every dialog by its number; each has its row in the dialog table, with its view template.
// There is no 5.
enum DialogID : std::int32_t {
  // The default in DialogBase and DialogRow until a real id is set.
  DialogID_Invaild = 0,
  DialogID_BusinessUpgradeDialog = 1,
  DialogID_BuyUpgradeBusinessDialog = 2,
  DialogID_BuyCharacterUpgradeDialog = 3,
  DialogID_CharacterUpgradeDialog = 4,
  DialogID_AutomatePurchaseDialog = 6,
  DialogID_WelcomeBackDialog = 7,
  DialogID_DoubleCashDialog = 8,
  DialogID_OptionsDialog = 9,
  DialogID_BusinessRelatedCharacterDialog = 10,
  DialogID_NotInMapUpgradeResultDialog = 11,
  DialogID_BossFightDialog = 12,
  DialogID_LumoBoxDialog = 13,
  DialogID_ConfirmPurchaseDialog = 14,
  DialogID_LumoBoxPreviewDialog = 15,
  DialogID_NotEnoughCoinDialog = 16,
  DialogID_TimeSkipClaimDialog = 17,
  DialogID_NextSeasonDialog = 18,
  DialogID_NewCharacterDialog = 19,
  DialogID_NewBusinssDialog = 20,
  DialogID_GuideDialog = 21,
  DialogID_NewGoal = 22,
  DialogID_GoalCompleteDialog = 23,
  DialogID_FreebonusDialog = 24,
  DialogID_EndSeasonDialog = 25,
  DialogID_ToastDialog = 26,
  // The prefix is spelled DialogId_ from here to 41, and the compiler tells the two spellings
  // apart.
  DialogId_AdsLoadDialog = 27,
  DialogId_SpecialDealDialog = 28,
  DialogId_FeedbackDialog = 29,
  DialogId_ColaConfirmDialog = 30,
  DialogId_CardTradeColaDialog = 31,
  DialogId_StoreCardTradeDialog = 32,
  DialogId_LeaderboardDialog = 33,
  DialogId_ActivityRewardDialog = 34,
  DialogId_BackToMainDialog = 35,
  DialogId_RewardUnlockAnimDialog = 36,
  DialogId_EventComingSoonDialog = 37,
  DialogId_FriendleaderDialog = 38,
  DialogId_NotificationConfirmDialog = 39,
  DialogId_SaveSelectionDialog = 40,
  DialogId_FriendboardBonusDialog = 41,
  // One past the highest id, 41; a loop from 0 up to it also meets 0 and the unused 5.
  DialogID_MAX = 42,
};

}  // namespace game
