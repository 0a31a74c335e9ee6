#pragma once

#include "engine/scene/Component.h"

namespace game::ClientDemo {

// The backend client's demo: points the client at the demo's backend when created, and when it
// starts asks once for the backend's time, logging it.
class Demo : public engine::Component {
 protected:
  void OnCreate() override;
  void OnStart() override;
};

}  // namespace game::ClientDemo
