/*
 * Fills a section's subtitle row and recomposes its layout last, after text and top space have
 * changed.
 */
#include "game/screens/store/StoreTitle.h"

namespace game {

void StoreTitle::Setup(const std::string& title, bool isTopItem) {
  if (titleTMP) {
    titleTMP->text = title;
  }
  if (topSpace) {
    topSpace->SetActive(!isTopItem);
  }
  if (_miniVerticalLayoutGroup) {
    _miniVerticalLayoutGroup->ReComposition(true);
  }
}

}  // namespace game
