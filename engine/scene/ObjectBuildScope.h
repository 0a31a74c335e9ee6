#pragma once

#include "engine/scene/SceneRuntime.h"

namespace engine {

// While one is open, new objects stay inert; when the outermost scope ends they get OnCreate
// and OnEnable in creation order. A builder can so wire its objects together before any
// hook sees them. Scene loads open one around their builder.
class ObjectBuildScope {
 public:
  ObjectBuildScope() { SceneRuntime::BeginBuild(); }
  ~ObjectBuildScope() { SceneRuntime::EndBuild(); }
  ObjectBuildScope(const ObjectBuildScope&) = delete;
  ObjectBuildScope& operator=(const ObjectBuildScope&) = delete;
};

}  // namespace engine
