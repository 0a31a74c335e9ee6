#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class Camera;

// Draws the graphics below it. A root canvas (no canvas above it) covers the screen: its rect
// is the reference screen and it sits in front of its camera scaled to one world unit per
// camera pixels-per-unit, so canvas pixels and world units meet at 192 pixels a unit.
// Draw order between canvases: sorting layer rank, then sorting order, then hierarchy order;
// a nested canvas sorts on its own only with overrideSorting.
class Canvas : public Component {
 public:
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  bool overrideSorting = false;
  Ref<Camera> worldCamera;  // none: the main camera

  void CopyStateFrom(const Component& original) override;
  void MapReferences(const CloneMap& copies) override;

  bool isRootCanvas() const;
  // Sorts on its own: a root canvas, or one with overrideSorting.
  bool sortsOnItsOwn() const { return overrideSorting || isRootCanvas(); }
  Canvas* rootCanvas();
  // World-to-screen of the camera this canvas is seen through.
  Camera* camera() const;

  // Fits a root canvas to the screen and its camera (the layout pass does this each frame).
  void FitToScreen();

 protected:
  void OnCreate() override;
  void OnEnable() override { FitToScreen(); }
};

}  // namespace engine
