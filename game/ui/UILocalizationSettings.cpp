/*
 * Turns a reward, a guide dialog type, a line index or a goal type into the text to show, read
 * from the string fields of the settings object. Rewards go through a chain of switches that ends
 * in a single formatting call, while guide titles and introductions share one index into two
 * parallel arrays. Input without a text of its own gives an empty string, except for the guide
 * button, which falls back to a fixed label. The look-ups leave the settings unchanged and return
 * copies.
 */
#include "game/ui/UILocalizationSettings.h"

#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"
#include "game/core/FormatUtils.h"
#include "game/services/RewardInfo.h"
#include "game/ui/UIConfigService.h"
#include "game/ui/settings/EventUILocalizationSettings.h"

namespace game {

// Closes the gap at 8 in the type numbers: 1 to 7 become 0 to 6 and 9 to 13 become 7 to 11, so 9
// gives 7 and 13 gives 11. For 0, 8, 14 or a negative number the result is -1, which callers must
// test before indexing.
int UILocalizationSettings::GuideIndex(GuideCommonDialogType type) {
  const int value = static_cast<int>(type);
  if (value >= 1 && value <= 7) {
    return value - 1;
  }
  if (value >= 9 && value <= 13) {
    return value - 2;
  }
  return -1;
}

std::string UILocalizationSettings::GetAwardInfo(const RewardInfo* info) const {
  if (info == nullptr) {
    return {};
  }
  // The box type decides first: a goal box returns its text whatever items it holds, and None goes
  // on to the item.
  switch (info->LumoBoxType) {
    case LumoBoxType::None: break;
    case LumoBoxType::GoalBronze: return _bronzeBoxAwardInfo;
    case LumoBoxType::GoalSilver: return _silverBoxAwardInfo;
    case LumoBoxType::GoalGold: return _goldBoxAwardInfo;
    default: return {};
  }
  // One text takes one amount, so a reward with several items has no description. The test also
  // keeps front() off an empty list.
  if (info->RewardItems.size() != 1) {
    return {};
  }
  const RewardItem& item = info->RewardItems.front();
  const std::string* text = nullptr;
  std::string amount;
  switch (item.PropType) {
    case PropType::Currency:
      amount = FormatUtils::MoneyToString(item.AmountAsDouble(), 2);
      switch (item.RewardId) {
        case 1: text = &_cashAwardInfo; break;
        // Any amount up to 1 takes the singular, so 0.5 does too; the card texts below use it for
        // exactly 1, so 0 cards read as plural.
        case 2: text = item.AmountAsDouble() <= 1 ? &_coinAwardInfo : &_coinsAwardInfo; break;
        case 3: text = &_colaAwardInfo; break;
        // Returning here keeps text from reaching the final dereference as null.
        default: return {};
      }
      break;
    case PropType::BusinessCard:
      amount = engine::ToText(item.AmountAsInt());
      text = item.AmountAsInt() == 1 ? &_businessCardAwardInfo : &_businessCardsAwardInfo;
      break;
    case PropType::Character:
      amount = engine::ToText(item.AmountAsInt());
      text = &_characterAwardInfo;
      break;
    case PropType::CharacterCard:
      amount = engine::ToText(item.AmountAsInt());
      text = item.AmountAsInt() == 1 ? &_characterCardAwardInfo : &_characterCardsAwardInfo;
      break;
    default:
      return {};
  }
  // Always filled in: a text without a hole comes back as it is, and one with a hole never
  // shows the hole itself, whatever the amount.
  return engine::Format(*text, amount);
}

std::string UILocalizationSettings::GetGuideCommonDialogTitle(GuideCommonDialogType type) const {
  // The order must follow the type numbers: type 9 has index 7 and so reads _bossFightTitle.
  const std::string* titles[] = {&_newSeasonTitle,  &_customerTitle, &_trunksTitle,      &_automateTitle,
                                 &_upgradeTitle,    &_renovateTitle, &_freeTrunkTitle,   &_bossFightTitle,
                                 &_addCustomerTitle, &_profitTitle,  &_automationTitle, &_bossFightNoticeTitle};
  const int index = GuideIndex(type);
  return index < 0 ? std::string() : *titles[index];
}

std::string UILocalizationSettings::GetGuideCommonDialogIntroduceText(GuideCommonDialogType type) const {
  // Same order and length as the titles, since both arrays share GuideIndex.
  const std::string* texts[] = {&_newSeasonIntroduceText,   &_customerIntroduceText,  &_trunksIntroduceText,
                                &_automateIntroduceText,    &_upgradeIntroduceText,   &_renovateIntroduceText,
                                &_freeTrunkIntroduceText,   &_bossFightIntroduceText, &_addCustomerIntroduceText,
                                &_profitIntroductText,      &_automationIntroduceText, &_bossfightNoticeIntroduceText};
  const int index = GuideIndex(type);
  return index < 0 ? std::string() : *texts[index];
}

std::string UILocalizationSettings::GetGuideCommonDialogButtonText(GuideCommonDialogType type) const {
  return type == GuideCommonDialogType::BossFightNotice ? _bossfightNoticeBtnStr : std::string("Go");
}

std::string UILocalizationSettings::GetDialogueContent(int index) const {
  // With three lines, 0 to 2 are valid, while -1 and 3 give an empty string.
  if (index < 0 || static_cast<std::size_t>(index) >= _dialogueContent.size()) {
    return {};
  }
  return _dialogueContent[static_cast<std::size_t>(index)];
}

std::string UILocalizationSettings::GetGoalDesc(GoalType goalType) const {
  const std::string* desc = _goalDescConfigSerializableDictionary.Find(goalType);
  // Null means the type has no entry; an entry with an empty text is returned without a warning.
  if (desc == nullptr) {
    engine::Log::Warning("[UILocalizationSettings] no goal description for goal type " +
                         std::to_string(static_cast<int>(goalType)));
    return {};
  }
  return *desc;
}

std::string UILocalizationSettings::ColaPropName() {
  const auto texts = UIConfigService::Instance().EventUiLocalizationSettings();
  return texts ? texts->EventColaPropName() : std::string();
}

}  // namespace game
