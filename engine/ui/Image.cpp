#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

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
      if (tw <= 0 || th <= 0) {
        break;
      }
      // Bounded so a tiny sprite in a huge rectangle cannot flood the frame.
      constexpr int kMaxTiles = 4096;
      int tiles = 0;
      for (float y = r.yMin(); y < r.yMax() && tiles < kMaxTiles; y += th) {
        for (float x = r.xMin(); x < r.xMax() && tiles < kMaxTiles; x += tw, ++tiles) {
          const float fx = std::min(1.0f, (r.xMax() - x) / tw);
          const float fy = std::min(1.0f, (r.yMax() - y) / th);
          Rect part, partUv;
          Sub(Rect(x, y, tw, th), uv, 0, 0, fx, fy, part, partUv);
          style.AddRect(mesh, part, partUv);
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
