#pragma once

namespace engine {

// Registers the AnimatorController loader ("<path>.controller.json") with AssetLoaders, once.
void RegisterAnimAssetLoaders();

}  // namespace engine
