#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "game/core/ResourcesReferencePrefab.h"
#include "game/core/ResourcesReferenceSprite.h"

namespace game {

// Cover adds an asset beside what its container holds; Replace empties the container first.
enum class ProductItemIconAssetLevelUpAddType { Cover = 0, Replace = 1 };

// One asset of a business picture and the level from which it shows.
struct LevelUpAssetData {
  enum class AssetType { Prefab = 0, Image = 1 };

  int AssetContainerId = 0;
  int AssetLevel = 0;
  // Child index to put the asset at; -1 leaves it last.
  int Depth = -1;
  // False keeps the asset's own orientation in a mirrored picture.
  bool Mirror = true;
  ResourcesReferencePrefab LevelUpAssetPrefab;
  ProductItemIconAssetLevelUpAddType AssetAddType = ProductItemIconAssetLevelUpAddType::Cover;
  ResourcesReferenceSprite LevelUpAssetSprite;
  AssetType Type = AssetType::Prefab;
  int AssetDataId = 0;

  // An entry naming no asset is skipped.
  bool IsEmpty() const {
    return Type == AssetType::Image ? !LevelUpAssetSprite.IsAssetPathAssigned() : !LevelUpAssetPrefab.IsAssetPathAssigned();
  }
};

// The assets of a business picture, level by level.
struct ProductItemLevelUpAssetData {
  std::vector<LevelUpAssetData> LevelAssetDatas;
};

// Images placed on the wall behind a business picture.
struct ProductElementAssetData {
  bool Mirror = true;
  ResourcesReferenceSprite LevelUpAssetSprite;
  engine::Vector3 _spawnPos;
};

struct ProductElementConfig {
  std::vector<ProductElementAssetData> productElementAssetDatas;
};

}  // namespace game
