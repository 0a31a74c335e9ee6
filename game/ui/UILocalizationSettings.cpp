#include "game/ui/UILocalizationSettings.h"

#include "game/ui/UIConfigService.h"
#include "game/ui/settings/EventUILocalizationSettings.h"

namespace game {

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

std::string UILocalizationSettings::GetGuideCommonDialogTitle(GuideCommonDialogType type) const {
  const std::string* titles[] = {&_newSeasonTitle,  &_customerTitle, &_trunksTitle,      &_automateTitle,
                                 &_upgradeTitle,    &_renovateTitle, &_freeTrunkTitle,   &_bossFightTitle,
                                 &_addCustomerTitle, &_profitTitle,  &_automationTitle, &_bossFightNoticeTitle};
  const int index = GuideIndex(type);
  return index < 0 ? std::string() : *titles[index];
}

std::string UILocalizationSettings::GetGuideCommonDialogIntroduceText(GuideCommonDialogType type) const {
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
  if (index < 0 || static_cast<std::size_t>(index) >= _dialogueContent.size()) {
    return {};
  }
  return _dialogueContent[static_cast<std::size_t>(index)];
}

std::string UILocalizationSettings::GetGoalDesc(GoalType goalType) const {
  const std::string* desc = _goalDescConfigSerializableDictionary.Find(goalType);
  return desc != nullptr ? *desc : std::string();
}

std::string UILocalizationSettings::ColaPropName() {
  const auto texts = UIConfigService::Instance().EventUiLocalizationSettings();
  return texts ? texts->EventColaPropName() : std::string();
}

}  // namespace game
