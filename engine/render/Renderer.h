#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/DirtyRegion.h"
#include "engine/render/FrameRecord.h"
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
//
// Between BeginFrame and EndFrame the drawing is recorded by item (a graphic) and compared
// with the frame before: only the pixels of items that changed, came, went or changed places
// are cleared and drawn again, and only those are uploaded by the next Present. Outside a
// frame, Clear and the draw calls draw at once.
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

  void BeginFrame(const Color& clearColor);
  // Later draws of the frame belong to this item; the key tells items apart from frame to frame.
  void BeginItem(const void* key);
  void EndFrame();
  // The pixels the last frame drew again.
  const DirtyRegion& redrawn() const { return redrawn_; }

  void Clear(const Color& color);
  // Triangles by index triples; a null texture draws plain colours.
  void DrawGeometry(const Texture* texture, const std::vector<Vertex>& vertices, const std::vector<int>& indices);
  // One textured quad from corners in order top-left, top-right, bottom-right, bottom-left.
  void DrawQuad(const Texture* texture, const Vector2 (&corners)[4], const Color& color, const Rect& uv);
  // Clips later drawing to a rectangle of target pixels (y down); none restores the whole target.
  void SetClip(const std::optional<Rect>& clip);
  // A window point (pixels, y down) as a target pixel, through the fit-to-window scaling.
  Vector2 WindowToTarget(float x, float y) const;
  // Shows the target in the window, uploading what changed since the last present; nothing
  // when nothing changed, and nothing headless. True when a picture was shown.
  bool Present();
  // After the window was uncovered or resized: the next Present shows the whole picture.
  void ShowWholeAgain() { exposed_ = true; }

  // The target's pixels as they are now.
  PixelImage Capture() const;
  bool Screenshot(const std::string& path) const;

  // Drawing calls since the last Clear or BeginFrame (for the frame benchmark and debug display).
  int drawCalls() const { return drawCalls_; }

 private:
  explicit Renderer(const RenderSettings& settings);
  bool OpenWindow(const RenderSettings& settings);
  void CloseWindow();
  // The triangles into the target as it is clipped now; false when none was usable.
  bool Rasterize(const PixelImage& pixels, const Vertex* vertices, int count, const int* indices, std::size_t indexCount);
  // Drawn outside a frame: the target no longer shows the last recorded frame.
  void DrewAtOnce(const PixelRect& touched);

  SoftwareTarget target_;
  bool recording_ = false;
  PixelRect clip_;  // the clip of the draws, limited to the target
  FrameRecord frames_[2];
  int current_ = 0;
  bool targetShowsLastFrame_ = false;
  DirtyRegion redrawn_;
  DirtyRegion unshown_;  // drawn since the last present
  bool exposed_ = true;  // the window needs the whole picture again
  int shownWidth_ = 0;
  int shownHeight_ = 0;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* shown_ = nullptr;  // the target's pixels as the window shows them
  bool videoStarted_ = false;
  int drawCalls_ = 0;
  std::vector<Vertex> quad_;
};

}  // namespace engine
