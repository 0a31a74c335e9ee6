/*
 * Measures UI rectangles in world or screen space and changes their size. Both measuring methods
 * start from GetWorldCorners and build the result from its top-left corner, but only the screen
 * version flips y. The resizing methods write straight to the given transform, taking the size
 * from the layout system, a factor or another transform.
 */
#include "game/core/RectTransformExtensions.h"

#include "engine/ui/Camera.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/Screen.h"

namespace game {
namespace {

// Corner order of GetWorldCorners.
constexpr std::size_t BottomLeft = 0;
constexpr std::size_t TopLeft = 1;
constexpr std::size_t TopRight = 2;
constexpr std::size_t BottomRight = 3;

}  // namespace

engine::Rect RectTransformExtensions::GetWorldRect(const engine::RectTransform& rect) {
  const auto corners = rect.GetWorldCorners();
  // With the top at y = 50 and the bottom at y = 20 the height is -30, so code that expects a
  // positive height must convert it first.
  return {corners[TopLeft].x, corners[TopLeft].y, corners[TopRight].x - corners[TopLeft].x,
          corners[BottomLeft].y - corners[TopLeft].y};
}

engine::Rect RectTransformExtensions::GetScreenRect(const engine::RectTransform& rect, const engine::Canvas& canvas) {
  const auto corners = rect.GetWorldCorners();
  const engine::Camera* camera = canvas.camera();
  const auto toScreen = [&](const engine::Vector3& world) {
    // A canvas without a camera falls back to the default world-to-screen matrix.
    const engine::Vector3 point =
        camera ? camera->WorldToScreenPoint(world) : engine::Camera::DefaultWorldToScreen().MultiplyPoint(world);
    // Screen points count y upward, so it is flipped: on a screen 1080 high, y = 1000 becomes 80
    // and y = 900 becomes 180, which makes the height a positive 100.
    return engine::Vector2{point.x, static_cast<float>(engine::Screen::height()) - point.y};
  };
  const engine::Vector2 topLeft = toScreen(corners[TopLeft]);
  const engine::Vector2 bottomRight = toScreen(corners[BottomRight]);
  return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

void RectTransformExtensions::ResetPreferredSize(engine::RectTransform& rect) {
  // Axis 0 is horizontal and axis 1 is vertical.
  rect.SetSize({engine::LayoutUtility::GetPreferredSize(rect, 0), engine::LayoutUtility::GetPreferredSize(rect, 1)});
}

void RectTransformExtensions::ResetPreferredWidth(engine::RectTransform& rect) {
  rect.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                 engine::LayoutUtility::GetPreferredSize(rect, 0));
}

void RectTransformExtensions::ScaleSize(engine::RectTransform& rect, float factor) {
  rect.sizeDelta = rect.sizeDelta * factor;
}

void RectTransformExtensions::CloneSize(const engine::RectTransform& from, engine::RectTransform& to) {
  to.sizeDelta = from.sizeDelta;
}

}  // namespace game
