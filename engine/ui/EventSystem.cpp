#include "engine/ui/EventSystem.h"

#include <map>

#include "engine/input/InputQueue.h"
#include "engine/input/Touches.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiSystem.h"

namespace engine {

float EventSystem::dragThreshold = EventSystem::kDefaultDragThreshold;

namespace {

struct Pointer {
  PointerEventData data;
  bool down = false;
  Ref<SceneObject> clickTarget;
};

std::map<int, Pointer>& Pointers() {
  static std::map<int, Pointer> pointers;
  return pointers;
}

// A handler may reset the event system while its event is being sent: the records that event
// reads stay alive until it is done, and it sends nothing more.
struct Dispatch {
  int depth = 0;
  bool ended = false;  // reset by a handler
  std::vector<std::map<int, Pointer>> retired;
};

Dispatch& Dispatching() {
  static Dispatch dispatch;
  return dispatch;
}

bool RoundEnded() { return Dispatching().ended; }

class DispatchScope {
 public:
  DispatchScope() { ++Dispatching().depth; }
  ~DispatchScope() {
    Dispatch& dispatch = Dispatching();
    if (--dispatch.depth == 0) {
      dispatch.ended = false;
      dispatch.retired.clear();
    }
  }
  DispatchScope(const DispatchScope&) = delete;
  DispatchScope& operator=(const DispatchScope&) = delete;
};

SceneObject* HitObject(const RaycastHit& hit) { return hit.graphic ? &hit.graphic->sceneObject() : nullptr; }

template <class T, class Call>
void Send(const Ref<SceneObject>& target, Call call) {
  if (SceneObject* object = target.Get()) {
    // Every handler among the target's own components, in component order (a press-scale
    // companion beside a button hears the same press); the handler was found on it already.
    // A handler that destroys the object ends the round.
    for (std::size_t i = 0; target && !RoundEnded() && i < object->componentCount(); ++i) {
      Component* c = object->GetComponentAt(i).Get();
      if (c != nullptr && c->isActive()) {
        if (T* handler = dynamic_cast<T*>(c)) {
          call(*handler);
        }
      }
    }
  }
}

template <class T>
Ref<SceneObject> OwnerOf(SceneObject* hit) {
  SceneObject* owner = nullptr;
  EventSystem::FindHandler<T>(hit, &owner);
  return Ref<SceneObject>(owner);
}

// Enter and exit follow the hovered object and its parents, as the handlers bubble.
void UpdateHover(PointerEventData& data, SceneObject* now) {
  SceneObject* before = data.pointerEnter.Get();
  if (before == now) {
    return;
  }
  auto isAncestorOrSelf = [](SceneObject* a, SceneObject* of) {
    for (SceneObject* at = of; at != nullptr; at = at->parent().Get()) {
      if (at == a) return true;
    }
    return false;
  };
  for (SceneObject* at = before; at != nullptr && !RoundEnded(); at = at->parent().Get()) {
    if (now != nullptr && isAncestorOrSelf(at, now)) break;
    Send<IPointerExitHandler>(Ref<SceneObject>(at), [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
  }
  std::vector<SceneObject*> entering;
  for (SceneObject* at = now; at != nullptr; at = at->parent().Get()) {
    if (before != nullptr && isAncestorOrSelf(at, before)) break;
    entering.push_back(at);
  }
  data.pointerEnter = Ref<SceneObject>(now);
  for (auto it = entering.rbegin(); it != entering.rend() && !RoundEnded(); ++it) {
    Send<IPointerEnterHandler>(Ref<SceneObject>(*it), [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
  }
}

}  // namespace

void EventSystem::Process() {
  const std::vector<PointerEvent> events = InputQueue::Drain();
  Touches::Update(events);
  for (const PointerEvent& e : events) {
    Handle(e);
  }
  InputField::ProcessTextInput();
}

void EventSystem::Handle(const PointerEvent& e) {
  // Handlers may destroy objects, their own included: keep their memory until we are done.
  SceneRuntime::HookScope scope;
  DispatchScope dispatch;
  Pointer& p = Pointers()[e.pointerId];
  PointerEventData& d = p.data;
  d.pointerId = e.pointerId;
  d.button = e.button;
  d.delta = e.position - d.position;
  d.position = e.position;
  d.hit = UiSystem::Raycast(e.position);
  SceneObject* hit = HitObject(d.hit);

  switch (e.type) {
    case PointerEvent::Type::Down: {
      // The mouse hovers as pointer -1, which its motion moves; its other buttons press there.
      if (e.pointerId >= -1) {
        UpdateHover(d, hit);
      }
      if (RoundEnded()) {
        break;
      }
      InputField::OnPointerPressed(hit);
      p.down = true;
      d.delta = {};
      d.pressPosition = e.position;
      d.dragging = false;
      d.eligibleForClick = true;
      Ref<SceneObject> press = OwnerOf<IPointerDownHandler>(hit);
      p.clickTarget = OwnerOf<IPointerClickHandler>(hit);
      d.pointerPress = press ? press : p.clickTarget;
      d.pointerDrag = OwnerOf<IDragHandler>(hit);
      if (!d.pointerDrag) d.pointerDrag = OwnerOf<IBeginDragHandler>(hit);
      Send<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
      break;
    }
    case PointerEvent::Type::Move: {
      UpdateHover(d, hit);
      if (RoundEnded() || !p.down || !d.pointerDrag) {
        break;
      }
      if (!d.dragging && Vector2::Distance(d.pressPosition, e.position) >= dragThreshold) {
        d.dragging = true;
        d.eligibleForClick = false;
        Send<IBeginDragHandler>(d.pointerDrag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
      }
      if (d.dragging && !RoundEnded()) {
        Send<IDragHandler>(d.pointerDrag, [&](IDragHandler& h) { h.OnDrag(d); });
      }
      break;
    }
    case PointerEvent::Type::Scroll: {
      UpdateHover(d, hit);
      if (RoundEnded()) {
        break;
      }
      d.scrollDelta = e.scrollDelta;
      Send<IScrollHandler>(OwnerOf<IScrollHandler>(hit), [&](IScrollHandler& h) { h.OnScroll(d); });
      break;
    }
    case PointerEvent::Type::Up: {
      if (!p.down) {
        break;
      }
      p.down = false;
      Send<IPointerUpHandler>(d.pointerPress, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
      if (RoundEnded()) {
        break;
      }
      const Ref<SceneObject> releasedOver = OwnerOf<IPointerClickHandler>(hit);
      if (d.eligibleForClick && e.button == 0 && p.clickTarget && releasedOver == p.clickTarget) {
        Send<IPointerClickHandler>(p.clickTarget, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
      }
      if (RoundEnded()) {
        break;
      }
      if (d.dragging) {
        Send<IEndDragHandler>(d.pointerDrag, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
      }
      d.dragging = false;
      d.eligibleForClick = false;
      d.pointerPress = {};
      d.pointerDrag = {};
      p.clickTarget = {};
      if (e.pointerId >= 0) {
        UpdateHover(d, nullptr);  // a lifted finger hovers over nothing
        Pointers().erase(e.pointerId);
      }
      break;
    }
  }
}

void EventSystem::Reset() {
  Dispatch& dispatch = Dispatching();
  if (dispatch.depth > 0) {
    // The event being sent still reads its pointer's record: keep the records until it returns.
    dispatch.ended = true;
    dispatch.retired.push_back(std::move(Pointers()));
  }
  Pointers().clear();
  Touches::Reset();
}

bool EventSystem::anyPointerDown() {
  for (const auto& [id, p] : Pointers()) {
    if (p.down) return true;
  }
  return false;
}

}  // namespace engine
