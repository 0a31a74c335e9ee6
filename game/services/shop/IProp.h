#pragma once

namespace game {

// Something a purchase goal can name by id.
class IProp {
 public:
  virtual ~IProp() = default;
  virtual int GetPropId() const = 0;
};

}  // namespace game
