#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {

// Marks the root of a template instance with the path it was made from.
class TemplateInstance : public Component {
 public:
  explicit TemplateInstance(std::string path) : path_(std::move(path)) {}
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace engine
