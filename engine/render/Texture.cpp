#include "engine/render/Texture.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"
#include "engine/render/Renderer.h"

namespace engine {

Texture::Texture(PixelImage pixels, std::string name) : pixels_(std::move(pixels)), name_(std::move(name)) {}

Texture::~Texture() {
  if (device_ && Renderer::IsAlive(deviceOwner_)) {
    SDL_DestroyTexture(device_);
  }
}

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

SDL_Texture* Texture::DeviceTexture(SDL_Renderer* renderer, std::uint64_t rendererId) const {
  if (device_ && deviceOwner_ == rendererId) {
    return device_;
  }
  if (device_ && Renderer::IsAlive(deviceOwner_)) {
    SDL_DestroyTexture(device_);
  }
  device_ = nullptr;
  if (pixels_.empty()) {
    return nullptr;
  }
  device_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels_.width, pixels_.height);
  if (!device_) {
    Log::Error(Format("[Render] cannot make texture {0}: {1}", name_, SDL_GetError()));
    return nullptr;
  }
  SDL_UpdateTexture(device_, nullptr, pixels_.rgba.data(), pixels_.width * 4);
  SDL_SetTextureBlendMode(device_, SDL_BLENDMODE_BLEND);
  deviceOwner_ = rendererId;
  return device_;
}

}  // namespace engine
