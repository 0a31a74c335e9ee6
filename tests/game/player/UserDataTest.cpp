/*
 * Checks how a player's data turns into save text and back through the schemas of its records. One
 * group of tests pins the full text of a new player and of a filled sample, then loads the
 * sample's text and writes it again. Another feeds hand-written JSON to the reader to fix which
 * kinds, nulls, unknown members and gaps it accepts. The rest look at the bag of cached values
 * behind a record, at the shared dirty flag and at the event record. Text and Load carry most of
 * these tests, so a schema change tends to show up in several of them at once.
 */
#include "game/player/UserData.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/online/backend/EventCurrentEventInfo.h"
#include "game/player/DataStore.h"
#include "game/player/SamplePlayers.h"

namespace {

using game::DateTime;
using game::UserData;
using game::test::FillTwoTowns;

std::string Text(UserData& data) { return UserData::Schema().ToText(data); }

// The message is copied out on success as well as on failure, which lets a test demand that it is
// empty after a good load. Callers that pass no pointer just get the result.
bool Load(std::string_view text, UserData& data, std::string* error = nullptr) {
  std::string message;
  const bool ok = UserData::Schema().FromText(text, data, message);
  if (error) {
    *error = message;
  }
  return ok;
}

// The save text of a player who was never read: every record in full with its defaults.
constexpr const char* NewPlayerTown =
    R"({"ActiveSeasonIndex":1,"ActiveBusinessesData":[],"GalleryBusinessesData":[],"CharactersData":[],)"
    R"("StoreData":{"IsFirstOpenGoldBox":true,"IsFirstOpenFreeBox":true,"CanClaimGoldBox":false,)"
    R"("CanClaimLegendaryBox":false,"HasGotColaOffer":false,"FreeBoxLastOpenTime":"01/01/0001 00:00:00",)"
    R"("StoreGalleryData":{"GalleryNextRefreshTime":"01/01/0001 00:00:00","PropsInGallery":[]}},)"
    R"("LastActiveSpecialDeal":{"SpecialDealID":0,"HasClaimed":false,"HasPurchased":false,)"
    R"("ExpiredDateTime":"01/01/0001 00:00:00"},"Cash":0.0,"HistoryObtainedCash":0.0,)"
    R"("DoubleCashEndTime":"01/01/0001 00:00:00","FreeBonusData":{"LastObtainTime":"01/01/0001 00:00:00",)"
    R"("ObtainTimesOfDay":0},"TradeData":{"TradeState":1,"NextTradeAvaiableTime":"01/01/0001 00:00:00",)"
    R"("HoldOnTradeForItem":{"PropType":0,"PropId":0,"PropAmount":0.0},)"
    R"("HoldOnTradeWithItem":{"PropType":0,"PropId":0,"PropAmount":0.0}},)"
    R"("LastActiveTime":"01/01/0001 00:00:00","Cola":0,"ReachedGoalCount":0,)"
    R"("EasyGoalData":{"GoalID":0,"ProgressForSpecialtyGoal":0.0,"HasClaimed":false,"RequiredOfMoneyCollection":0.0,"CrossedGoalOffset":-1},)"
    R"("MediumGoalData":{"GoalID":0,"ProgressForSpecialtyGoal":0.0,"HasClaimed":false,"RequiredOfMoneyCollection":0.0,"CrossedGoalOffset":-1},)"
    R"("HardGoalData":{"GoalID":0,"ProgressForSpecialtyGoal":0.0,"HasClaimed":false,"RequiredOfMoneyCollection":0.0,"CrossedGoalOffset":-1},)"
    R"("IsCompletedCurrentSeason":true,"IsLastSeason":false,"IsFirstStart":true,)"
    R"("UiDisplayer":{"GuideDisplayerData":{"FinishedGuideIdList":[]},)"
    R"("NewGoalDisplayerData":{"NewGoalDialogShowedDatas":[]}}})";

// The same town text goes in twice, since the permanent town and the event town start from equal
// defaults. Member order matters because the whole string is compared. Note the two kinds of
// nothing: an unset event field is written as null, but an unset AppVersion as an empty string.
std::string NewPlayerText() {
  return std::string(R"({"PermanentUserData":)") + NewPlayerTown +
         R"(,"LastTimeLimitedEventData":{"EventInfo":{"event_id":null,"start_timestamp":0,)"
         R"("deadline_timestamp":0,"title":null,"desc":null,"status":null,"reward_config":null,"config":null},)"
         R"("ReachedCashRequirementBreakpointCount":0,"HasEngagedEvent":false},)"
         R"("SettingSwicher":{"SoundOn":true,"MusicOn":true,"NotificationOn":true},)"
         R"("FeatureSwitcher":{"IsBusinessGalleryUnlocked":false,"IsCharacterGalleryUnlocked":false,)"
         R"("IsStoreGalleryUnlocked":false,"IsFreeBoxUnlocked":false,"IsLegendaryBoxUnlocked":false,)"
         R"("IsGoldBoxUnlocked":false,"IsOfferOfColaUnlocked":false,"IsFreeBonusUnlocked":false,)"
         R"("IsAutoCollectUnlocked":false,"IsMapTradeUnlocked":false,"IsStoreExchangeGalleryUnlocked":false,)"
         R"("IsTimeLimitedEventUnlocked":false},"AppVersion":"","EventUserData":)" +
         NewPlayerTown + R"(,"Coins":0,"LastStoreTimestamp":0})";
}

// Nothing is set before writing, so this pins that untouched records and lists are written out in
// full instead of being left out.
TEST(UserDataSaveText, NewPlayerWritesEveryRecordWithItsDefaults) {
  UserData data;
  EXPECT_EQ(Text(data), NewPlayerText());
}

constexpr const char* TwoTownsText =
    R"({"PermanentUserData":{"ActiveSeasonIndex":3,"ActiveBusinessesData":[{"BusinessID":101,"CustomerCount":25,"Is)"
    R"(Built":true,"HasAutoCollect":true,"IsCashWaiting":false,"NumOfCollect":40,"ProductionStartingTime":"03/05/20)"
    R"(26 14:07:09"}],"GalleryBusinessesData":[{"BusinessID":101,"BusinessLevel":2,"NumOfBusinessCard":5}],"Charact)"
    R"(ersData":[{"CharacterID":7,"CharacterLevel":1,"NumOfCharacterCard":3}],"StoreData":{"IsFirstOpenGoldBox":tru)"
    R"(e,"IsFirstOpenFreeBox":false,"CanClaimGoldBox":false,"CanClaimLegendaryBox":false,"HasGotColaOffer":false,"F)"
    R"(reeBoxLastOpenTime":"03/05/2026 14:07:09","StoreGalleryData":{"GalleryNextRefreshTime":"03/05/2026 14:07:09")"
    R"(,"PropsInGallery":[{"ExchangedTimes":2,"PropType":4,"PropId":7,"PropAmount":4.0}]}},"LastActiveSpecialDeal":)"
    R"({"SpecialDealID":3,"HasClaimed":false,"HasPurchased":false,"ExpiredDateTime":"01/01/0001 00:00:00"},"Cash":1)"
    R"(500.0,"HistoryObtainedCash":0.0,"DoubleCashEndTime":"01/01/0001 00:00:00","FreeBonusData":{"LastObtainTime":)"
    R"("01/01/0001 00:00:00","ObtainTimesOfDay":2},"TradeData":{"TradeState":0,"NextTradeAvaiableTime":"01/01/0001 )"
    R"(00:00:00","HoldOnTradeForItem":{"PropType":1,"PropId":3,"PropAmount":25.0},"HoldOnTradeWithItem":{"PropType")"
    R"(:0,"PropId":0,"PropAmount":0.0}},"LastActiveTime":"01/01/0001 00:00:00","Cola":42,"ReachedGoalCount":4,"Easy)"
    R"(GoalData":{"GoalID":12,"ProgressForSpecialtyGoal":3.0,"HasClaimed":false,"RequiredOfMoneyCollection":0.0,"Cr)"
    R"(ossedGoalOffset":-1},"MediumGoalData":{"GoalID":0,"ProgressForSpecialtyGoal":0.0,"HasClaimed":false,"Require)"
    R"(dOfMoneyCollection":0.0,"CrossedGoalOffset":-1},"HardGoalData":{"GoalID":-1,"ProgressForSpecialtyGoal":0.0,")"
    R"(HasClaimed":false,"RequiredOfMoneyCollection":0.0,"CrossedGoalOffset":-1},"IsCompletedCurrentSeason":false,")"
    R"(IsLastSeason":false,"IsFirstStart":false,"UiDisplayer":{"GuideDisplayerData":{"FinishedGuideIdList":[1,5]},")"
    R"(NewGoalDisplayerData":{"NewGoalDialogShowedDatas":[{"SeasonIndex":3,"ShowedGoalIdList":[12]}]}}},"LastTimeLi)"
    R"(mitedEventData":{"EventInfo":{"event_id":"donut_01","start_timestamp":0,"deadline_timestamp":0,"title":"Donu)"
    R"(t \"days\"","desc":null,"status":null,"reward_config":null,"config":{"convert_to_cola_percent":0.25,"convert)"
    R"(_to_cola_max_amount":500,"event_theme":"donut"}},"ReachedCashRequirementBreakpointCount":0,"HasEngagedEvent")"
    R"(:true},"SettingSwicher":{"SoundOn":true,"MusicOn":false,"NotificationOn":true},"FeatureSwitcher":{"IsBusines)"
    R"(sGalleryUnlocked":false,"IsCharacterGalleryUnlocked":false,"IsStoreGalleryUnlocked":false,"IsFreeBoxUnlocked)"
    R"(":false,"IsLegendaryBoxUnlocked":false,"IsGoldBoxUnlocked":false,"IsOfferOfColaUnlocked":false,"IsFreeBonusU)"
    R"(nlocked":false,"IsAutoCollectUnlocked":false,"IsMapTradeUnlocked":false,"IsStoreExchangeGalleryUnlocked":fal)"
    R"(se,"IsTimeLimitedEventUnlocked":true},"AppVersion":"1.2.3","EventUserData":{"ActiveSeasonIndex":1,"ActiveBus)"
    R"(inessesData":[],"GalleryBusinessesData":[],"CharactersData":[],"StoreData":{"IsFirstOpenGoldBox":true,"IsFir)"
    R"(stOpenFreeBox":true,"CanClaimGoldBox":false,"CanClaimLegendaryBox":false,"HasGotColaOffer":false,"FreeBoxLas)"
    R"(tOpenTime":"01/01/0001 00:00:00","StoreGalleryData":{"GalleryNextRefreshTime":"01/01/0001 00:00:00","PropsIn)"
    R"(Gallery":[]}},"LastActiveSpecialDeal":{"SpecialDealID":0,"HasClaimed":false,"HasPurchased":false,"ExpiredDat)"
    R"(eTime":"01/01/0001 00:00:00"},"Cash":2.5E+20,"HistoryObtainedCash":1E+20,"DoubleCashEndTime":"03/05/2026 14:)"
    R"(07:09","FreeBonusData":{"LastObtainTime":"01/01/0001 00:00:00","ObtainTimesOfDay":0},"TradeData":{"TradeStat)"
    R"(e":1,"NextTradeAvaiableTime":"01/01/0001 00:00:00","HoldOnTradeForItem":{"PropType":0,"PropId":0,"PropAmount)"
    R"(":0.0},"HoldOnTradeWithItem":{"PropType":0,"PropId":0,"PropAmount":0.0}},"LastActiveTime":"03/05/2026 14:07:)"
    R"(09","Cola":0,"ReachedGoalCount":0,"EasyGoalData":{"GoalID":0,"ProgressForSpecialtyGoal":0.0,"HasClaimed":fal)"
    R"(se,"RequiredOfMoneyCollection":0.0,"CrossedGoalOffset":-1},"MediumGoalData":{"GoalID":0,"ProgressForSpecialt)"
    R"(yGoal":0.0,"HasClaimed":false,"RequiredOfMoneyCollection":0.0,"CrossedGoalOffset":-1},"HardGoalData":{"GoalI)"
    R"(D":0,"ProgressForSpecialtyGoal":0.0,"HasClaimed":false,"RequiredOfMoneyCollection":0.0,"CrossedGoalOffset":-)"
    R"(1},"IsCompletedCurrentSeason":true,"IsLastSeason":false,"IsFirstStart":false,"UiDisplayer":{"GuideDisplayerD)"
    R"(ata":{"FinishedGuideIdList":[]},"NewGoalDisplayerData":{"NewGoalDialogShowedDatas":[]}}},"Coins":250,"LastSt)"
    R"(oreTimestamp":1772719629750})";

// The round trip below cannot replace this test: if writer and reader both renamed a key in the
// same way, that one would still pass while existing saves would lose the member. Comparing with a
// fixed string catches such a change.
TEST(UserDataSaveText, TwoTownsPinned) {
  UserData data;
  FillTwoTowns(data);
  EXPECT_EQ(Text(data), TwoTownsText);
}

// Comparing the two texts covers every member that is written, without a list of getters to keep
// up to date. It holds because the writer's rounding is already done in the first text; comparing
// values directly would fail for a double of more than fifteen digits or for a time with a
// fraction.
TEST(UserDataSaveText, EveryRecordSurvivesARoundTrip) {
  UserData data;
  FillTwoTowns(data);
  const std::string text = Text(data);
  UserData loaded;
  std::string error;
  // A failed load has to stop the test here, as the lines below go through records and a list
  // element that might not be there.
  ASSERT_TRUE(Load(text, loaded, &error)) << error;
  EXPECT_EQ(Text(loaded), text);
  EXPECT_EQ(loaded.PermanentUserData()->ActiveBusinessesData()->at(0)->ProductionStartingTime(),
            DateTime::FromCivil(2026, 3, 5, 14, 7, 9)) << "the fraction of a second is not saved";
  // The value has few digits, so it comes back from "2.5E+20" exactly and a plain equality is
  // enough.
  EXPECT_EQ(loaded.EventUserData()->Cash(), 2.5e20);
  EXPECT_EQ(loaded.LastTimeLimitedEventData()->EventId(), "donut_01");
  // The pending state has no key of its own in the saved text, so this checks an answer the loaded
  // record gives, not a copied member.
  EXPECT_TRUE(loaded.LastTimeLimitedEventData()->IsPending());
}

}  // namespace

namespace {

// A save may hold more or less than the schema knows. Surplus members are skipped together with
// everything nested in them, and a member that is absent keeps its default even when its record is
// present: the town here gets Cola 3 but still starts at season 1.
TEST(UserDataSaveText, UnknownMembersAreDroppedAndMissingOnesKeepTheirDefaults) {
  UserData data;
  ASSERT_TRUE(Load(R"({"Coins":7,"Unheard":{"x":[1,2]},"PermanentUserData":{"Cola":3,"IsLastSeason":true}})", data));
  EXPECT_EQ(data.Coins(), 7);
  EXPECT_EQ(data.PermanentUserData()->Cola(), 3);
  EXPECT_EQ(data.PermanentUserData()->ActiveSeasonIndex(), 1);
  EXPECT_TRUE(data.EventUserData()->IsFirstStart());
  const std::string text = Text(data);
  EXPECT_EQ(text.find("Unheard"), std::string::npos);
  EXPECT_NE(text.find(R"("IsLastSeason":false)"), std::string::npos) << "computed, never read back";
}

// The reader does not convert between kinds. A text such as "12" is no number, and 1.0 is refused
// for a whole number although its value is whole. Null is accepted for records and texts but not
// for numbers, and an object cannot stand in for a list or a list for an object.
TEST(UserDataSaveText, MembersOfTheWrongKindFailTheLoad) {
  // Ranges count too: 3000000000 is above 2147483647 and fails for Coins, yet fits the wider
  // LastStoreTimestamp. Cash takes the integer 12 but not the integer 3000000000. The writer's own
  // doubles carry a point or an exponent, so a large balance does not come back as such an
  // integer.
  const struct {
    const char* text;
    bool ok;
  } cases[] = {
      {R"({"Coins":"12"})", false},
      {R"({"Coins":null})", false},
      {R"({"Coins":1.0})", false},
      {R"({"Coins":3000000000})", false},
      {R"({"LastStoreTimestamp":3000000000})", true},
      {R"({"PermanentUserData":{"Cash":12}})", true},
      {R"({"PermanentUserData":{"Cash":3000000000}})", false},
      {R"({"PermanentUserData":{"Cash":"12"}})", false},
      {R"({"PermanentUserData":{"LastActiveTime":"13/45/2026 00:00:00"}})", false},
      {R"({"PermanentUserData":{"TradeData":{"TradeState":0.5}}})", false},
      {R"({"PermanentUserData":{"ActiveBusinessesData":{}}})", false},
      {R"({"PermanentUserData":{"ActiveBusinessesData":[{"BusinessID":true}]}})", false},
      {R"({"PermanentUserData":null,"AppVersion":null})", true},
      {R"({"SettingSwicher":[]})", false},
      {R"([])", false},
      {R"({"Coins":1)", false},
  };
  for (const auto& c : cases) {
    // Each case gets a fresh player, so values taken from one text cannot influence the next.
    UserData data;
    std::string error;
    EXPECT_EQ(Load(c.text, data, &error), c.ok) << c.text;
    // Result and message have to agree: a message exactly when the load fails.
    EXPECT_EQ(error.empty(), c.ok) << c.text << ": " << error;
  }
  UserData data;
  std::string error;
  Load(R"({"Coins":"12"})", data, &error);
  // The message names the member, the record that owns it and the JSON kind that was found, in
  // that order.
  EXPECT_EQ(error, "Coins of UserData cannot hold string");
}

// An accepted null stores nothing, and members absent from the text are not filled in either, so
// the bag stays completely empty. Defaults therefore do not count as stored values after a load.
TEST(UserDataSaveText, NullRecordsAndTextsLeaveTheBagWithoutTheKey) {
  UserData data;
  ASSERT_TRUE(Load(R"({"PermanentUserData":null,"AppVersion":null})", data));
  EXPECT_TRUE(data.GetCachedDictionary().empty());
}

// Two sets of names are in play: the bag uses StoreFreeBoxLastOpenTime where the save text says
// FreeBoxLastOpenTime, and GalleryRefreshTime where it says GalleryNextRefreshTime. Renaming one
// must not touch the other. Index 0 works because each setter here makes the first entry of its
// own bag.
TEST(UserDataSaveText, StoreKeysDifferFromTheirMemberNames) {
  game::StoreData store;
  store.SetFreeBoxLastOpenTime(DateTime::FromCivil(2026, 1, 2));
  // The change is made through the nested record and later shows in the text of the outer one, so
  // the getter has to hand out the stored record and not a copy.
  store.StoreGalleryData()->SetGalleryNextRefreshTime(DateTime::FromCivil(2026, 1, 3));
  EXPECT_EQ(store.GetCachedDictionary()[0].first, "StoreFreeBoxLastOpenTime");
  EXPECT_EQ(store.StoreGalleryData()->GetCachedDictionary()[0].first, "GalleryRefreshTime");
  const std::string text = game::StoreData::Schema().ToText(store);
  EXPECT_NE(text.find(R"("FreeBoxLastOpenTime":"01/02/2026 00:00:00")"), std::string::npos);
  EXPECT_NE(text.find(R"("GalleryNextRefreshTime":"01/03/2026 00:00:00")"), std::string::npos);
}

TEST(UserDataSaveText, LoadingMarksTheStoreDirty) {
  // The flag lives in one instance shared by the whole process, so it is cleared first; otherwise
  // a write in an earlier test could make this one pass.
  game::DataStore::Instance().SetIsDirty(false);
  UserData data;
  ASSERT_TRUE(Load(R"({"Coins":7})", data));
  EXPECT_TRUE(game::DataStore::Instance().IsDirty());
}

}  // namespace

namespace {

// The backend record goes into the event data with SaveTo and comes back with Saved, while the
// schema writes the same event data as text. All three have to agree on the fields that are kept.
TEST(UserDataSaveText, EventInfoKeepsTheBackendRecordWithoutItsMap) {
  game::TimeLimitedEventData event;
  game::EventCurrentEventInfo info;
  info.event_id = "donut_02";
  info.deadline_timestamp = 1772719629750;
  info.config = game::EventStandardConfig{};
  // A quarter is exact in binary, so the expected text does not depend on how a float is rounded.
  info.config->convert_to_cola_percent = 0.25f;
  info.config->event_theme = "Donut";
  // The map is filled in on purpose: if it were empty, its absence from the text would prove
  // nothing.
  info.config->event_map = game::MapItemBonusConfig{};
  info.SaveTo(event);
  const std::string text = game::TimeLimitedEventData::Schema().ToText(event);
  EXPECT_EQ(text.find("event_map"), std::string::npos);
  // The closing brace is part of the search, so a further member after event_theme would fail too.
  // The amount that was not set appears as 0.
  EXPECT_NE(text.find(R"("config":{"convert_to_cola_percent":0.25,"convert_to_cola_max_amount":0,"event_theme":"Donut"})"),
            std::string::npos)
      << text;
  // This reads from the event data itself, not from the text. The theme is stored as the string
  // "Donut" and becomes the enum value only when EventTheme is asked.
  const game::EventCurrentEventInfo back = game::EventCurrentEventInfo::Saved(event);
  EXPECT_EQ(back.event_id, "donut_02");
  EXPECT_EQ(back.deadline_timestamp, 1772719629750);
  EXPECT_EQ(back.EventTheme(), game::EventTheme::Donut);
  EXPECT_EQ(event.EventId(), "donut_02");
}

}  // namespace
