/*
 * Fills a UserData with distinctive values in both towns, for tests that save, restore or damage a
 * whole player. Nested records are changed through the pointers their getters return, so the
 * changes land in the player without being set back. Ids are reused to keep the player consistent:
 * business 101 has a gallery card, and character 7 is also the one offered in the store.
 */
#pragma once

#include <memory>
#include <nlohmann/json.hpp>

#include "game/player/UserData.h"

namespace game::test {

// A player with state in both towns, touching every record type.
inline void FillTwoTowns(game::UserData& data) {
  const game::DateTime when = game::DateTime::FromCivil(2026, 3, 5, 14, 7, 9, 750);
  auto main = data.PermanentUserData();
  main->SetActiveSeasonIndex(3);
  auto business = std::make_shared<game::BusinessData>();
  business->SetBusinessID(101);
  business->SetCustomerCount(25);
  business->SetIsBuilt(true);
  business->SetHasAutoCollect(true);
  business->SetNumOfCollect(40);
  business->SetProductionStartingTime(when);
  // The getter returns the shared list, so pushing to it changes the town itself.
  main->ActiveBusinessesData()->push_back(business);
  auto card = std::make_shared<game::GalleryBusinessData>();
  card->SetBusinessID(101);
  card->SetBusinessLevel(2);
  card->SetNumOfBusinessCard(5);
  main->GalleryBusinessesData()->push_back(card);
  auto character = std::make_shared<game::CharacterData>();
  character->SetCharacterID(7);
  character->SetCharacterLevel(1);
  character->SetNumOfCharacterCard(3);
  main->CharactersData()->push_back(character);
  main->StoreData()->SetIsFirstOpenFreeBox(false);
  main->StoreData()->SetFreeBoxLastOpenTime(when);
  auto offered = std::make_shared<game::StoreGalleryPropItemData>();
  offered->SetExchangedTimes(2);
  offered->SetPropType(game::PropType::CharacterCard);
  offered->SetPropId(7);
  offered->SetPropAmount(4);
  main->StoreData()->StoreGalleryData()->PropsInGallery()->push_back(offered);
  main->StoreData()->StoreGalleryData()->SetGalleryNextRefreshTime(when);
  main->LastActiveSpecialDeal()->SetSpecialDealID(3);
  main->SetCash(1500);
  main->SetCola(42);
  main->FreeBonusData()->SetObtainTimesOfDay(2);
  main->TradeData()->SetTradeState(game::TradeState::HoldOn);
  main->TradeData()->HoldOnTradeForItem()->SetPropType(game::PropType::Currency);
  main->TradeData()->HoldOnTradeForItem()->SetPropId(3);
  main->TradeData()->HoldOnTradeForItem()->SetPropAmount(25);
  main->SetReachedGoalCount(4);
  main->EasyGoalData()->SetGoalID(12);
  main->EasyGoalData()->SetProgressForSpecialtyGoal(3);
  // A negative id puts a signed number into the save.
  main->HardGoalData()->SetGoalID(-1);
  main->SetIsCompletedCurrentSeason(false);
  main->SetIsFirstStart(false);
  main->UiDisplayer()->GuideDisplayerData()->AddFinishedGuidStepId(1);
  main->UiDisplayer()->GuideDisplayerData()->AddFinishedGuidStepId(5);
  // Matches the easy goal 12 and the active season 3 set above.
  main->UiDisplayer()->NewGoalDisplayerData()->OnShowNewGoalDialog(12, 3);

  auto event = data.EventUserData();
  // Beyond the 64-bit integer range of about 9.2e18, so the amount survives only as a
  // floating-point number.
  event->SetCash(2.5e20);
  event->SetHistoryObtainedCash(1e20);
  event->SetDoubleCashEndTime(when);
  event->SetLastActiveTime(when);
  event->SetIsFirstStart(false);
  data.LastTimeLimitedEventData()->SetHasEngagedEvent(true);
  // The event info is a JSON object edited in place. The quotes in its title make the writer
  // escape them, and config adds a nested object.
  auto info = data.LastTimeLimitedEventData()->EventInfo();
  (*info)["event_id"] = "donut_01";
  (*info)["title"] = "Donut \"days\"";
  (*info)["config"] = {{"convert_to_cola_percent", 0.25}, {"convert_to_cola_max_amount", 500}, {"event_theme", "donut"}};
  // The opposite of the default, so a lost value would show after loading.
  data.SettingSwicher()->SetMusicOn(false);
  data.FeatureSwitcher()->SetIsTimeLimitedEventUnlocked(true);
  data.SetAppVersion("1.2.3");
  data.SetCoins(250);
  data.SetLastStoreTimestamp(1772719629750);
}
}  // namespace game::test
