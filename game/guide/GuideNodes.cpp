/*
 * Answers the lookups that a guide step's own fields cannot: which character speaks first on each
 * side of a dialogue, and which texts a common dialog shows. The texts are looked up by dialog
 * type on each call and are not stored in the node.
 */
#include "game/guide/GuideNodes.h"

#include "game/ui/UIConfigService.h"
#include "game/ui/UILocalizationSettings.h"

namespace game {

namespace {

// Empty texts while the interface texts cannot be read.
template <class Read>
std::string FromTexts(Read read) {
  const auto texts = UIConfigService::Instance().UiLocalizationSettings();
  return texts ? read(*texts) : std::string();
}

// Lines are scanned in their stored order. With lines (1, facing left), (0, facing right), (1,
// facing right), asking for right gives 0 and asking for left gives 1.
int FirstCharacterFacing(const std::vector<GuideCharacterData>& lines, bool faceRight) {
  for (const GuideCharacterData& line : lines) {
    if (line._isFaceRight == faceRight) {
      return line._characterId;
    }
  }
  return -1;
}

}  // namespace

int GuideCharacterDialogueNode::FirstLeftCharacterId() const { return FirstCharacterFacing(_guideCharacterDatas, true); }

int GuideCharacterDialogueNode::FirstRightCharacterId() const { return FirstCharacterFacing(_guideCharacterDatas, false); }

std::string GuideCommonDialogNode::Title() const {
  return FromTexts([this](const UILocalizationSettings& texts) { return texts.GetGuideCommonDialogTitle(_commonDailogType); });
}

std::string GuideCommonDialogNode::IntroduceText() const {
  return FromTexts([this](const UILocalizationSettings& texts) { return texts.GetGuideCommonDialogIntroduceText(_commonDailogType); });
}

std::string GuideCommonDialogNode::ButtonText() const {
  return FromTexts([this](const UILocalizationSettings& texts) { return texts.GetGuideCommonDialogButtonText(_commonDailogType); });
}

}  // namespace game
