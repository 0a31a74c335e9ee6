#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Vector4.h"
#include "engine/render/PixelImage.h"

namespace engine {

// A picture the renderer can draw. It keeps its pixels and derives the effect variants the
// materials ask for from them.
class Texture : public std::enable_shared_from_this<Texture> {
 public:
  explicit Texture(PixelImage pixels, std::string name = {});
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // Nothing (with a log line) when the file cannot be read.
  static std::shared_ptr<Texture> Load(const std::string& path);
  // From a picture file's bytes, such as a download; nothing (with a log line) when they are not one.
  static std::shared_ptr<Texture> FromBytes(std::string_view bytes, const std::string& name);
  // One opaque white pixel: what a colour-only image draws with.
  static const std::shared_ptr<Texture>& White();

  int width() const { return pixels_.width; }
  int height() const { return pixels_.height; }
  const std::string& name() const { return name_; }
  const PixelImage& pixels() const { return pixels_; }
  // Unique to these pixels among every texture made: a new texture or a repaint gets a new
  // one, so a drawn frame can tell whether a picture changed even at a reused address.
  std::uint64_t revision() const { return revision_; }

  // The luminance-grey copy, made once.
  const std::shared_ptr<Texture>& Grey() const;
  // A copy blended toward a colour by an amount in [0, 1]; the last one made is kept.
  std::shared_ptr<Texture> LerpedToward(const Color& color, float amount) const;
  // A copy with a vertical band of light across the part uvRect marks (texture coordinates:
  // x min, y min, x max, y max; the whole picture when that is empty), centred at offset (0 at
  // the part's left edge, 1 at its right). The last one made is kept; a moved band repaints
  // only that part, unless a frame being drawn still holds the last one: then it is a copy.
  std::shared_ptr<Texture> FlowLit(const Vector4& uvRect, float offset) const;

 private:
  static std::uint64_t NextRevision();

  PixelImage pixels_;
  std::string name_;
  std::uint64_t revision_ = NextRevision();
  mutable std::shared_ptr<Texture> grey_;
  mutable std::shared_ptr<Texture> lerped_;
  mutable Color lerpColor_;
  mutable float lerpAmount_ = -1.0f;
  mutable std::shared_ptr<Texture> flowLit_;
  mutable Vector4 flowRect_;
  mutable float flowOffset_ = 0.0f;
};

}  // namespace engine
