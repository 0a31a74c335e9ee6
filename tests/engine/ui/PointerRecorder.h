/*
 * Turns the pointer callbacks that reach a component into short text lines, so a test can compare
 * which objects were called and in what order. The handlers pass their event to Note, which
 * appends to a log owned by the caller, and recorders sharing one log interleave their lines in
 * call order. Press positions and wheel amounts are kept per recorder, apart from the log.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerHandlers.h"

namespace engine::testing {

// Notes every pointer call as "name.what", with "#index" for touches past the first, and
// where each press landed and how far each wheel turn went.
class PointerRecorder : public Component,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IPointerEnterHandler,
                        public IPointerExitHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler,
                        public IScrollHandler {
 public:
  // The log is held by reference and must outlive this component.
  PointerRecorder(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
  void OnPointerDown(PointerEventData& d) override {
    pressedAt.push_back(d.position);
    Note("down", d);
  }
  void OnPointerUp(PointerEventData& d) override { Note("up", d); }
  void OnPointerClick(PointerEventData& d) override { Note("click", d); }
  void OnPointerEnter(PointerEventData& d) override { Note("enter", d); }
  void OnPointerExit(PointerEventData& d) override { Note("exit", d); }
  void OnBeginDrag(PointerEventData& d) override { Note("begin", d); }
  void OnDrag(PointerEventData& d) override { Note("drag", d); }
  void OnEndDrag(PointerEventData& d) override { Note("end", d); }
  void OnScroll(PointerEventData& d) override {
    scrolledBy.push_back(d.scrollDelta);
    Note("scroll", d);
  }

  std::vector<Vector2> pressedAt;
  std::vector<Vector2> scrolledBy;

 private:
  // Pointer 0 and negative ids get no suffix: with the name "a", a click by pointer 0 is "a.click"
  // and one by pointer 1 is "a.click#1".
  void Note(const char* what, const PointerEventData& d) {
    std::string line = name_;
    line.append(".").append(what);
    if (d.pointerId > 0) {
      line.append("#").append(std::to_string(d.pointerId));
    }
    log_.push_back(line);
  }
  std::vector<std::string>& log_;
  std::string name_;
};

}  // namespace engine::testing
