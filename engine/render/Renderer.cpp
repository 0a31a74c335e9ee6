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

namespace {

Vertex Mix(const Vertex& a, const Vertex& b, float t) {
  return {Vector2::LerpUnclamped(a.position, b.position, t), Color::LerpUnclamped(a.color, b.color, t),
          Vector2::LerpUnclamped(a.uv, b.uv, t)};
}

// Cuts a convex polygon by one edge of the clip: keeps the side where inside(v) >= 0.
template <class Inside>
void ClipEdge(std::vector<Vertex>& poly, Inside inside) {
  std::vector<Vertex> out;
  for (std::size_t i = 0; i < poly.size(); ++i) {
    const Vertex& a = poly[i];
    const Vertex& b = poly[(i + 1) % poly.size()];
    const float da = inside(a), db = inside(b);
    if (da >= 0) out.push_back(a);
    if ((da >= 0) != (db >= 0)) out.push_back(Mix(a, b, da / (da - db)));
  }
  poly.swap(out);
}

}  // namespace

namespace {

bool SameColor(const Vertex& a, const Vertex& b) { return a.color == b.color; }

// The quad (tl, tr, br, bl) of two triangles (tl, tr, br) and (tl, br, bl), when it is an
// axis-aligned rectangle with an evenly coloured, unrotated texture.
bool IsPlainRect(const Vertex& tl, const Vertex& tr, const Vertex& br, const Vertex& bl) {
  return tl.position.y == tr.position.y && tr.position.x == br.position.x && br.position.y == bl.position.y &&
         bl.position.x == tl.position.x && tl.position.x < tr.position.x && tl.position.y < bl.position.y &&
         tl.uv.y == tr.uv.y && tr.uv.x == br.uv.x && br.uv.y == bl.uv.y && bl.uv.x == tl.uv.x && tl.uv.x <= tr.uv.x &&
         tl.uv.y <= bl.uv.y && SameColor(tl, tr) && SameColor(tl, br) && SameColor(tl, bl);
}

}  // namespace

void Renderer::DrawGeometry(const Texture* texture, const std::vector<Vertex>& vertices, const std::vector<int>& indices) {
  if (vertices.empty() || indices.empty()) {
    return;
  }
  // Off-screen, plain rectangles are written straight into the surface: SDL's software
  // triangles cost several times more per pixel. The rest stays triangles.
  rest_.clear();
  const int count = static_cast<int>(vertices.size());
  auto valid = [&](int i) { return i >= 0 && i < count; };
  for (std::size_t i = 0; i < indices.size();) {
    if (i + 5 < indices.size()) {
      const int a = indices[i], b = indices[i + 1], c = indices[i + 2], d = indices[i + 5];
      if (indices[i + 3] == a && indices[i + 4] == c && valid(a) && valid(b) && valid(c) && valid(d)) {
        const Vertex& tl = vertices[static_cast<std::size_t>(a)];
        const Vertex& br = vertices[static_cast<std::size_t>(c)];
        if (IsPlainRect(tl, vertices[static_cast<std::size_t>(b)], br, vertices[static_cast<std::size_t>(d)]) &&
            BlitQuad(texture, tl, br, tl.color)) {
          i += 6;
          continue;
        }
      }
    }
    rest_.push_back(indices[i]);
    ++i;
  }
  if (rest_.empty()) {
    return;
  }
  if (!clip_) {
    Submit(texture, vertices, rest_);
    return;
  }
  // Clipped on the CPU: SDL's software renderer turns rectangle-shaped triangle pairs into
  // copies that ignore its clip rectangle.
  const Rect c = *clip_;
  clipped_.clear();
  clippedIndices_.clear();
  std::vector<Vertex> poly;
  for (std::size_t i = 0; i + 2 < rest_.size(); i += 3) {
    poly.clear();
    for (std::size_t k = 0; k < 3; ++k) {
      const int index = rest_[i + k];
      if (!valid(index)) {
        poly.clear();
        break;
      }
      poly.push_back(vertices[static_cast<std::size_t>(index)]);
    }
    ClipEdge(poly, [&](const Vertex& v) { return v.position.x - c.xMin(); });
    ClipEdge(poly, [&](const Vertex& v) { return c.xMax() - v.position.x; });
    ClipEdge(poly, [&](const Vertex& v) { return v.position.y - c.yMin(); });
    ClipEdge(poly, [&](const Vertex& v) { return c.yMax() - v.position.y; });
    if (poly.size() < 3) {
      continue;
    }
    const int base = static_cast<int>(clipped_.size());
    clipped_.insert(clipped_.end(), poly.begin(), poly.end());
    for (int k = 1; k + 1 < static_cast<int>(poly.size()); ++k) {
      clippedIndices_.insert(clippedIndices_.end(), {base, base + k, base + k + 1});
    }
  }
  if (!clippedIndices_.empty()) {
    Submit(texture, clipped_, clippedIndices_);
  }
}

namespace {
// x / 255 rounded, exact for the products of two bytes.
inline std::uint32_t Div255(std::uint32_t x) {
  x += 128;
  return (x + (x >> 8)) >> 8;
}
}  // namespace

bool Renderer::BlitQuad(const Texture* texture, const Vertex& tl, const Vertex& br, const Color& color) {
  if (!surface_) {
    return false;
  }
  const PixelImage& src = (texture ? texture : Texture::White().get())->pixels();
  if (src.empty()) {
    return true;
  }
  // Pixels whose centres lie inside the quad, as the triangle rasterizer counts them.
  const float x0 = tl.position.x, y0 = tl.position.y, x1 = br.position.x, y1 = br.position.y;
  int px0 = static_cast<int>(std::ceil(x0 - 0.5f)), px1 = static_cast<int>(std::ceil(x1 - 0.5f));
  int py0 = static_cast<int>(std::ceil(y0 - 0.5f)), py1 = static_cast<int>(std::ceil(y1 - 0.5f));
  int cx0 = 0, cy0 = 0, cx1 = width_, cy1 = height_;
  if (clip_) {
    cx0 = std::max(cx0, static_cast<int>(clip_->xMin()));
    cy0 = std::max(cy0, static_cast<int>(clip_->yMin()));
    cx1 = std::min(cx1, static_cast<int>(clip_->xMax()));
    cy1 = std::min(cy1, static_cast<int>(clip_->yMax()));
  }
  px0 = std::max(px0, cx0);
  py0 = std::max(py0, cy0);
  px1 = std::min(px1, cx1);
  py1 = std::min(py1, cy1);
  if (px0 >= px1 || py0 >= py1) {
    return true;
  }
  // Earlier queued drawing must land first.
  SDL_RenderFlush(renderer_);
  const int tw = src.width, th = src.height;
  const float du = (br.uv.x - tl.uv.x) / (x1 - x0), dv = (br.uv.y - tl.uv.y) / (y1 - y0);
  const std::uint32_t mr = color.R8(), mg = color.G8(), mb = color.B8(), ma = color.A8();
  std::vector<int>& columns = columns_;
  columns.resize(static_cast<std::size_t>(px1 - px0));
  for (int x = px0; x < px1; ++x) {
    const float u = tl.uv.x + (static_cast<float>(x) + 0.5f - x0) * du;
    columns[static_cast<std::size_t>(x - px0)] = std::clamp(static_cast<int>(u * static_cast<float>(tw)), 0, tw - 1);
  }
  SDL_LockSurface(surface_);
  for (int y = py0; y < py1; ++y) {
    const float v = tl.uv.y + (static_cast<float>(y) + 0.5f - y0) * dv;
    const int ty = std::clamp(static_cast<int>(v * static_cast<float>(th)), 0, th - 1);
    const std::uint8_t* row = src.rgba.data() + static_cast<std::ptrdiff_t>(ty) * tw * 4;
    auto* out = static_cast<std::uint8_t*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * surface_->pitch +
                static_cast<std::ptrdiff_t>(px0) * 4;
    for (int x = px0; x < px1; ++x, out += 4) {
      const std::uint8_t* t = row + columns[static_cast<std::size_t>(x - px0)] * 4;
      const std::uint32_t sa = Div255(t[3] * ma);
      if (sa == 0) continue;
      const std::uint32_t sr = Div255(t[0] * mr), sg = Div255(t[1] * mg), sb = Div255(t[2] * mb);
      if (sa == 255) {
        out[0] = static_cast<std::uint8_t>(sr);
        out[1] = static_cast<std::uint8_t>(sg);
        out[2] = static_cast<std::uint8_t>(sb);
        out[3] = 255;
        continue;
      }
      const std::uint32_t ia = 255 - sa;
      out[0] = static_cast<std::uint8_t>(Div255(sr * sa + out[0] * ia));
      out[1] = static_cast<std::uint8_t>(Div255(sg * sa + out[1] * ia));
      out[2] = static_cast<std::uint8_t>(Div255(sb * sa + out[2] * ia));
      out[3] = static_cast<std::uint8_t>(sa + Div255(out[3] * ia));
    }
  }
  SDL_UnlockSurface(surface_);
  ++drawCalls_;
  return true;
}

void Renderer::Submit(const Texture* texture, const std::vector<Vertex>& vertices, const std::vector<int>& indices) {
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
  quad_.assign({
      {corners[0], color, {uv.xMin(), uv.yMin()}},
      {corners[1], color, {uv.xMax(), uv.yMin()}},
      {corners[2], color, {uv.xMax(), uv.yMax()}},
      {corners[3], color, {uv.xMin(), uv.yMax()}},
  });
  DrawGeometry(texture, quad_, kIndices);
}

void Renderer::SetClip(const std::optional<Rect>& clip) {
  // Whole pixels, so what a mask shows does not depend on the backend's rounding.
  clip_.reset();
  if (clip) {
    const float x0 = std::round(clip->xMin()), y0 = std::round(clip->yMin());
    clip_ = Rect::MinMax(x0, y0, std::max(x0, std::round(clip->xMax())), std::max(y0, std::round(clip->yMax())));
  }
}

namespace {
// Where the target shows in an output of a size: scaled to fit, centred.
SDL_Rect FitRect(int width, int height, int outW, int outH) {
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
  const SDL_Rect fit = FitRect(width_, height_, std::max(1, ww), std::max(1, wh));
  return {(x - static_cast<float>(fit.x)) * static_cast<float>(width_) / static_cast<float>(fit.w),
          (y - static_cast<float>(fit.y)) * static_cast<float>(height_) / static_cast<float>(fit.h)};
}

void Renderer::Present() {
  if (!window_) {
    return;
  }
  SDL_SetRenderTarget(renderer_, nullptr);
  int ww = 0, wh = 0;
  SDL_GetRendererOutputSize(renderer_, &ww, &wh);
  const SDL_Rect dst = FitRect(width_, height_, std::max(1, ww), std::max(1, wh));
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
