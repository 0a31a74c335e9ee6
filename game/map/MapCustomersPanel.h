#pragma once

#include <deque>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class MapCustomer;

// The layer over the road where customers walk: a queue of customer ids that the two sides take
// from, each side at random intervals. Nothing fills the queue but its callers and the walk's
// end, which queues one more customer.
class MapCustomersPanel : public engine::Component {
 public:
  // World units a second (the screen is ten units high).
  static constexpr float CUSTOMER_MOVE_SPEED = 0.4f;
  static constexpr float MIN_TIME_INTERVAL_ADD_CUSTOMER = 1.0f;
  static constexpr float MAX_TIME_INTERVAL_ADD_CUSTOMER = 5.0f;
  static constexpr float FadeOutSeconds = 0.2f;

  void AddCustomer(int id) { _tempCustomerToAdd.push_back(id); }
  void AddRandomCustomer();
  void AddRandomCustomer(int customerNum);

  std::size_t QueuedCustomers() const { return _tempCustomerToAdd.size(); }
  float LeftInterval() const { return _curLeftTimeIntervalAddCustomer; }
  float RightInterval() const { return _curRightTimeIntervalAddCustomer; }

 protected:
  void OnUpdate() override;
  // Walkers may stand under pooled road pieces: they go back to their own pool with the panel.
  void OnDestroy() override;

 private:
  void StepSide(float& time, float& interval, bool left);
  void SendCustomer(int id, bool left);
  void OnCustomerMoveFinished(MapCustomer& customer);

  float _curLeftTimeIntervalAddCustomer = 1.0f;
  float _curRightTimeIntervalAddCustomer = 1.0f;
  float _leftTime = 0.0f;
  float _rightTime = 0.0f;
  std::deque<int> _tempCustomerToAdd;
  std::vector<engine::Ref<MapCustomer>> _walking;
};

}  // namespace game
