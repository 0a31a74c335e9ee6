#pragma once

namespace engine {

// Registers the AudioClip loader ("<path>.wav") with AssetLoaders, once.
void RegisterAudioAssetLoaders();

}  // namespace engine
