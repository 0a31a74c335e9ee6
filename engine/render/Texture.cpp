/*
 * Holds a picture's pixels and makes altered copies of them on request. The source pixels stay as
 * they are: Grey, LerpedToward and FlowLit work on copies kept in mutable members, so a repeated
 * request with the same arguments costs no pixel work. FlowLit is the one that may repaint its
 * kept copy in place, and it then gives that copy a new revision.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace engine {

namespace {
// The flow light's half width as a share of the part's width, and how far its centre lifts
// colours toward white.
constexpr float kFlowHalfWidth = 0.15f;
constexpr float kFlowStrength = 0.6f;

struct PixelBox {
  int x0, y0, x1, y1;
};

// Turns texture coordinates into whole pixels, clamped to the picture, with x1 and y1 exclusive.
// For a width of 200, x from 0.25 to 0.75 gives 50 to 150. A coordinate that is not finite counts
// as 0, and an empty or reversed box becomes the whole picture.
PixelBox BoxOf(const Vector4& uv, int width, int height) {
  auto edge = [](float t, int size) {
    return std::isfinite(t) ? static_cast<int>(std::clamp(std::round(t * static_cast<float>(size)), 0.0f, static_cast<float>(size))) : 0;
  };
  const PixelBox box{edge(uv.x, width), edge(uv.y, height), edge(uv.z, width), edge(uv.w, height)};
  return box.x1 > box.x0 && box.y1 > box.y0 ? box : PixelBox{0, 0, width, height};
}
}  // namespace

// Counts up from 1 across all textures; the atomic keeps numbers unique even when textures are
// made on several threads.
std::uint64_t Texture::NextRevision() {
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}

Texture::Texture(PixelImage pixels, std::string name) : pixels_(std::move(pixels)), name_(std::move(name)) {}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
  PixelImage image = PixelImage::Load(path);
  if (image.empty()) {
    return nullptr;
  }
  return std::make_shared<Texture>(std::move(image), path);
}

std::shared_ptr<Texture> Texture::FromBytes(std::string_view bytes, const std::string& name) {
  PixelImage image = PixelImage::Decode(bytes, name);
  if (image.empty()) {
    return nullptr;
  }
  return std::make_shared<Texture>(std::move(image), name);
}

const std::shared_ptr<Texture>& Texture::White() {
  static const std::shared_ptr<Texture> white = std::make_shared<Texture>(PixelImage(1, 1, Color::white()), "white");
  return white;
}

const std::shared_ptr<Texture>& Texture::Grey() const {
  if (!grey_) {
    PixelImage copy = pixels_;
    for (int y = 0; y < copy.height; ++y) {
      for (int x = 0; x < copy.width; ++x) {
        copy.SetPixel(x, y, pixels_.GetPixel(x, y).Greyscale());
      }
    }
    grey_ = std::make_shared<Texture>(std::move(copy), name_ + "#grey");
  }
  return grey_;
}

std::shared_ptr<Texture> Texture::LerpedToward(const Color& color, float amount) const {
  if (!lerped_ || !(lerpColor_ == color) || lerpAmount_ != amount) {
    PixelImage copy = pixels_;
    for (int y = 0; y < copy.height; ++y) {
      for (int x = 0; x < copy.width; ++x) {
        const Color p = pixels_.GetPixel(x, y);
        const Color mixed = Color::Lerp(p, color, amount);
        // Alpha comes from the source pixel, so the picture keeps its outline whatever the
        // colour's own alpha is.
        copy.SetPixel(x, y, mixed.WithAlpha(p.a));
      }
    }
    lerped_ = std::make_shared<Texture>(std::move(copy), name_ + "#lerp");
    lerpColor_ = color;
    lerpAmount_ = amount;
  }
  return lerped_;
}

std::shared_ptr<Texture> Texture::FlowLit(const Vector4& uvRect, float offset) const {
  if (flowLit_ && flowRect_ == uvRect && flowOffset_ == offset) {
    return flowLit_;
  }
  const int w = pixels_.width;
  // A use count above 1 means a caller still holds the last copy, so its pixels must not change
  // and a new one is made.
  if (!flowLit_ || flowLit_.use_count() > 1) {
    flowLit_ = std::make_shared<Texture>(pixels_, name_ + "#flow");
  } else {
    flowLit_->revision_ = NextRevision();
    // Puts the source pixels back where the last band was drawn, otherwise bands would pile up.
    // This needs the old flowRect_, so it comes before the new one is stored.
    const PixelBox old = BoxOf(flowRect_, w, pixels_.height);
    for (int y = old.y0; y < old.y1; ++y) {
      const auto from = pixels_.rgba.begin() + (static_cast<std::ptrdiff_t>(y) * w + old.x0) * 4;
      std::copy(from, from + (old.x1 - old.x0) * 4, flowLit_->pixels_.rgba.begin() + (from - pixels_.rgba.begin()));
    }
  }
  flowRect_ = uvRect;
  flowOffset_ = offset;
  // An offset that is not finite gives the picture without a band.
  if (!std::isfinite(offset)) {
    return flowLit_;
  }
  const PixelBox box = BoxOf(uvRect, w, pixels_.height);
  const float span = static_cast<float>(box.x1 - box.x0);
  for (int x = box.x0; x < box.x1; ++x) {
    // Distance of the pixel's centre from the band's centre, in half widths: 0 is the middle and 1
    // the edge. In a part 100 wide with offset 0.5, column 50 gives 0.005 / 0.15, about 0.033, so
    // the lift is 0.58 and a channel of 55 becomes 171.
    const float distance = std::fabs((static_cast<float>(x - box.x0) + 0.5f) / span - offset) / kFlowHalfWidth;
    if (distance >= 1.0f) {
      continue;
    }
    const float lift = (1.0f - distance) * kFlowStrength;
    for (int y = box.y0; y < box.y1; ++y) {
      std::uint8_t* p = flowLit_->pixels_.rgba.data() + (static_cast<std::ptrdiff_t>(y) * w + x) * 4;
      // Only red, green and blue are lifted; alpha stays.
      for (int k = 0; k < 3; ++k) {
        p[k] = static_cast<std::uint8_t>(std::lround(static_cast<float>(p[k]) + static_cast<float>(255 - p[k]) * lift));
      }
    }
  }
  return flowLit_;
}

}  // namespace engine
