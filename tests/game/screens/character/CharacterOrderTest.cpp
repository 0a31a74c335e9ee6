/*
 * Checks the gallery's sort order on hand-made characters, without any screen or service. Each row
 * of a roster becomes a config and a data object, and the tests compare the ids after sorting. The
 * order has to be total, ending with the id, so that the result never depends on the input order.
 */
#include "game/screens/character/CharacterOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <vector>

#include "game/economy/Character.h"

using namespace game;

namespace {

// Owns the characters under test together with their configs, and hands out plain pointers that
// are valid only while the roster lives.
struct Roster {
  struct Row {
    int id;
    SpecialCharacter special;
    InfluenceType influence;
    int business;
    ItemRarity rarity;
    bool unlocked;
  };
  explicit Roster(const std::vector<Row>& rows) {
    for (const Row& row : rows) {
      CharacterConfig& config = configs.emplace_back();
      config.ID = row.id;
      config._specialCharacter = row.special;
      config._influenceType = row.influence;
      config.influenceBusinessId = row.business;
      config._characterRarity = row.rarity;
      auto data = std::make_shared<CharacterData>();
      data->SetCharacterID(row.id);
      // Level 0 stands for locked and level 1 for unlocked.
      data->SetCharacterLevel(row.unlocked ? 1 : 0);
      characters.push_back(std::make_unique<Character>(data, config));
    }
  }
  std::vector<Character*> All() const {
    std::vector<Character*> all;
    for (const auto& c : characters) all.push_back(c.get());
    return all;
  }
  // Every entry is dereferenced, so lists that contain null must not be passed here.
  static std::vector<int> Ids(const std::vector<Character*>& sorted) {
    std::vector<int> ids;
    for (Character* c : sorted) ids.push_back(c->CharacterConfig().Id());
    return ids;
  }
  // A deque keeps its elements in place when it grows at the end, whereas a vector could move them
  // and break the references. Being declared before the characters, it is also destroyed after
  // them.
  std::deque<CharacterConfig> configs;  // the characters keep references into it
  std::vector<std::unique_ptr<Character>> characters;
};

constexpr auto None = SpecialCharacter::None;
constexpr auto Main = SpecialCharacter::Main;
constexpr auto Fight = InfluenceType::Fight;
constexpr auto All = InfluenceType::AllBusiness;
constexpr auto One = InfluenceType::OneBusiness;

TEST(CharacterOrder, ReadsMainFightersAllBusinessThenByBusinessUnlockedAndRarity) {
  const Roster roster({
      {40, None, One, 2, ItemRarity::Rare, true},
      {41, None, One, 2, ItemRarity::Common, false},
      {42, None, One, 2, ItemRarity::Common, true},
      {30, None, One, 1, ItemRarity::Epic, true},
      {21, None, All, 0, ItemRarity::Common, true},
      {20, None, All, 0, ItemRarity::Epic, false},
      {11, None, Fight, 0, ItemRarity::Common, true},
      {10, None, Fight, 0, ItemRarity::Rare, true},
      {2, Main, One, 9, ItemRarity::Epic, false},
      {1, Main, Fight, 0, ItemRarity::Common, true},
  });
  std::vector<Character*> sorted = roster.All();
  CharacterOrder::Sort(sorted);
  // In business 2, 42 comes before 40 because both are unlocked and Common sorts before Rare; 41
  // is Common too but locked, so it goes last. Among the all-business characters, 20 leads 21
  // although it is locked, so lock state does not put 21 ahead there.
  EXPECT_EQ(Roster::Ids(sorted), (std::vector<int>{1, 2, 10, 11, 20, 21, 30, 42, 40, 41}));
}

TEST(CharacterOrder, EqualCharactersGoByIdWhateverOrderTheyCameIn) {
  // Same business, lock state and rarity: only the id tells them apart.
  const Roster roster({
      {7, None, One, 3, ItemRarity::Rare, true},
      {5, None, One, 3, ItemRarity::Rare, true},
      {9, None, One, 3, ItemRarity::Rare, true},
      {6, None, One, 3, ItemRarity::Rare, true},
  });
  std::vector<Character*> start = roster.All();
  // Starting from the lowest order lets next_permutation walk through all 24 orders of the four
  // pointers.
  std::sort(start.begin(), start.end());
  do {
    // A copy is sorted, because sorting the start list itself would upset the walk through the
    // permutations.
    std::vector<Character*> sorted = start;
    CharacterOrder::Sort(sorted);
    ASSERT_EQ(Roster::Ids(sorted), (std::vector<int>{5, 6, 7, 9}));
  } while (std::next_permutation(start.begin(), start.end()));
  EXPECT_EQ(CharacterOrder::Compare(*roster.characters[0], *roster.characters[0]), 0);
  // Entry 1 has id 5 and entry 0 has id 7, so the sign is negative this way round and positive
  // when swapped.
  EXPECT_LT(CharacterOrder::Compare(*roster.characters[1], *roster.characters[0]), 0);
  EXPECT_GT(CharacterOrder::Compare(*roster.characters[0], *roster.characters[1]), 0);
}

TEST(CharacterOrder, MissingCharactersGoLast) {
  const Roster roster({{3, None, One, 1, ItemRarity::Common, true}, {2, None, One, 1, ItemRarity::Common, true}});
  // The two nulls stand before and between the characters, so the sort has to move them, and the
  // comparison has to cope with null on either side.
  std::vector<Character*> sorted{nullptr, roster.characters[0].get(), nullptr, roster.characters[1].get()};
  CharacterOrder::Sort(sorted);
  ASSERT_EQ(sorted.size(), 4u);
  EXPECT_EQ(sorted[0]->CharacterConfig().Id(), 2);
  EXPECT_EQ(sorted[1]->CharacterConfig().Id(), 3);
  EXPECT_EQ(sorted[2], nullptr);
  EXPECT_EQ(sorted[3], nullptr);
}

}  // namespace
