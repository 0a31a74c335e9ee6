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
#include "engine/render/Vertex.h"

struct SDL_Renderer;
struct SDL_Window;
struct SDL_Texture;
struct SDL_Surface;

namespace engine {

class Texture;

// Draws triangles into a target of the reference resolution. With a display it shows the
// target in a window, scaled to fit; headless (no display, or asked) it draws into a memory
// surface with SDL's software renderer. The drawing code is the same either way.
class Renderer {
 public:
  // Nothing (with a log line) when not even the off-screen target can be made.
  static std::unique_ptr<Renderer> Create(const RenderSettings& settings);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // The renderer the frame loop draws with; null before one is made main.
  static Renderer* Main();
  static void SetMain(Renderer* renderer);
  static bool IsAlive(std::uint64_t id);

  int width() const { return width_; }
  int height() const { return height_; }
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

  SDL_Renderer* device() const { return renderer_; }
  std::uint64_t id() const { return id_; }
  // Drawing calls since the last Clear (for the frame benchmark and debug display).
  int drawCalls() const { return drawCalls_; }

 private:
  Renderer() = default;

  int width_ = 0;
  int height_ = 0;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* target_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  bool videoStarted_ = false;
  std::uint64_t id_ = 0;
  int drawCalls_ = 0;
  void Submit(const Texture* texture, const std::vector<Vertex>& vertices, const std::vector<int>& indices);
  // Draws an axis-aligned, evenly coloured quad straight into the off-screen surface; false
  // when there is no such surface (a window draws everything as triangles).
  bool BlitQuad(const Texture* texture, const Vertex& topLeft, const Vertex& bottomRight, const Color& color);

  std::optional<Rect> clip_;
  std::vector<Vertex> clipped_;
  std::vector<int> rest_;
  std::vector<int> columns_;
  std::vector<Vertex> quad_;
  std::vector<int> clippedIndices_;
  std::vector<float> xy_;
  std::vector<int> colors_;
  std::vector<float> uvs_;
};

}  // namespace engine
