/*
 * Makes ".controller.json" files loadable as AnimatorController assets; a static flag turns
 * repeated calls into no-ops.
 */
#include "engine/anim/AnimAssetLoaders.h"

#include "engine/anim/AnimatorController.h"
#include "engine/resources/AssetLoaders.h"

namespace engine {

void RegisterAnimAssetLoaders() {
  static bool registered = false;
  if (registered) {
    return;
  }
  registered = true;
  AssetLoaders::Register<AnimatorController>(
      {".controller.json"}, [](const AssetFile& file, std::string& error) -> std::shared_ptr<const AnimatorController> {
        const auto text = AssetLoaders::ReadText(file, error);
        // Unreadable text yields null, and the parser is then not run.
        return text ? AnimatorController::FromText(*text, error) : nullptr;
      });
}

}  // namespace engine
