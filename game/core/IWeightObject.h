#pragma once

namespace game {

// A row of a weighted random pick.
class IWeightObject {
 public:
  virtual ~IWeightObject() = default;
  virtual int GetWeight() const = 0;
};

}  // namespace game
