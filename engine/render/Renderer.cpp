/*
 * Records the drawing of a frame, works out which pixels differ from the frame before, rasterizes
 * those in memory and copies them to an SDL window if there is one. Two frame records take turns:
 * one is filled while the other keeps the previous frame for comparison. Triangles drawn outside a
 * frame go straight to the target, which makes the next EndFrame redraw everything. Redrawn pixels
 * gather in a region of unshown ones until Present uploads them, so several frames may pass
 * between two presents.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
Renderer* gMain = nullptr;

// Looks for an X11 or Wayland session in the environment; a variable that is set but empty counts
// as no display.
bool HasDisplay() {
  const char* x11 = SDL_getenv("DISPLAY");
  const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
  return (x11 && *x11) || (wayland && *wayland);
}

// Larger targets would take gigabytes; a bad setting gets a clear line and this bound.
constexpr int kMaxSide = 8192;

// A clip edge as a whole pixel, kept well inside int's range.
int PixelEdge(float v) { return std::isnan(v) ? 0 : static_cast<int>(std::clamp(std::round(v), -1e9f, 1e9f)); }

// The quad (tl, tr, br, bl) of two triangles (tl, tr, br) and (tl, br, bl), when it is an
// axis-aligned rectangle, mirrored or not, with an evenly coloured texture along its sides.
bool IsPlainRect(const Vertex& tl, const Vertex& tr, const Vertex& br, const Vertex& bl) {
  // The comparisons are exact, so a slightly turned quad fails and goes through the triangle path.
  // Rectangles without width or height fail too, which keeps FillRect from dividing by a zero
  // side.
  return tl.position.y == tr.position.y && tr.position.x == br.position.x && br.position.y == bl.position.y &&
         bl.position.x == tl.position.x && tl.position.x != tr.position.x && tl.position.y != bl.position.y &&
         tl.uv.y == tr.uv.y && tr.uv.x == br.uv.x && br.uv.y == bl.uv.y && bl.uv.x == tl.uv.x && tl.color == tr.color &&
         tl.color == br.color && tl.color == bl.color;
}

// The top-left and bottom-right corners, on the target, of such a rectangle (tl, tr, bl),
// with the texture coordinates there.
std::pair<Vertex, Vertex> RectCorners(const Vertex& tl, const Vertex& tr, const Vertex& bl) {
  // Each texture coordinate moves with its corner, so a mirrored quad keeps its mirrored picture.
  // With tl.x = 100 and tr.x = 40, tr becomes the left side and brings its own uv.x along.
  const bool mirroredX = tr.position.x < tl.position.x, mirroredY = bl.position.y < tl.position.y;
  const Vertex& left = mirroredX ? tr : tl;
  const Vertex& right = mirroredX ? tl : tr;
  const Vertex& top = mirroredY ? bl : tl;
  const Vertex& bottom = mirroredY ? tl : bl;
  return {{{left.position.x, top.position.y}, tl.color, {left.uv.x, top.uv.y}},
          {{right.position.x, bottom.position.y}, tl.color, {right.uv.x, bottom.uv.y}}};
}

// Applies the same index test as Rasterize, so a recorded draw counts as a drawing call under the
// same rule as one drawn at once.
bool HasTriangle(const std::vector<int>& indices, int count) {
  auto valid = [&](int i) { return i >= 0 && i < count; };
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    if (valid(indices[i]) && valid(indices[i + 1]) && valid(indices[i + 2])) return true;
  }
  return false;
}
}  // namespace

Renderer* Renderer::Main() { return gMain; }
void Renderer::SetMain(Renderer* renderer) { gMain = renderer; }

Renderer::Renderer(const RenderSettings& settings)
    : target_(std::clamp(settings.width, 1, kMaxSide), std::clamp(settings.height, 1, kMaxSide)),
      clip_{0, 0, target_.width(), target_.height()},
      redrawn_(target_.width(), target_.height()),
      unshown_(target_.width(), target_.height()) {
  // Nothing has been uploaded yet, so the first Present must send the whole target.
  unshown_.AddWhole();
}

namespace {
// Window events after which the window needs the whole picture again.
int WatchExposure(void* renderer, SDL_Event* event) {
  if (event->type == SDL_WINDOWEVENT &&
      (event->window.event == SDL_WINDOWEVENT_EXPOSED || event->window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
       event->window.event == SDL_WINDOWEVENT_RESTORED)) {
    static_cast<Renderer*>(renderer)->ShowWholeAgain();
  }
  return 0;
}
}  // namespace

std::unique_ptr<Renderer> Renderer::Create(const RenderSettings& settings) {
  if (settings.width < 1 || settings.height < 1 || settings.width > kMaxSide || settings.height > kMaxSide) {
    Log::Warning(Format("[Render] target size {0} x {1} out of range; limited to 1 .. {2}", settings.width, settings.height, kMaxSide));
  }
  std::unique_ptr<Renderer> r(new Renderer(settings));
  if (!settings.headless && HasDisplay() && !r->OpenWindow(settings)) {
    r->CloseWindow();
  }
  if (r->window_) {
    // The watch holds a plain pointer to this renderer, so CloseWindow has to remove it before the
    // renderer goes away.
    SDL_AddEventWatch(WatchExposure, r.get());
  }
  return r;
}

bool Renderer::OpenWindow(const RenderSettings& settings) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Warning(Format("[Render] no video ({0}); drawing off-screen", SDL_GetError()));
    return false;
  }
  // Set as soon as the subsystem runs, so CloseWindow shuts it down even when a later step here
  // fails.
  videoStarted_ = true;
  // The reference scaled down to fit the desktop on both sides, keeping its aspect; never up.
  float scale = 1.0f;
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.w > 0 && mode.h > 0) {
    const float share = settings.windowDesktopShare;
    // For a 1080 x 1920 target on a 1920 x 1080 desktop with a share of 0.9, the height allows
    // about 0.506 and the width 1.6, so the height decides and the window is about 546 x 972.
    scale = std::min({1.0f, static_cast<float>(mode.h) * share / static_cast<float>(height()),
                      static_cast<float>(mode.w) * share / static_cast<float>(width())});
  }
  const int windowWidth = std::max(1, static_cast<int>(static_cast<float>(width()) * scale));
  const int windowHeight = std::max(1, static_cast<int>(static_cast<float>(height()) * scale));
  window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowWidth,
                             windowHeight, SDL_WINDOW_RESIZABLE);
  if (window_) {
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
  }
  if (renderer_) {
    shown_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, width(), height());
  }
  if (!shown_) {
    Log::Warning(Format("[Render] no window ({0}); drawing off-screen", SDL_GetError()));
    return false;
  }
  return true;
}

// Undoes OpenWindow from any point it reached, in reverse order of creation. The pointers are
// reset, so a second call, such as the destructor's after a failed opening, finds nothing left to
// release.
void Renderer::CloseWindow() {
  if (window_) SDL_DelEventWatch(WatchExposure, this);
  if (shown_) SDL_DestroyTexture(shown_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  shown_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
  videoStarted_ = false;
}

Renderer::~Renderer() {
  if (gMain == this) {
    gMain = nullptr;
  }
  CloseWindow();
}

void Renderer::Clear(const Color& c) {
  target_.Clear(c);
  drawCalls_ = 0;
  DrewAtOnce({0, 0, width(), height()});
}

void Renderer::BeginFrame(const Color& clearColor) {
  recording_ = true;
  frames_[current_].Reset(clearColor);
  drawCalls_ = 0;
  // A clip left over from earlier drawing would otherwise be recorded with this frame's draws.
  SetClip(std::nullopt);
}

void Renderer::BeginItem(const void* key) {
  if (recording_) {
    frames_[current_].BeginItem(key);
  }
}

void Renderer::EndFrame() {
  if (!recording_) {
    return;
  }
  recording_ = false;
  FrameRecord& now = frames_[current_];
  const FrameRecord& before = frames_[1 - current_];
  redrawn_.Clear();
  // Everything is redrawn for the first frame, after drawing outside a frame, or when the clear
  // colour changed. Otherwise the target's last Clear used this same colour, which matters because
  // ClearRect copies from the row that Clear prepared.
  if (!targetShowsLastFrame_ || !(now.clearColor() == before.clearColor())) {
    redrawn_.AddWhole();
    target_.Clear(now.clearColor());
  } else {
    now.AddChangesSince(before, redrawn_);
    for (const PixelRect& r : redrawn_.rects()) {
      target_.ClearRect(r);
    }
  }
  // Item by item in order, each inside the redrawn rectangles it reaches; they do not
  // overlap, so no pixel is blended twice.
  for (const FrameRecord::Item& item : now.items()) {
    redrawn_.ForEachOverlapping(item.bounds, [&](const PixelRect& r) {
      for (std::uint32_t k = 0; k < item.drawCount; ++k) {
        const FrameRecord::Draw& d = now.draw(item.firstDraw + k);
        // A draw is limited to both its own clip and the redrawn rectangle: a clip spanning x 0 to
        // 100 and a rectangle spanning 40 to 60 leave 40 to 60.
        const PixelRect clip = d.clip.Intersect(r);
        if (!clip.empty()) {
          target_.SetClip(clip);
          Rasterize(d.texture->pixels(), now.vertices(d), static_cast<int>(d.vertexCount), now.indices(d), d.indexCount);
        }
      }
    });
  }
  // The loop leaves the target clipped to the last small piece, which would cut off later drawing.
  SetClip(std::nullopt);
  // Added to what is already waiting, since earlier frames may not have been presented yet.
  for (const PixelRect& r : redrawn_.rects()) {
    unshown_.Add(r);
  }
  // Must come after the loop above, which still reads the pixels of the recorded textures.
  now.ReleaseTextures();
  current_ = 1 - current_;
  targetShowsLastFrame_ = true;
}

void Renderer::DrewAtOnce(const PixelRect& touched) {
  targetShowsLastFrame_ = false;
  unshown_.Add(touched);
}

bool Renderer::Rasterize(const PixelImage& pixels, const Vertex* vertices, int count, const int* indices,
                         std::size_t indexCount) {
  auto valid = [&](int i) { return i >= 0 && i < count; };
  auto at = [&](std::size_t i) -> const Vertex& { return vertices[static_cast<std::size_t>(indices[i])]; };
  bool drew = false;
  for (std::size_t i = 0; i + 2 < indexCount; i += 3) {
    // One bad index drops its own triangle and the others are still drawn. Leftover indices that
    // do not make a full triple are ignored by the loop condition.
    if (!valid(indices[i]) || !valid(indices[i + 1]) || !valid(indices[i + 2])) {
      continue;
    }
    drew = true;
    // Two triangles making a plain rectangle fill it row by row, with no edge tests.
    if (i + 5 < indexCount && indices[i + 3] == indices[i] && indices[i + 4] == indices[i + 2] &&
        valid(indices[i + 5]) && IsPlainRect(at(i), at(i + 1), at(i + 2), at(i + 5))) {
      const auto [topLeft, bottomRight] = RectCorners(at(i), at(i + 1), at(i + 5));
      target_.FillRect(pixels, topLeft, bottomRight, at(i).color);
      // Together with the loop's own step this passes both triangles: 0, 1, 2, 0, 2, 3 is used up
      // as one rectangle.
      i += 3;
      continue;
    }
    target_.FillTriangle(pixels, at(i), at(i + 1), at(i + 2));
  }
  return drew;
}

void Renderer::DrawGeometry(const Texture* texture, const std::vector<Vertex>& vertices, const std::vector<int>& indices) {
  const Texture& source = texture ? *texture : *Texture::White();
  if (recording_) {
    drawCalls_ += HasTriangle(indices, static_cast<int>(vertices.size())) ? 1 : 0;
    // The clip is stored with the draw because the pixels are only filled in EndFrame, when the
    // clip may have changed.
    frames_[current_].Add(source, vertices, indices, clip_);
    return;
  }
  if (Rasterize(source.pixels(), vertices.data(), static_cast<int>(vertices.size()), indices.data(), indices.size())) {
    ++drawCalls_;
    DrewAtOnce(FrameRecord::BoundsOf(vertices.data(), vertices.size(), clip_));
  }
}

// The index order is the pattern Rasterize recognizes, so an upright quad of one colour is filled
// as a rectangle. The vertex buffer is a member, so its storage is reused from call to call.
void Renderer::DrawQuad(const Texture* texture, const Vector2 (&corners)[4], const Color& color, const Rect& uv) {
  static const std::vector<int> kIndices = {0, 1, 2, 0, 2, 3};
  quad_.assign({
      {corners[0], color, {uv.xMin(), uv.yMin()}},
      {corners[1], color, {uv.xMax(), uv.yMin()}},
      {corners[2], color, {uv.xMax(), uv.yMax()}},
      {corners[3], color, {uv.xMin(), uv.yMax()}},
  });
  DrawGeometry(texture, quad_, kIndices);
}

void Renderer::SetClip(const std::optional<Rect>& clip) {
  // Whole pixels, so what a mask shows does not depend on rounding inside the fill.
  if (clip) {
    target_.SetClip(PixelEdge(clip->xMin()), PixelEdge(clip->yMin()), PixelEdge(clip->xMax()), PixelEdge(clip->yMax()));
  } else {
    target_.ResetClip();
  }
  // Read back from the target, which limits it to its own size: edges of -5 and 50.4 are stored as
  // 0 and 50.
  clip_ = target_.clip();
}

namespace {
// Where the target shows in an output of a size: scaled to fit, centred.
SDL_Rect FitRect(int width, int height, int outW, int outH) {
  // The tighter side sets the scale. A 1080 x 1920 target in a 1000 x 960 output gets 0.5, so it
  // shows as 540 x 960 at x = 230, y = 0.
  const float scale = std::min(static_cast<float>(outW) / static_cast<float>(width), static_cast<float>(outH) / static_cast<float>(height));
  const int dw = std::max(1, static_cast<int>(static_cast<float>(width) * scale));
  const int dh = std::max(1, static_cast<int>(static_cast<float>(height) * scale));
  return {(outW - dw) / 2, (outH - dh) / 2, dw, dh};
}
}  // namespace

Vector2 Renderer::WindowToTarget(float x, float y) const {
  if (!window_) {
    return {x, y};
  }
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  const SDL_Rect fit = FitRect(width(), height(), std::max(1, ww), std::max(1, wh));
  // Reverses FitRect: with a 1000 x 960 window, the point (500, 480) gives (540, 960), the
  // target's centre. Points in the bars beside the picture fall outside the target, so x = 0 gives
  // -460.
  return {(x - static_cast<float>(fit.x)) * static_cast<float>(width()) / static_cast<float>(fit.w),
          (y - static_cast<float>(fit.y)) * static_cast<float>(height()) / static_cast<float>(fit.h)};
}

bool Renderer::Present() {
  if (!window_) {
    // Without a window nothing will ever be uploaded, so the region is emptied instead of growing.
    unshown_.Clear();
    return false;
  }
  int ww = 0, wh = 0;
  SDL_GetRendererOutputSize(renderer_, &ww, &wh);
  // Catches a new output size even if no window event reported it, and holds on the first call
  // because the stored size starts at zero.
  if (ww != shownWidth_ || wh != shownHeight_) {
    shownWidth_ = ww;
    shownHeight_ = wh;
    exposed_ = true;
  }
  if (unshown_.empty() && !exposed_) {
    return false;
  }
  exposed_ = false;
  // Asking for the pixels also writes out rows whose clearing the target had put off, so the
  // upload below reads finished rows.
  const PixelImage& pixels = target_.pixels();
  for (const PixelRect& r : unshown_.rects()) {
    const SDL_Rect part{r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0};
    // The pointer starts at the rectangle's first pixel while the pitch stays a full target row.
    // In a target 1080 wide, x0 = 10 and y0 = 2 start at byte (2 * 1080 + 10) * 4 = 8680.
    SDL_UpdateTexture(shown_, &part, pixels.rgba.data() + (static_cast<std::ptrdiff_t>(r.y0) * pixels.width + r.x0) * 4,
                      pixels.width * 4);
  }
  unshown_.Clear();
  const SDL_Rect dst = FitRect(width(), height(), std::max(1, ww), std::max(1, wh));
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  // The whole texture is drawn even after a partial upload, since it still holds the pixels sent
  // by earlier presents.
  SDL_RenderCopy(renderer_, shown_, nullptr, &dst);
  SDL_RenderPresent(renderer_);
  return true;
}

PixelImage Renderer::Capture() const { return target_.pixels(); }

bool Renderer::Screenshot(const std::string& path) const { return target_.pixels().SavePng(path); }

}  // namespace engine
