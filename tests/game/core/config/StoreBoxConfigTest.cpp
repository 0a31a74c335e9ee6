/*
 * Checks store box lookups by id and by type on a dictionary read from parallel key and value
 * arrays. The cases cover repeated keys, several boxes of one type, an empty config and arrays of
 * unequal length.
 */
#include "game/core/config/StoreBoxConfig.h"

#include <gtest/gtest.h>

#include "engine/json/JsonRecord.h"

namespace game {
namespace {

StoreBoxConfig Read(const char* text) {
  StoreBoxConfig config;
  // A failed read is reported here, but the config is still returned.
  EXPECT_TRUE(engine::json::FromText(text, config));
  return config;
}

TEST(StoreBoxConfig, LooksUpByIdWithLaterKeysReplacingEarlierOnes) {
  // Key 3 appears twice: box "a" of type 6 is replaced by box "c" of type 4.
  const StoreBoxConfig config = Read(R"({"_storeBoxConfigDictionary":{"keys":[3,1,3],"values":[
      {"_id":3,"_boxName":"a","_boxType":6},{"_id":1,"_boxName":"b","_boxType":5},{"_id":3,"_boxName":"c","_boxType":4}]}})");
  ASSERT_NE(config.GetStoreBoxConfigByBoxId(3), nullptr);
  EXPECT_EQ(config.GetStoreBoxConfigByBoxId(3)->BoxName(), "c");
  EXPECT_EQ(config.GetStoreBoxConfigByBoxId(1)->BoxName(), "b");
  EXPECT_EQ(config.GetStoreBoxConfigByBoxId(2), nullptr);
  // Key 3 comes first in map order but now holds the legendary box; the free box is gone.
  EXPECT_EQ(config.GetStoreBoxConfigByBoxType(LumoBoxType::StoreFree), nullptr);
  // The replacement is found under its new type, so type lookup sees the same entries as id
  // lookup.
  EXPECT_EQ(config.GetStoreBoxConfigByBoxType(LumoBoxType::StoreLegendary)->BoxName(), "c");
}

TEST(StoreBoxConfig, TypeLookUpTakesTheFirstInAssetOrder) {
  // Both boxes have type 5, and the larger key comes first, so sorting by id would give "second"
  // instead.
  const StoreBoxConfig config = Read(R"({"_storeBoxConfigDictionary":{"keys":[9,4],"values":[
      {"_id":9,"_boxName":"first","_boxType":5},{"_id":4,"_boxName":"second","_boxType":5}]}})");
  EXPECT_EQ(config.GetStoreBoxConfigByBoxType(LumoBoxType::StoreGold)->BoxName(), "first");
  // A type that no box has gives null.
  EXPECT_EQ(config.GetStoreBoxConfigByBoxType(LumoBoxType::Boss), nullptr);
}

TEST(StoreBoxConfig, EmptyOrUnevenArraysAnswerSafely) {
  const StoreBoxConfig empty;
  EXPECT_EQ(empty.GetStoreBoxConfigByBoxId(1), nullptr);
  EXPECT_EQ(empty.GetStoreBoxConfigByBoxType(LumoBoxType::StoreGold), nullptr);
  // Two keys but one value: key 1 is paired, and key 2 has no value and gets no entry.
  const StoreBoxConfig uneven = Read(R"({"_storeBoxConfigDictionary":{"keys":[1,2],"values":[{"_id":1,"_boxType":5}]}})");
  EXPECT_NE(uneven.GetStoreBoxConfigByBoxId(1), nullptr);
  EXPECT_EQ(uneven.GetStoreBoxConfigByBoxId(2), nullptr);
}

}  // namespace
}  // namespace game
