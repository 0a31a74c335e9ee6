#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/CopyMembers.h"
#include "engine/ui/GraphicStyle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMesh.h"

namespace engine {

namespace {

// A sub-rectangle of r and the matching part of uv (v runs down while y runs up).
void Sub(const Rect& r, const Rect& uv, float x0, float y0, float x1, float y1, Rect& outRect, Rect& outUv) {
  outRect = Rect::MinMax(r.x + r.width * x0, r.y + r.height * y0, r.x + r.width * x1, r.y + r.height * y1);
  outUv = Rect::MinMax(uv.x + uv.width * x0, uv.y + uv.height * (1 - y1), uv.x + uv.width * x1, uv.y + uv.height * (1 - y0));
}

// A point on the rectangle's edge in the direction of an angle (0 = up, clockwise), and its uv.
Vector2 EdgePoint(const Rect& r, float degrees) {
  const float a = degrees * Mathf::Deg2Rad;
  const Vector2 d{std::sin(a), std::cos(a)};
  const Vector2 c = r.center();
  const float hx = r.width * 0.5f, hy = r.height * 0.5f;
  const float tx = std::fabs(d.x) > 1e-6f ? hx / std::fabs(d.x) : 1e30f;
  const float ty = std::fabs(d.y) > 1e-6f ? hy / std::fabs(d.y) : 1e30f;
  const float t = std::min(tx, ty);
  return {c.x + d.x * t, c.y + d.y * t};
}

Vector2 UvOf(const Rect& r, const Rect& uv, Vector2 p) {
  const float fx = r.width != 0 ? (p.x - r.x) / r.width : 0;
  const float fy = r.height != 0 ? (p.y - r.y) / r.height : 0;
  return {uv.x + uv.width * fx, uv.y + uv.height * (1 - fy)};
}

// More tiles in sight than this would each be a few pixels at most: the rows past it, from the
// top down, are left out rather than flood the frame.
constexpr double kMaxTiles = 1 << 16;

// The first edge at or below `from` of tiles of a size laid from `start`. The start's
// remainder by the size is exact and small, so edges near the screen stay exact however far
// away the tiles start.
double FirstEdge(float start, double size, float from) {
  const double phase = std::fmod(static_cast<double>(start), size);
  return std::max<double>(start, phase + size * std::floor((from - phase) / size));
}

// The tiles of a tiled image that reach the part in sight: whole tiles laid from the
// rectangle's bottom left, cut at its top and right edges.
void AddTiles(const GraphicStyle& style, UiMesh& mesh, const Rect& r, const Rect& uv, Vector2 tile, const Rect& inSight) {
  if (!(inSight.width > 0 && inSight.height > 0)) {
    return;
  }
  const double tw = tile.x, th = tile.y;
  const double x0 = FirstEdge(r.xMin(), tw, inSight.xMin());
  const double y0 = FirstEdge(r.yMin(), th, inSight.yMin());
  const double columns = std::min(kMaxTiles, std::ceil((inSight.xMax() - x0) / tw));
  const double rows = std::ceil((inSight.yMax() - y0) / th);
  const auto drawnRows = static_cast<std::int64_t>(std::min(rows, std::max(1.0, std::floor(kMaxTiles / columns))));
  const auto drawnColumns = static_cast<std::int64_t>(columns);
  for (std::int64_t i = 0; i < drawnRows; ++i) {
    const double y = y0 + (rows - 1 - static_cast<double>(i)) * th;
    const float fy = static_cast<float>(std::min(1.0, (r.yMax() - y) / th));
    for (std::int64_t j = 0; j < drawnColumns; ++j) {
      const double x = x0 + static_cast<double>(j) * tw;
      const float fx = static_cast<float>(std::min(1.0, (r.xMax() - x) / tw));
      Rect part, partUv;
      Sub(Rect(static_cast<float>(x), static_cast<float>(y), tile.x, tile.y), uv, 0, 0, fx, fy, part, partUv);
      style.AddRect(mesh, part, partUv);
    }
  }
}

}  // namespace

void Image::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (sprite && rt) {
    rt->SetSize(sprite->rect.size());
  }
}

void Image::Draw(const UiDrawContext& ctx) {
  RectTransform* rt = rectTransform();
  if (!rt) {
    return;
  }
  Rect r = rt->rect();
  const Rect uv = sprite ? sprite->uv() : Rect(0, 0, 1, 1);
  UiMesh mesh(ctx.localToDevice);
  const GraphicStyle style(material.get(), sprite ? sprite->texture : nullptr, color, ctx.alpha, r);

  if (preserveAspect && sprite && sprite->rect.height > 0 && r.height > 0 && (type == Type::Simple || type == Type::Filled)) {
    const float aspect = sprite->rect.width / sprite->rect.height;
    if (r.width / r.height > aspect) {
      const float w = r.height * aspect;
      r = Rect(r.x + (r.width - w) * rt->pivot.x, r.y, w, r.height);
    } else {
      const float h = r.width / aspect;
      r = Rect(r.x, r.y + (r.height - h) * rt->pivot.y, r.width, h);
    }
  }

  switch (type) {
    case Type::Simple:
      style.AddRect(mesh, r, uv);
      break;
    case Type::Sliced: {
      if (!sprite || !sprite->hasBorder()) {
        style.AddRect(mesh, r, uv);
        break;
      }
      const float sw = sprite->rect.width, sh = sprite->rect.height;
      // Borders shrink together when the rectangle is smaller than both of them.
      const float sx = std::min(1.0f, r.width / std::max(1e-6f, sprite->borderLeft + sprite->borderRight));
      const float sy = std::min(1.0f, r.height / std::max(1e-6f, sprite->borderBottom + sprite->borderTop));
      const float xs[4] = {r.xMin(), r.xMin() + sprite->borderLeft * sx, r.xMax() - sprite->borderRight * sx, r.xMax()};
      const float ys[4] = {r.yMin(), r.yMin() + sprite->borderBottom * sy, r.yMax() - sprite->borderTop * sy, r.yMax()};
      const float us[4] = {uv.xMin(), uv.xMin() + uv.width * sprite->borderLeft / sw, uv.xMax() - uv.width * sprite->borderRight / sw,
                           uv.xMax()};
      const float vs[4] = {uv.yMax(), uv.yMax() - uv.height * sprite->borderBottom / sh, uv.yMin() + uv.height * sprite->borderTop / sh,
                           uv.yMin()};
      for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
          style.AddRect(mesh, Rect::MinMax(xs[i], ys[j], xs[i + 1], ys[j + 1]), Rect::MinMax(us[i], vs[j + 1], us[i + 1], vs[j]));
        }
      }
      break;
    }
    case Type::Tiled: {
      const float tw = sprite ? sprite->rect.width : r.width;
      const float th = sprite ? sprite->rect.height : r.height;
      if (tw > 0 && th > 0) {
        if (const std::optional<Rect> inSight = ctx.localToDevice.PlanePreimage(ctx.visible)) {
          AddTiles(style, mesh, r, uv, {tw, th}, r.Intersect(*inSight));
        }
      }
      break;
    }
    case Type::Filled: {
      const float f = Mathf::Clamp01(fillAmount);
      if (f <= 0.0f) {
        break;
      }
      Rect part, partUv;
      if (fillMethod == FillMethod::Horizontal) {
        fillOrigin == 1 ? Sub(r, uv, 1 - f, 0, 1, 1, part, partUv) : Sub(r, uv, 0, 0, f, 1, part, partUv);
        style.AddRect(mesh, part, partUv);
      } else if (fillMethod == FillMethod::Vertical) {
        fillOrigin == 1 ? Sub(r, uv, 0, 1 - f, 1, 1, part, partUv) : Sub(r, uv, 0, 0, 1, f, part, partUv);
        style.AddRect(mesh, part, partUv);
      } else if (f >= 1.0f) {
        style.AddRect(mesh, r, uv);
      } else {
        // Origins bottom, right, top, left as angles from up, clockwise. The rim runs along
        // the rectangle's edge through every corner the sweep passes.
        const float start = 180.0f - 90.0f * static_cast<float>(std::clamp(fillOrigin, 0, 3));
        const float sweep = 360.0f * f * (fillClockwise ? 1.0f : -1.0f);
        const float c = std::atan2(r.width * 0.5f, r.height * 0.5f) * Mathf::Rad2Deg;
        // Scratch lists reused across draws: a steady frame allocates nothing here.
        static std::vector<float> angles;
        static std::vector<Vector2> rim, rimUv;
        angles.assign({0.0f, sweep});
        rim.clear();
        rimUv.clear();
        for (float corner : {c, 180.0f - c, 180.0f + c, 360.0f - c}) {
          for (float k = -720.0f; k <= 720.0f; k += 360.0f) {
            const float rel = corner + k - start;
            if ((sweep > 0 && rel > 0 && rel < sweep) || (sweep < 0 && rel < 0 && rel > sweep)) {
              angles.push_back(rel);
            }
          }
        }
        std::sort(angles.begin(), angles.end(), [&](float a, float b) { return sweep > 0 ? a < b : a > b; });
        for (float a : angles) {
          const Vector2 p = EdgePoint(r, start + a);
          rim.push_back(p);
          rimUv.push_back(UvOf(r, uv, p));
        }
        style.AddFan(mesh, r.center(), UvOf(r, uv, r.center()), rim, rimUv);
      }
      break;
    }
  }
  style.Draw(mesh, ctx.renderer);
}

void Image::CopyStateFrom(const Component& original) {
  Graphic::CopyStateFrom(original);
  CopyMembers(*this, original, &Image::sprite, &Image::type, &Image::fillMethod, &Image::fillOrigin,
              &Image::fillAmount, &Image::fillClockwise, &Image::preserveAspect);
}

}  // namespace engine
