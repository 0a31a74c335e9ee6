/*
 * Fills the dialog that explains a business's earnings by the managers behind them. The figures
 * arrive as finished texts from the caller, while the rows are looked up here, from the characters
 * that influence the business and their current bonuses. Setup has to come once per dialog,
 * because it appends rows and does not clear earlier ones.
 */
#include "game/screens/business/BusinessRelatedCharacterDialog.h"

#include "engine/templates/Templates.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/CharacterService.h"
#include "game/economy/GalleryBusiness.h"
#include "game/screens/business/RelatedCharacterItemView.h"
#include "game/screens/character/GalleryBlocks.h"
#include "game/screens/character/GalleryText.h"

namespace game {

void BusinessRelatedCharacterDialog::Setup(GalleryBusiness& business, const std::string& cashPerSecStr,
                                           const std::string& cashPerRoundStr, const std::string& timePerRoundStr) {
  GalleryBlocks::OnClick(_closeBtn.Get(), [this] { Close(); });
  if (_titleText) _titleText->text = UpperCase(business.BusinessConfig().DisplayName());
  if (_cashPerSecText) _cashPerSecText->text = cashPerSecStr;
  if (_cashPerRoundText) _cashPerRoundText->text = cashPerRoundStr;
  if (_timePerRoundText) _timePerRoundText->text = timePerRoundStr;
  if (!_rowParent) {
    return;
  }
  for (Character* character : CharacterService::Instance().FindCharactersInfluenceTheBusiness(business.BusinessConfig().Id())) {
    // A manager with two bonuses and another with one make three rows. A row whose template or
    // view is missing is skipped without stopping the rest.
    for (const UpgradePerk& perk : character->CurrentBonuses()) {
      engine::Ref<engine::SceneObject> row = engine::Templates::Instantiate(RelatedCharacterItemView::TemplatePath, _rowParent);
      if (engine::Ref<RelatedCharacterItemView> view = row ? row->GetComponent<RelatedCharacterItemView>() : nullptr) {
        view->Setup(*character, perk.UpgradeBonusType());
      }
    }
  }
  // One rebuild after the last row puts them all in place at once, instead of leaving them stacked
  // until a later layout pass.
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*engine::RectTransform::Of(*_rowParent));
}

}  // namespace game
