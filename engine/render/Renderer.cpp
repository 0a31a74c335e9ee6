#include "engine/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
Renderer* gMain = nullptr;
std::uint64_t gLastId = 0;
std::set<std::uint64_t>& LiveIds() {
  static std::set<std::uint64_t> ids;
  return ids;
}

bool HasDisplay() {
  const char* x11 = SDL_getenv("DISPLAY");
  const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
  return (x11 && *x11) || (wayland && *wayland);
}
}  // namespace

Renderer* Renderer::Main() { return gMain; }
void Renderer::SetMain(Renderer* renderer) { gMain = renderer; }
bool Renderer::IsAlive(std::uint64_t id) { return LiveIds().count(id) != 0; }

std::unique_ptr<Renderer> Renderer::Create(const RenderSettings& settings) {
  std::unique_ptr<Renderer> r(new Renderer());
  r->width_ = std::max(1, settings.width);
  r->height_ = std::max(1, settings.height);
  r->id_ = ++gLastId;
  LiveIds().insert(r->id_);

  if (!settings.headless && HasDisplay()) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
      r->videoStarted_ = true;
      SDL_DisplayMode mode;
      int windowHeight = r->height_;
      if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.h > 0) {
        windowHeight = std::min(r->height_, static_cast<int>(static_cast<float>(mode.h) * settings.windowHeightShare));
      }
      const int windowWidth = std::max(1, r->width_ * windowHeight / r->height_);
      r->window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowWidth,
                                    windowHeight, SDL_WINDOW_RESIZABLE);
      if (r->window_) {
        r->renderer_ = SDL_CreateRenderer(r->window_, -1, SDL_RENDERER_TARGETTEXTURE);
        if (r->renderer_) {
          r->target_ = SDL_CreateTexture(r->renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, r->width_,
                                         r->height_);
        }
      }
      if (!r->target_) {
        Log::Warning(Format("[Render] no window ({0}); drawing off-screen", SDL_GetError()));
        if (r->target_) SDL_DestroyTexture(r->target_);
        if (r->renderer_) SDL_DestroyRenderer(r->renderer_);
        if (r->window_) SDL_DestroyWindow(r->window_);
        r->target_ = nullptr;
        r->renderer_ = nullptr;
        r->window_ = nullptr;
      } else {
        SDL_SetRenderTarget(r->renderer_, r->target_);
      }
    } else {
      Log::Warning(Format("[Render] no video ({0}); drawing off-screen", SDL_GetError()));
    }
  }
  if (!r->renderer_) {
    r->surface_ = SDL_CreateRGBSurfaceWithFormat(0, r->width_, r->height_, 32, SDL_PIXELFORMAT_RGBA32);
    if (r->surface_) {
      r->renderer_ = SDL_CreateSoftwareRenderer(r->surface_);
    }
    if (!r->renderer_) {
      Log::Error(Format("[Render] cannot make the off-screen target: {0}", SDL_GetError()));
      return nullptr;
    }
  }
  SDL_SetRenderDrawBlendMode(r->renderer_, SDL_BLENDMODE_BLEND);
  return r;
}

Renderer::~Renderer() {
  LiveIds().erase(id_);
  if (gMain == this) {
    gMain = nullptr;
  }
  if (target_) SDL_DestroyTexture(target_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Renderer::Clear(const Color& c) {
  SDL_SetRenderDrawColor(renderer_, c.R8(), c.G8(), c.B8(), c.A8());
  SDL_RenderClear(renderer_);
  drawCalls_ = 0;
}

void Renderer::DrawGeometry(const Texture* texture, const std::vector<Vertex>& vertices, const std::vector<int>& indices) {
  if (vertices.empty() || indices.empty()) {
    return;
  }
  SDL_Texture* device = texture ? texture->DeviceTexture(renderer_, id_) : nullptr;
  xy_.resize(vertices.size() * 2);
  uvs_.resize(vertices.size() * 2);
  colors_.resize(vertices.size());
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const Vertex& v = vertices[i];
    xy_[2 * i] = v.position.x;
    xy_[2 * i + 1] = v.position.y;
    uvs_[2 * i] = v.uv.x;
    uvs_[2 * i + 1] = v.uv.y;
    SDL_Color color{v.color.R8(), v.color.G8(), v.color.B8(), v.color.A8()};
    std::memcpy(&colors_[i], &color, sizeof color);
  }
  SDL_RenderGeometryRaw(renderer_, device, xy_.data(), 2 * sizeof(float), reinterpret_cast<const SDL_Color*>(colors_.data()),
                        sizeof(int), uvs_.data(), 2 * sizeof(float), static_cast<int>(vertices.size()), indices.data(),
                        static_cast<int>(indices.size()), sizeof(int));
  ++drawCalls_;
}

void Renderer::DrawQuad(const Texture* texture, const Vector2 (&corners)[4], const Color& color, const Rect& uv) {
  static const std::vector<int> kIndices = {0, 1, 2, 0, 2, 3};
  std::vector<Vertex> vertices = {
      {corners[0], color, {uv.xMin(), uv.yMin()}},
      {corners[1], color, {uv.xMax(), uv.yMin()}},
      {corners[2], color, {uv.xMax(), uv.yMax()}},
      {corners[3], color, {uv.xMin(), uv.yMax()}},
  };
  DrawGeometry(texture, vertices, kIndices);
}

void Renderer::SetClip(const std::optional<Rect>& clip) {
  if (!clip) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const int x0 = static_cast<int>(std::lround(clip->xMin()));
  const int y0 = static_cast<int>(std::lround(clip->yMin()));
  const int x1 = static_cast<int>(std::lround(clip->xMax()));
  const int y1 = static_cast<int>(std::lround(clip->yMax()));
  // An empty clip still clips everything away rather than meaning "no clip".
  SDL_Rect rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  if (rect.w == 0 || rect.h == 0) {
    rect = {-1, -1, 1, 1};
  }
  SDL_RenderSetClipRect(renderer_, &rect);
}

void Renderer::Present() {
  if (!window_) {
    return;
  }
  SDL_SetRenderTarget(renderer_, nullptr);
  int ww = 0, wh = 0;
  SDL_GetRendererOutputSize(renderer_, &ww, &wh);
  const float scale = std::min(static_cast<float>(ww) / static_cast<float>(width_), static_cast<float>(wh) / static_cast<float>(height_));
  const int dw = static_cast<int>(static_cast<float>(width_) * scale);
  const int dh = static_cast<int>(static_cast<float>(height_) * scale);
  const SDL_Rect dst{(ww - dw) / 2, (wh - dh) / 2, dw, dh};
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, target_, nullptr, &dst);
  SDL_RenderPresent(renderer_);
  SDL_SetRenderTarget(renderer_, target_);
}

PixelImage Renderer::Capture() const {
  PixelImage image(width_, height_);
  SDL_RenderFlush(renderer_);
  if (surface_) {
    SDL_LockSurface(surface_);
    for (int y = 0; y < height_; ++y) {
      const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * surface_->pitch;
      std::copy(row, row + width_ * 4, image.rgba.begin() + static_cast<std::ptrdiff_t>(y) * width_ * 4);
    }
    SDL_UnlockSurface(surface_);
  } else if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), width_ * 4) != 0) {
    Log::Error(Format("[Render] cannot read the target: {0}", SDL_GetError()));
  }
  return image;
}

bool Renderer::Screenshot(const std::string& path) const { return Capture().SavePng(path); }

}  // namespace engine
