#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"

namespace engine {

// A shader by name with named properties. The renderer knows these shaders:
//   "UI/Default"    the picture as it is
//   "UI/Grey"       luminance grey (locked and disabled looks)
//   "UI/ColorLerp"  the picture blended toward "_Color" by "_Lerp" (0..1)
//   "UI/Gradient"   tinted from "_1stColor" at the top to "_2ndColor" at the bottom
//   "UI/WallFloor"  filled with "_Color" and ruled into "_tileNum" tiles by lines of
//                   "_LineColor", "_Thickness" pixels wide
//   "UI/TextShadow" a label with a copy in "_ShadowColor" behind it, "_ShadowOffset" pixels
//                   right and down (labels only; "UI/Grey" greys a label's colours too)
//   "UI/FlowLight"  the picture with a vertical band of light across the sprite that
//                   "_UvRect" marks in its texture (x min, y min, x max, y max as texture
//                   coordinates); "_FlowLightOffset" places the band's centre, 0 at the
//                   sprite's left edge and 1 at its right, so a view sweeps it by raising it
// Unknown shaders draw like "UI/Default". Properties a shader does not read are kept.
class Material {
 public:
  static constexpr const char* kDefault = "UI/Default";
  static constexpr const char* kGrey = "UI/Grey";
  static constexpr const char* kColorLerp = "UI/ColorLerp";
  static constexpr const char* kGradient = "UI/Gradient";
  static constexpr const char* kWallFloor = "UI/WallFloor";
  static constexpr const char* kTextShadow = "UI/TextShadow";
  static constexpr const char* kFlowLight = "UI/FlowLight";

  Material(std::string name, std::string shader) : name_(std::move(name)), shader_(std::move(shader)) {}

  const std::string& name() const { return name_; }
  const std::string& shader() const { return shader_; }

  // A separate copy with the same properties (a picture's own material).
  std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

  bool HasProperty(std::string_view name) const;
  void SetFloat(std::string_view name, float value) { floats_[std::string(name)] = value; }
  void SetColor(std::string_view name, const Color& value) { colors_[std::string(name)] = value; }
  void SetVector(std::string_view name, const Vector4& value) { vectors_[std::string(name)] = value; }
  // The property, or the fallback when it is not set.
  float GetFloat(std::string_view name, float fallback = 0.0f) const;
  Color GetColor(std::string_view name, const Color& fallback = Color::white()) const;
  Vector4 GetVector(std::string_view name, const Vector4& fallback = {}) const;
  // Declares a property with its default, as a shader's property block would.
  void DeclareFloat(std::string_view name, float value) { floats_.emplace(std::string(name), value); }
  void DeclareColor(std::string_view name, const Color& value) { colors_.emplace(std::string(name), value); }

 private:
  std::string name_;
  std::string shader_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, Vector4, std::less<>> vectors_;
};

}  // namespace engine
