/*
 * Gives AssetLoaders a function that turns a .wav file into an AudioClip, and fills the error text
 * when the load returns null.
 */
#include "engine/audio/AudioAssetLoaders.h"

#include "engine/audio/AudioClip.h"
#include "engine/resources/AssetLoaders.h"

namespace engine {

void RegisterAudioAssetLoaders() {
  static bool registered = false;
  if (registered) {
    return;
  }
  registered = true;
  AssetLoaders::Register<AudioClip>({".wav"}, [](const AssetFile& file, std::string& error) -> std::shared_ptr<const AudioClip> {
    auto clip = AudioClip::Load(file.path.string());
    if (!clip) {
      error = "not a sound";
    }
    return clip;
  });
}

}  // namespace engine
