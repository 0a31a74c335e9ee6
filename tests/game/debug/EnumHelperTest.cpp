// Attributes on enumeration members: the first of the asked type, or none.
#include "game/debug/EnumHelper.h"

#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <string_view>
#include <variant>

namespace game {
namespace {

enum class Fruit { Apple, Pear, Plum, Cherry };
struct Label {
  std::string_view text;
};
struct Weight {
  int grams;
};
struct Unused {};

}  // namespace

template <>
struct EnumAttributes<Fruit> {
  using Attribute = std::variant<Label, Weight>;
  static std::span<const EnumMemberAttributes<Fruit, Attribute>> Members() {
    static constexpr Attribute apple[] = {Weight{150}, Label{"apple"}, Label{"second apple"}};
    static constexpr Attribute pear[] = {Weight{180}};
    static constexpr EnumMemberAttributes<Fruit, Attribute> members[] = {
        {Fruit::Apple, apple}, {Fruit::Pear, pear}, {Fruit::Plum, {}}};
    return members;
  }
};

namespace {

TEST(EnumHelper, FindsTheFirstAttributeOfTheTypeOrNone) {
  struct Case {
    Fruit fruit;
    std::optional<std::string_view> label;
    std::optional<int> grams;
  };
  const Case cases[] = {
      {Fruit::Apple, "apple", 150},         // the first of two labels, past an attribute of another type
      {Fruit::Pear, std::nullopt, 180},     // no label on it
      {Fruit::Plum, std::nullopt, std::nullopt},    // listed without attributes
      {Fruit::Cherry, std::nullopt, std::nullopt},  // not listed
  };
  for (const Case& c : cases) {
    const std::optional<Label> label = EnumHelper::GetAttributeOfType<Label>(c.fruit);
    const std::optional<Weight> weight = EnumHelper::GetAttributeOfType<Weight>(c.fruit);
    EXPECT_EQ(label ? std::optional(label->text) : std::nullopt, c.label) << static_cast<int>(c.fruit);
    EXPECT_EQ(weight ? std::optional(weight->grams) : std::nullopt, c.grams) << static_cast<int>(c.fruit);
    EXPECT_FALSE(EnumHelper::GetAttributeOfType<Unused>(c.fruit)) << "a type the enumeration never uses";
  }
}

}  // namespace
}  // namespace game
