#include "engine/render/Texture.h"

namespace engine {

Texture::Texture(PixelImage pixels, std::string name) : pixels_(std::move(pixels)), name_(std::move(name)) {}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
  PixelImage image = PixelImage::Load(path);
  if (image.empty()) {
    return nullptr;
  }
  return std::make_shared<Texture>(std::move(image), path);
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
        copy.SetPixel(x, y, mixed.WithAlpha(p.a));
      }
    }
    lerped_ = std::make_shared<Texture>(std::move(copy), name_ + "#lerp");
    lerpColor_ = color;
    lerpAmount_ = amount;
  }
  return lerped_;
}

}  // namespace engine
