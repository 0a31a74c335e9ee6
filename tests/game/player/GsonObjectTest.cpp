/*
 * Pins down how the property bag beneath the player records behaves, mostly through
 * UserVariedData. Reads may write: a missing key stores its default and marks the shared DataStore
 * dirty, while a present key leaves the flag alone. Nested records and lists are handed out as
 * shared pointers, so identity matters as well as value.
 */
#include "game/player/GsonObject.h"

#include <gtest/gtest.h>

#include "game/player/DataStore.h"
#include "game/player/StoreData.h"
#include "game/player/UserVariedData.h"

namespace {

using game::DataStore;
using game::GsonObject;

class GsonObjectTest : public ::testing::Test {
 protected:
  // The flag lives in a singleton, so it is cleared to keep one test's writes from showing in the
  // next.
  void SetUp() override { DataStore::Instance().SetIsDirty(false); }
  bool Dirty() const { return DataStore::Instance().IsDirty(); }
};

TEST_F(GsonObjectTest, MissingKeyStoresAndReturnsTheDefault) {
  game::UserVariedData town;
  EXPECT_EQ(town.Cash(), 0.0);
  EXPECT_TRUE(Dirty());
  ASSERT_EQ(town.GetCachedDictionary().size(), 1u);
  EXPECT_EQ(town.GetCachedDictionary()[0].first, "Cash");
  EXPECT_EQ(std::get<double>(town.GetCachedDictionary()[0].second), 0.0);

  DataStore::Instance().SetIsDirty(false);
  EXPECT_EQ(town.Cash(), 0.0);
  EXPECT_FALSE(Dirty()) << "a present key is a plain read";
}

TEST_F(GsonObjectTest, WritesReplaceAndMarkDirty) {
  game::UserVariedData town;
  town.SetCola(5);
  EXPECT_TRUE(Dirty());
  town.SetCola(7);
  EXPECT_EQ(town.Cola(), 7);
  EXPECT_EQ(town.GetCachedDictionary().size(), 1u);
  town.SetLastActiveTime(game::DateTime::FromCivil(2026, 3, 5, 14, 7, 9));
  EXPECT_EQ(town.LastActiveTime(), game::DateTime::FromCivil(2026, 3, 5, 14, 7, 9));
}

TEST_F(GsonObjectTest, RecordsAndListsAreCreatedOnFirstReadAndShared) {
  game::UserVariedData town;
  const auto list = town.ActiveBusinessesData();
  list->push_back(std::make_shared<game::BusinessData>());
  EXPECT_EQ(town.ActiveBusinessesData(), list);
  EXPECT_EQ(town.StoreData(), town.StoreData());
}

TEST_F(GsonObjectTest, NullRecordOrListIsIgnored) {
  game::UserVariedData town;
  // Both are read before the flag is cleared, because a first read creates the value and marks the
  // store dirty.
  const auto list = town.CharactersData();
  const auto store = town.StoreData();
  DataStore::Instance().SetIsDirty(false);
  town.SetCharactersData(nullptr);
  town.SetStoreData(nullptr);
  EXPECT_FALSE(Dirty());
  EXPECT_EQ(town.CharactersData(), list);
  EXPECT_EQ(town.StoreData(), store);
}

TEST_F(GsonObjectTest, ReadsConvertBetweenNumberKinds) {
  GsonObject bag;
  bag.SetProperty("n", std::int32_t{3});
  EXPECT_EQ(bag.GetProperty("n", 0.0), 3.0);
  EXPECT_EQ(bag.GetProperty("n", std::int64_t{0}), 3);
  // The text cannot be read as a number, so the first read stores its default 9 over it. The
  // second read offers 0 but finds the stored 9.
  bag.SetProperty("text", "abc");
  EXPECT_EQ(bag.GetProperty("text", std::int32_t{9}), 9) << "a text is no number: the default replaces it";
  EXPECT_EQ(bag.GetProperty("text", std::int32_t{0}), 9);
}

TEST_F(GsonObjectTest, CopyFromSharesNestedRecords) {
  game::UserVariedData source;
  source.SetCash(12.5);
  const auto store = source.StoreData();
  game::UserVariedData target;
  target.SetCola(4);

  DataStore::Instance().SetIsDirty(false);
  EXPECT_FALSE(target.CopyFrom(nullptr));
  EXPECT_FALSE(Dirty());
  EXPECT_EQ(target.Cola(), 4);

  EXPECT_TRUE(target.CopyFrom(&source));
  EXPECT_TRUE(Dirty());
  EXPECT_EQ(target.Cash(), 12.5);
  EXPECT_EQ(target.StoreData(), store);
  // Copying replaces the whole dictionary and does not merge: only Cash and StoreData remain.
  EXPECT_EQ(target.GetCachedDictionary().size(), 2u) << "the old Cola key is gone";
}

}  // namespace
