/*
 * Shows one business's automation offer and carries out the player's answer to it. StepUp reads
 * the business's auto-collect terms, finds the manager they name and reduces the situation to two
 * flags, unlocked and reached, which pick the one action button to show. It keeps the business and
 * the manager's id for the button handlers, so it has to run before a press can do anything
 * useful. Buying unlocks the collection on the business, while the two jump buttons lead to the
 * pay box or to the manager's card. All of these actions end by closing the dialog.
 */
#include "game/screens/business/AutomatePurchaseDialog.h"

#include <memory>

#include "engine/core/StringFormat.h"
#include "engine/render/Material.h"
#include "game/core/FormatUtils.h"
#include "game/economy/Business.h"
#include "game/economy/CharacterService.h"
#include "game/player/UserData.h"
#include "game/screens/character/CharacterScreen.h"
#include "game/screens/character/GalleryBlocks.h"
#include "game/ui/DialogUtils.h"
#include "game/ui/GraphicMixedUtil.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/UIConfigService.h"
#include "game/ui/settings/UIColorSetting.h"

namespace game {
namespace {

// The renderer's grey: the material settings name a file the resources have no loader for.
std::shared_ptr<engine::Material> GreyMaterial() {
  // Built on the first call and shared by later ones, so greying a button costs no new material.
  static const auto grey = std::make_shared<engine::Material>("Grey", engine::Material::kGrey);
  return grey;
}

void Show(UIButtonPro* button, bool shown) {
  if (button != nullptr) button->sceneObject().SetActive(shown);
}

}  // namespace

// The business is kept as a plain pointer, so it must outlive the dialog. An unknown manager
// counts as locked, and the short-circuit in both flags keeps the null pointer from being read.
// With a required level of 5, a manager at level 4 is unlocked but not reached, and one at level 5
// is reached.
void AutomatePurchaseDialog::StepUp(Business& business) {
  _business = &business;
  const AutoCollectInfo info = business.GetAutoCollectInfo();
  _characterId = info.AutoCollectCharacterId();
  Character* character = CharacterService::Instance().FindCharacterById(_characterId);
  const bool unlocked = character != nullptr && character->IsUnlocked();
  const bool reached = unlocked && character->GetCurrentLevel() >= info.RequiredCharacterLevel();

  GalleryBlocks::OnClick(CloseBtn.Get(), [this] { Close(); });
  GalleryBlocks::OnClick(BuyBtn.Get(), [this] { OnBuy(); });
  GalleryBlocks::OnClick(JumpToUpgradeBtn.Get(), [this] { OnJumpToUpgrade(); });
  GalleryBlocks::OnClick(JumpToUnlockBtn.Get(), [this] {
    ScreenManager::Instance().ScrollToPayBox();
    Close();
  });
  // The three conditions exclude one another, since reached implies unlocked, so exactly one
  // button shows. The template puts them all in the same place and relies on this.
  Show(JumpToUnlockBtn.Get(), !unlocked);
  Show(JumpToUpgradeBtn.Get(), unlocked && !reached);
  Show(BuyBtn.Get(), reached);
  if (_levelMissing) _levelMissing->SetActive(!reached);
  if (_levelReached) _levelReached->SetActive(reached);
  if (_requirementText && character != nullptr) {
    _requirementText->text = engine::Format("Req: {0} Lvl {1}", character->CharacterConfig().DisplayName(), info.RequiredCharacterLevel());
  }
  if (reached) {
    UserData* user = UIConfigService::CurrentUserData();
    // Without user data the price counts as out of reach, which leaves the button grey and
    // disabled.
    const bool affordable = user != nullptr && user->CanAfford(UserData::Currency::Cash, info.AutoCollectCost());
    if (BuyBtn) {
      BuyBtn->SetInteractable(affordable);
      BuyBtn->SetButtonGraphicMaterial(affordable ? nullptr : GreyMaterial());
    }
    if (_cashRequirementText) {
      if (const auto colors = UIConfigService::Instance().ColorSetting()) {
        _cashRequirementText->color = affordable ? colors->EnoughButtonColor() : colors->LackColor();
      }
      _cashRequirementText->text = GraphicMixedUtil::GraphicMixedFormat(
          engine::Format("<sprite=11> {0}", FormatUtils::MoneyToString(info.AutoCollectCost(), 2)), GraphicMixedType::All);
    }
  }
  if (_characterImage) DialogUtils::LoadCharacterImage(*_characterImage, _characterId, ImageScale);
}

// The closed check keeps a second press from unlocking the collection again after the first has
// closed the dialog.
void AutomatePurchaseDialog::OnBuy() {
  if (_business == nullptr || IsClosed()) {
    return;
  }
  _business->UnlockAutoCollect();
  Close();
}

void AutomatePurchaseDialog::OnJumpToUpgrade() {
  if (IsClosed()) {
    return;
  }
  ScreenManager& screens = ScreenManager::Instance();
  screens.ShowScreen(ScreenID::Character, true);
  // The cast gives null when no character screen is there; the scroll is then skipped but the
  // dialog still closes.
  if (auto* gallery = dynamic_cast<CharacterScreen*>(screens.CharacterScreen().Get())) {
    gallery->ScrollToCharacter(_characterId, {});
  }
  Close();
}

}  // namespace game
