/*
 * Ties the cards in `_items` to the screen's life: entry and exit walk the list, while the
 * player's events go through `_subscription` to the virtual handlers.
 */
#include "game/screens/character/GalleryScreen.h"

namespace game {

void GalleryScreen::OnScreenEnter() {
  ScreenBase::OnScreenEnter();
  if (!initComplete) {
    PopulateItems();
    initComplete = true;
  }
  for (ScreenItemBase* item : _items) {
    item->Refresh();
    item->RegisterCallback();
  }
  // Runs once the whole list is current, so an override can rely on every card's refreshed state.
  OnItemsRefreshed();
  if (_scrollView) _scrollView->ReScrollViewToTopImmediately();
}

void GalleryScreen::OnScreenExit() {
  ScreenBase::OnScreenExit();
  for (ScreenItemBase* item : _items) {
    item->UnRegisterCallback();
  }
}

void GalleryScreen::RefreshItems() {
  for (ScreenItemBase* item : _items) {
    item->Refresh();
  }
}

void GalleryScreen::RegisterCallback() {
  ScreenBase::RegisterCallback();
  // Both handlers hold a bare `this`, so the subscription must not outlive the screen.
  _subscription.Subscribe([this](IUpgradeable& item) { OnUpgradeableUnlocked(item); },
                          [this](IUpgradeable& item) { OnUpgradeableUpgraded(item); });
}

void GalleryScreen::UnRegisterCallback() {
  ScreenBase::UnRegisterCallback();
  _subscription.Unsubscribe();
}

}  // namespace game
