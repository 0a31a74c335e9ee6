#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/screens/store/SmallCharacterHead.h"
#include "game/screens/store/StoreBoxItemView.h"

namespace game {

// The gold or legendary row, bought with gold coins through the box preview.
class PayStoreBoxItemView : public StoreBoxItemView {
 public:
  // The heads of the characters the box may give.
  static constexpr float HeadSize = 98;
  static constexpr float HeadIconScale = 0.249f;

  engine::Ref<engine::SceneObject> _characterPreviewRoot;

  // The base setup; the box picture opens the preview as well.
  void Setup(CommonStoreBox& box, PurchaseCallback onPurchase) override;
  void RefreshActionButtonState() override;
  // The base refresh; each head takes its character again, none added or removed.
  void Refresh() override;
  const std::vector<engine::Ref<SmallCharacterHead>>& SmallCharacters() const { return _smallCharacters; }
  // The row's action opens the preview too: a paid box is never bought by a single tap.
  void OnActionButtonClicked() override { OnContentPreviewBtnClick(); }
  void OnContentPreviewBtnClick();
  // The preview's confirm: a box bought earlier opens without paying again.
  void OnBuyStoreBox();

 private:
  // The preview's characters that exist, in the preview's order.
  std::vector<int> ExistingCharacterIds() const;

  std::vector<engine::Ref<SmallCharacterHead>> _smallCharacters;
};

}  // namespace game
