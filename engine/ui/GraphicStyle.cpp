/*
 * Turns a material, tint and fade into the texture, vertex colours and overlay a graphic is drawn
 * with. The constructor settles the texture variant and the top and bottom colours; AddRect and
 * AddFan fill a mesh with colours taken from them, and Draw submits it. The material is held as a
 * raw pointer and read again in Draw for the wall-floor overlay, so it must outlive the style.
 */
#include "engine/ui/GraphicStyle.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiMesh.h"

namespace engine {

namespace {
// More ruled tiles than this would be thinner than a pixel at any view size.
constexpr int kMaxTiles = 256;
}

GraphicStyle::GraphicStyle(const Material* material, const std::shared_ptr<const Texture>& texture, const Color& color,
                           float alpha, const Rect& bounds)
    : material_(material), texture_(texture), bounds_(bounds) {
  const Color base = color.WithAlpha(color.a * alpha);
  top_ = bottom_ = base;
  if (!material) {
    return;
  }
  const std::string& shader = material->shader();
  if (shader == Material::kGrey && texture_) {
    texture_ = texture_->Grey();
  } else if (shader == Material::kGrey) {
    top_ = bottom_ = base.Greyscale();
  } else if (shader == Material::kColorLerp) {
    const Color target = material->GetColor("_Color", Color::white());
    const float amount = Mathf::Clamp01(material->GetFloat("_Lerp", 0.0f));
    if (texture_) {
      texture_ = texture_->LerpedToward(target, amount);
    } else {
      // Only the colour moves toward the target; the base's alpha is put back, so a fade is kept.
      top_ = bottom_ = Color::Lerp(base, target, amount).WithAlpha(base.a);
    }
  } else if (shader == Material::kFlowLight && texture_) {
    texture_ = texture_->FlowLit(material->GetVector("_UvRect", {0, 0, 1, 1}), material->GetFloat("_FlowLightOffset", -1.0f));
  } else if (shader == Material::kGradient) {
    top_ = base * material->GetColor("_1stColor", Color::white());
    bottom_ = base * material->GetColor("_2ndColor", Color::white());
  } else if (shader == Material::kWallFloor) {
    wallFloor_ = true;
    texture_ = nullptr;
    top_ = bottom_ = base * material->GetColor("_Color", Color::white());
  }
}

Color GraphicStyle::ColorAt(float y) const {
  // Equal ends need no blend, and a zero height would divide by zero below.
  if (top_ == bottom_ || bounds_.height == 0.0f) {
    return top_;
  }
  // With yMin 10 and height 40, y = 20 gives 0.25: a quarter of the way from bottom to top.
  return Color::Lerp(bottom_, top_, (y - bounds_.yMin()) / bounds_.height);
}

void GraphicStyle::AddRect(UiMesh& mesh, const Rect& local, const Rect& uv) const {
  // Colours are taken against the whole bounds, not the piece, so neighbouring pieces join into
  // one gradient.
  mesh.AddRect(local, uv, ColorAt(local.yMax()), ColorAt(local.yMin()));
}

void GraphicStyle::AddFan(UiMesh& mesh, Vector2 center, Vector2 centerUv, const std::vector<Vector2>& rim,
                          const std::vector<Vector2>& rimUv) const {
  mesh.AddFan(center, centerUv, rim, rimUv, ColorAt(center.y));
}

void GraphicStyle::Draw(UiMesh& mesh, Renderer& renderer) const {
  mesh.Draw(renderer, texture_ ? texture_.get() : Texture::White().get());
  if (!wallFloor_) {
    return;
  }
  const int tiles = std::clamp(static_cast<int>(std::lround(material_->GetFloat("_tileNum", 1.0f))), 1, kMaxTiles);
  const float thickness = std::max(0.0f, material_->GetFloat("_Thickness", 1.0f));
  const Color lineColor = material_->GetColor("_LineColor", Color::black());
  // The lines fade with the fill: a line alpha of 0.8 over a fill alpha of 0.5 gives 0.4.
  const Color line = lineColor.WithAlpha(lineColor.a * top_.a);
  if (thickness <= 0.0f) {
    return;
  }
  UiMesh lines = mesh.Fresh();
  const Rect whole(0, 0, 1, 1);
  // Only inner divisions are ruled: 4 tiles give lines centred at 0.25, 0.5 and 0.75 of each side,
  // and 1 tile gives none.
  for (int i = 1; i < tiles; ++i) {
    const float f = static_cast<float>(i) / static_cast<float>(tiles);
    const float x = bounds_.xMin() + bounds_.width * f;
    const float y = bounds_.yMin() + bounds_.height * f;
    lines.AddRect(Rect(x - thickness * 0.5f, bounds_.yMin(), thickness, bounds_.height), whole, line);
    lines.AddRect(Rect(bounds_.xMin(), y - thickness * 0.5f, bounds_.width, thickness), whole, line);
  }
  // Submitted after the fill so the lines lie over it.
  lines.Draw(renderer, Texture::White().get());
}

}  // namespace engine
