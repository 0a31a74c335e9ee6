/*
 * Checks character pictures loaded from a bundle and the list of special characters. Both depend
 * on singletons: the pictures need the bundle loaded through EventAssetService, the special list
 * needs the ids loaded by DataManager. Each test therefore resets the singletons at its start and
 * end.
 */
#include "game/core/config/CharacterIconSetting.h"

#include <gtest/gtest.h>

#include "engine/json/JsonRecord.h"
#include "game/core/DataManager.h"
#include "game/core/EventAssetService.h"
#include "game/core/SingletonRegistry.h"
#include "tests/engine/resources/AssetFolder.h"
#include "tests/engine/resources/SampleSprites.h"

namespace game {
namespace {

CharacterIconSetting Read(const char* text) {
  CharacterIconSetting setting;
  // EXPECT does not leave the function, so after a failed read the test goes on with whatever was
  // filled in.
  EXPECT_TRUE(engine::json::FromText(text, setting));
  return setting;
}

TEST(CharacterIconSetting, ReadsThePicturesOfTheCurrentBundle) {
  AssetFolder assets;
  SingletonRegistry::ResetAllForTests();
  engine::testing::RegisterSampleSpriteLoader();
  // The manifest and sheet must exist before the bundle is loaded below.
  assets.Write("StreamingAssets/main/manifest.json", R"({"assets":[{"name":"characters.sheet"}]})");
  assets.Write("StreamingAssets/main/characters.sheet", "chef\nchef_head\n");
  EventAssetService::Instance().LoadBundleSync("main");
  const CharacterIconSetting setting = Read(R"({"_characterIconConfigSerializableDictionary":{"keys":[5],"values":[
      {"_id":5,"_iconAssetReferenceSprite":{"_path":"characters.sheet","_spriteName":"chef"},
       "_headAssetReferenceSprite":{"_path":"characters.sheet","_spriteName":"chef_head"},"_footXOffset":1.5}]}})");
  ASSERT_TRUE(setting.GetCharacterIconByCharacterId(5));
  EXPECT_EQ(setting.GetCharacterIconByCharacterId(5)->name, "chef");
  EXPECT_EQ(setting.GetCharacterHeadByCharacterId(5)->name, "chef_head");
  EXPECT_FLOAT_EQ(setting.GetCharacterIconConfigByCharacterId(5)->FootXOffset(), 1.5f);
  // An unknown id gives a null config, and both sprite lookups pass that on as null instead of
  // failing.
  EXPECT_EQ(setting.GetCharacterIconConfigByCharacterId(6), nullptr);
  EXPECT_EQ(setting.GetCharacterIconByCharacterId(6), nullptr);
  EXPECT_EQ(setting.GetCharacterHeadByCharacterId(6), nullptr);
  SingletonRegistry::ResetAllForTests();
}

TEST(CharacterIconSetting, SpecialCharactersFollowTheIdListAndSkipMissingEntries) {
  SingletonRegistry::ResetAllForTests();
  // Keys are out of order on purpose, and 9 is not in the id list, so the result can't simply
  // mirror the dictionary.
  const CharacterIconSetting setting = Read(R"({"_characterIconConfigSerializableDictionary":{"keys":[3,1,9],
      "values":[{"_id":3},{"_id":1},{"_id":9}]}})");
  // This early call must not fix the empty result, or the list would stay empty after the ids
  // arrive.
  EXPECT_TRUE(setting.SpecialCharacterIconConfigs().empty());  // no id list loaded yet
  EventAssetService::Instance().LoadBundleSync("main");
  ASSERT_EQ(DataManager::Instance().LoadAssets(), std::nullopt);
  ASSERT_EQ(DataManager::Instance().GetSpecialCharacterIdList(), (std::vector<int>{1, 2, 3}));
  const auto& special = setting.SpecialCharacterIconConfigs();  // built again now
  // Ids 1, 2, 3 against entries 3, 1, 9: id 2 has no entry and 9 is not listed, which leaves 1 and
  // 3 in id-list order.
  ASSERT_EQ(special.size(), 2u);
  EXPECT_EQ(special[0]->Id(), 1);
  EXPECT_EQ(special[1]->Id(), 3);
  // Once filled, the list is kept: a second call returns the same object.
  EXPECT_EQ(&setting.SpecialCharacterIconConfigs(), &special);
  SingletonRegistry::ResetAllForTests();
}

}  // namespace
}  // namespace game
