#pragma once

#include <optional>
#include <span>
#include <type_traits>
#include <variant>

namespace game {

// The attributes attached to an enumeration's members. A specialisation gives
//   using Attribute = std::variant<...>;       the attribute types the enumeration uses
//   static std::span<const EnumMemberAttributes<E, Attribute>> Members();   each member with its attributes
template <class E>
struct EnumAttributes;

template <class E, class Attribute>
struct EnumMemberAttributes {
  E value;
  std::span<const Attribute> attributes;
};

class EnumHelper {
 public:
  // The first attribute of type T on the member; none when the member has none of that type,
  // is not listed, or the enumeration uses no attribute of type T.
  template <class T, class E>
  static std::optional<T> GetAttributeOfType(E value) {
    using Attribute = typename EnumAttributes<E>::Attribute;
    if constexpr (!HoldsAlternative<T>(static_cast<Attribute*>(nullptr))) {
      return std::nullopt;
    } else {
      for (const auto& member : EnumAttributes<E>::Members()) {
        if (member.value != value) {
          continue;
        }
        for (const Attribute& attribute : member.attributes) {
          if (const T* found = std::get_if<T>(&attribute)) {
            return *found;
          }
        }
        return std::nullopt;
      }
      return std::nullopt;
    }
  }

 private:
  template <class T, class... Types>
  static constexpr bool HoldsAlternative(std::variant<Types...>*) {
    return (std::is_same_v<T, Types> || ...);
  }
};

}  // namespace game
