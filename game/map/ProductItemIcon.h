#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "game/map/ProductItemLevelUpAssetData.h"

namespace game {

class MapBusinessCharacters;

// A business's picture: numbered containers ("AssetContainer_N") that gain assets level by level,
// the newest of which flash on a level-up.
class ProductItemIcon : public engine::Component {
 public:
  std::shared_ptr<const ProductItemLevelUpAssetData> _leftLevelUpAssetData;
  std::shared_ptr<const ProductItemLevelUpAssetData> _rightLevelUpAssetData;
  // A mirrored picture draws from the right data.
  bool _differentiateLeftRight = false;
  engine::Ref<::game::MapBusinessCharacters> _mapBusinessCharacters;
  engine::Ref<engine::SceneObject> _wallElementContainer;
  std::shared_ptr<const ProductElementConfig> _productElementConfig;
  engine::Ref<engine::SceneObject> LevelUpAssetContainersRoot;

  static constexpr const char* ContainerName = "AssetContainer_";
  static constexpr const char* LerpProperty = "_Lerp";

  void StepUp(bool isMirror);
  // Adds the assets of the levels up to this one; lowering the level adds and removes nothing.
  void SetProductItemIcon(int level);
  void ClearItem();
  // About a second at 30 frames a second: the assets the new levels add flash white and fade back.
  engine::Routine PlayProductIconLevelUpAnimIEnumerator(int oldLevel, int newLevel);

  const engine::Ref<::game::MapBusinessCharacters>& MapBusinessCharacters() const { return _mapBusinessCharacters; }
  int CurrentLevel() const { return _currentLevel; }
  bool IsMirror() const { return _isMirror; }
  // The container of that number, or none.
  engine::Ref<engine::SceneObject> Container(int id) const;
  // The images that the level added.
  std::vector<engine::Ref<engine::Image>> LevelImages(int level) const;

 private:
  void IndexContainers();
  void PlaceWallElements();
  const ProductItemLevelUpAssetData* CurrentData() const;
  engine::Ref<engine::SceneObject> CreateAsset(const LevelUpAssetData& entry, const engine::Ref<engine::SceneObject>& container);
  void AddDefaultColorLerpMaterial(engine::Image& image);
  static void RemoveColorLerpMaterial(engine::Image& image) { image.material = nullptr; }

  std::shared_ptr<engine::Material> _colorLerpMaterial;
  std::map<int, engine::Ref<engine::SceneObject>> _levelUpAssetContainers;
  bool _containersIndexed = false;
  std::map<int, const LevelUpAssetData*> hasContainAsset;
  std::map<int, std::vector<engine::Ref<engine::Image>>> _levelImageDic;
  bool _isMirror = false;
  int _currentLevel = -1;
  std::vector<engine::Ref<engine::Image>> _tempImages;
};

}  // namespace game
