#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "game/player/IUpgradeable.h"
#include "game/screens/character/UpgradeableSubscription.h"
#include "game/ui/ScreenBase.h"
#include "game/ui/ScreenItemBase.h"
#include "game/ui/ScrollViewAutoScroll.h"

namespace game {

// What both galleries do the same: the cards made on the first entry, refreshed and subscribed
// on every entry, then the list at its top; unsubscribed on exit; and the screen following the
// player's card unlocks and upgrades while it is enabled.
class GalleryScreen : public ScreenBase {
 public:
  engine::Ref<ScrollViewAutoScroll> _scrollView;

  void OnScreenEnter() override;
  void OnScreenExit() override;
  void RegisterCallback() override;
  void UnRegisterCallback() override;

 protected:
  // Makes the cards and lists each in `_items`.
  virtual void PopulateItems() = 0;
  // After every card refreshed on an entry.
  virtual void OnItemsRefreshed() {}
  virtual void OnUpgradeableUnlocked(IUpgradeable& /*item*/) {}
  virtual void OnUpgradeableUpgraded(IUpgradeable& /*item*/) {}
  void RefreshItems();

  // The cards, children of the screen, in creation order.
  std::vector<ScreenItemBase*> _items;

 private:
  bool initComplete = false;
  UpgradeableSubscription _subscription;
};

}  // namespace game
