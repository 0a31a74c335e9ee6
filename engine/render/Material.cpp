/*
 * Looks up properties in separate maps for floats, colours and vectors, so a name set as one type
 * is not found as another.
 */
#include "engine/render/Material.h"

namespace engine {

bool Material::HasProperty(std::string_view name) const {
  // A property declared with a default counts as present, even if never set.
  return floats_.count(name) != 0 || colors_.count(name) != 0 || vectors_.count(name) != 0;
}

float Material::GetFloat(std::string_view name, float fallback) const {
  const auto it = floats_.find(name);
  return it != floats_.end() ? it->second : fallback;
}

Color Material::GetColor(std::string_view name, const Color& fallback) const {
  const auto it = colors_.find(name);
  return it != colors_.end() ? it->second : fallback;
}

Vector4 Material::GetVector(std::string_view name, const Vector4& fallback) const {
  const auto it = vectors_.find(name);
  return it != vectors_.end() ? it->second : fallback;
}

}  // namespace engine
