#pragma once

namespace game {

// An entry with an id that is unique among the entries of its type.
class IUniqueWithinType {
 public:
  virtual ~IUniqueWithinType() = default;
  virtual int GetUniqueId() const = 0;
};

}  // namespace game
