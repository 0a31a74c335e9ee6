#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/PixelImage.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SoftwareTarget.h"
#include "engine/render/Vertex.h"

struct SDL_Renderer;
struct SDL_Window;
struct SDL_Texture;

namespace engine {

class Texture;

// Draws triangles into a target of the reference resolution, in memory. With a display it
// shows the target in a window, scaled to fit; headless (no display, or asked) it only keeps
// it. The drawing is the same either way, to the pixel.
class Renderer {
 public:
  // Off-screen only (with a log line) when a window was asked for but cannot be opened.
  static std::unique_ptr<Renderer> Create(const RenderSettings& settings);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // The renderer the frame loop draws with; null before one is made main.
  static Renderer* Main();
  static void SetMain(Renderer* renderer);

  int width() const { return target_.width(); }
  int height() const { return target_.height(); }
  bool hasWindow() const { return window_ != nullptr; }

  void Clear(const Color& color);
  // Triangles by index triples; a null texture draws plain colours.
  void DrawGeometry(const Texture* texture, const std::vector<Vertex>& vertices, const std::vector<int>& indices);
  // One textured quad from corners in order top-left, top-right, bottom-right, bottom-left.
  void DrawQuad(const Texture* texture, const Vector2 (&corners)[4], const Color& color, const Rect& uv);
  // Clips later drawing to a rectangle of target pixels (y down); none restores the whole target.
  void SetClip(const std::optional<Rect>& clip);
  // A window point (pixels, y down) as a target pixel, through the fit-to-window scaling.
  Vector2 WindowToTarget(float x, float y) const;
  // Shows the target in the window; nothing headless.
  void Present();

  // The target's pixels as they are now.
  PixelImage Capture() const;
  bool Screenshot(const std::string& path) const;

  // Drawing calls since the last Clear (for the frame benchmark and debug display).
  int drawCalls() const { return drawCalls_; }

 private:
  explicit Renderer(const RenderSettings& settings);
  bool OpenWindow(const RenderSettings& settings);
  void CloseWindow();

  SoftwareTarget target_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* shown_ = nullptr;  // the target's pixels as the window shows them
  bool videoStarted_ = false;
  int drawCalls_ = 0;
  std::vector<Vertex> quad_;
};

}  // namespace engine
