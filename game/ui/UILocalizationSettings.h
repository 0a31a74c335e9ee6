#pragma once

#include <string>
#include <vector>

#include "game/core/SerializableDictionary.h"
#include "game/core/config/GoalType.h"
#include "game/ui/GuideCommonDialogType.h"

namespace game {

class RewardInfo;

// The game's display texts: reward descriptions, the guide's common dialogs and dialogue
// lines, goal descriptions and the leaderboard error.
struct UILocalizationSettings {
  struct GoalDescConfigSerializableDictionary : SerializableDictionary<GoalType, std::string> {};

  std::string _goldBoxAwardInfo;
  std::string _silverBoxAwardInfo;
  std::string _bronzeBoxAwardInfo;
  std::string _cashAwardInfo;
  std::string _coinAwardInfo;
  std::string _coinsAwardInfo;
  std::string _colaAwardInfo;
  std::string _businessCardAwardInfo;
  std::string _businessCardsAwardInfo;
  std::string _characterAwardInfo;
  std::string _characterCardAwardInfo;
  std::string _characterCardsAwardInfo;

  std::string _newSeasonTitle;
  std::string _customerTitle;
  std::string _trunksTitle;
  std::string _automateTitle;
  std::string _upgradeTitle;
  std::string _renovateTitle;
  std::string _freeTrunkTitle;
  std::string _bossFightTitle;
  std::string _addCustomerTitle;
  std::string _profitTitle;
  std::string _automationTitle;
  std::string _bossFightNoticeTitle;

  std::string _newSeasonIntroduceText;
  std::string _customerIntroduceText;
  std::string _trunksIntroduceText;
  std::string _automateIntroduceText;
  std::string _upgradeIntroduceText;
  std::string _renovateIntroduceText;
  std::string _freeTrunkIntroduceText;
  std::string _bossFightIntroduceText;
  std::string _addCustomerIntroduceText;
  std::string _profitIntroductText;
  std::string _automationIntroduceText;
  std::string _bossfightNoticeIntroduceText;

  std::string _bossfightNoticeBtnStr;
  std::vector<std::string> _dialogueContent;
  std::string _leaderBoardServerError;
  GoalDescConfigSerializableDictionary _goalDescConfigSerializableDictionary;

  // The description of a goal box or of a reward's only item; empty for anything else.
  std::string GetAwardInfo(const RewardInfo* info) const;
  // The type's title or introduction; empty for None, 8 and unknown types.
  std::string GetGuideCommonDialogTitle(GuideCommonDialogType type) const;
  std::string GetGuideCommonDialogIntroduceText(GuideCommonDialogType type) const;
  // The boss-fight notice has its own button text; every other type says "Go".
  std::string GetGuideCommonDialogButtonText(GuideCommonDialogType type) const;
  // The line at the index, or empty outside the list.
  std::string GetDialogueContent(int index) const;
  const std::string& LeaderBoardServerError() const { return _leaderBoardServerError; }
  // The description format of the goal type; empty, with a log line, when the asset lacks it.
  std::string GetGoalDesc(GoalType goalType) const;
  // The event town's cola name from the current bundle's texts; empty without them.
  static std::string ColaPropName();

  template <class V>
  void Fields(V& v) {
    v("_goldBoxAwardInfo", _goldBoxAwardInfo);
    v("_silverBoxAwardInfo", _silverBoxAwardInfo);
    v("_bronzeBoxAwardInfo", _bronzeBoxAwardInfo);
    v("_cashAwardInfo", _cashAwardInfo);
    v("_coinAwardInfo", _coinAwardInfo);
    v("_coinsAwardInfo", _coinsAwardInfo);
    v("_colaAwardInfo", _colaAwardInfo);
    v("_businessCardAwardInfo", _businessCardAwardInfo);
    v("_businessCardsAwardInfo", _businessCardsAwardInfo);
    v("_characterAwardInfo", _characterAwardInfo);
    v("_characterCardAwardInfo", _characterCardAwardInfo);
    v("_characterCardsAwardInfo", _characterCardsAwardInfo);
    v("_newSeasonTitle", _newSeasonTitle);
    v("_customerTitle", _customerTitle);
    v("_trunksTitle", _trunksTitle);
    v("_automateTitle", _automateTitle);
    v("_upgradeTitle", _upgradeTitle);
    v("_renovateTitle", _renovateTitle);
    v("_freeTrunkTitle", _freeTrunkTitle);
    v("_bossFightTitle", _bossFightTitle);
    v("_addCustomerTitle", _addCustomerTitle);
    v("_profitTitle", _profitTitle);
    v("_automationTitle", _automationTitle);
    v("_bossFightNoticeTitle", _bossFightNoticeTitle);
    v("_newSeasonIntroduceText", _newSeasonIntroduceText);
    v("_customerIntroduceText", _customerIntroduceText);
    v("_trunksIntroduceText", _trunksIntroduceText);
    v("_automateIntroduceText", _automateIntroduceText);
    v("_upgradeIntroduceText", _upgradeIntroduceText);
    v("_renovateIntroduceText", _renovateIntroduceText);
    v("_freeTrunkIntroduceText", _freeTrunkIntroduceText);
    v("_bossFightIntroduceText", _bossFightIntroduceText);
    v("_addCustomerIntroduceText", _addCustomerIntroduceText);
    v("_profitIntroductText", _profitIntroductText);
    v("_automationIntroduceText", _automationIntroduceText);
    v("_bossfightNoticeIntroduceText", _bossfightNoticeIntroduceText);
    v("_bossfightNoticeBtnStr", _bossfightNoticeBtnStr);
    v("_dialogueContent", _dialogueContent);
    v("_leaderBoardServerError", _leaderBoardServerError);
    v("_goalDescConfigSerializableDictionary", _goalDescConfigSerializableDictionary);
  }

 private:
  // The field of a type among the twelve in type order, or none.
  static int GuideIndex(GuideCommonDialogType type);
};

}  // namespace game
