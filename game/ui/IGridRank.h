#pragma once

namespace game {

// A child of a mini grid that its owner places by row and column.
class IGridRank {
 public:
  virtual ~IGridRank() = default;
  virtual int Row() const = 0;
  virtual int Column() const = 0;
  virtual bool PosDirty() const = 0;
  virtual void SetPosDirty(bool dirty) = 0;
};

}  // namespace game
