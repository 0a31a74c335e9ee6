#pragma once

#include <memory>
#include <string>

#include "engine/render/PixelImage.h"

namespace engine {

// A picture the renderer can draw. It keeps its pixels and derives the effect variants the
// materials ask for from them.
class Texture {
 public:
  explicit Texture(PixelImage pixels, std::string name = {});
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // Nothing (with a log line) when the file cannot be read.
  static std::shared_ptr<Texture> Load(const std::string& path);
  // One opaque white pixel: what a colour-only image draws with.
  static const std::shared_ptr<Texture>& White();

  int width() const { return pixels_.width; }
  int height() const { return pixels_.height; }
  const std::string& name() const { return name_; }
  const PixelImage& pixels() const { return pixels_; }

  // The luminance-grey copy, made once.
  const std::shared_ptr<Texture>& Grey() const;
  // A copy blended toward a colour by an amount in [0, 1]; the last one made is kept.
  std::shared_ptr<Texture> LerpedToward(const Color& color, float amount) const;

 private:
  PixelImage pixels_;
  std::string name_;
  mutable std::shared_ptr<Texture> grey_;
  mutable std::shared_ptr<Texture> lerped_;
  mutable Color lerpColor_;
  mutable float lerpAmount_ = -1.0f;
};

}  // namespace engine
