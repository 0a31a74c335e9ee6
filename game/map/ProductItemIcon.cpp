/*
 * Builds a business picture from level data and flashes what a level-up adds. StepUp sets the
 * mirroring that the later steps read, then SetProductItemIcon puts the entries up to a level into
 * the numbered containers and records the images under the level that brought them. The placed
 * asset ids are remembered, so raising the level does not add a Cover asset twice. The animation
 * clears the picture, builds the old level and then the new one, and drives one shared material
 * over the images recorded for the levels in between.
 */
#include "game/map/ProductItemIcon.h"

#include <algorithm>

#include "engine/routine/Waits.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Transform.h"
#include "game/map/MapPool.h"
#include "game/core/TransformExtensions.h"
#include "game/ui/UIConfigService.h"
#include "game/ui/settings/MaterialSetting.h"
#include "game/ui/settings/PrefabSetting.h"

namespace game {
namespace {

using ObjectRef = engine::Ref<engine::SceneObject>;

// A half turn about the vertical axis, which mirrors a flat picture left to right.
constexpr engine::Vector3 Turned{0.0f, 180.0f, 0.0f};

// A pooled empty image under the parent showing the sprite at its own size.
engine::Ref<engine::Image> SpawnImage(const ObjectRef& parent, const std::shared_ptr<const engine::Sprite>& sprite) {
  const auto prefabs = UIConfigService::Instance().Prefabsetting();
  const ObjectRef prefab = prefabs ? prefabs->EmptyImageResourcesReferencePrefab().asset() : nullptr;
  // Without a configured prefab a plain object is created; the image component is added below if
  // the object lacks one, so both ways end with an image.
  const ObjectRef object = prefab ? MapPool::Spawn(prefab, parent)
                                  : engine::SceneObject::Create("Image", parent);
  engine::Ref<engine::Image> image = object->GetComponent<engine::Image>();
  if (!image) {
    image = object->AddComponent<engine::Image>();
  }
  // Keeps the picture from catching touches meant for what lies beneath it.
  image->raycastTarget = false;
  image->sprite = sprite;
  if (sprite) {
    image->SetNativeSize();
  }
  return image;
}

// Colour-lerp steps of the level-up flash, one a frame: a rise past full white and a fall below none.
constexpr int RiseFrames = 9;
// Frame 1 gives 0.4 + 0.075 = 0.475, frame 8 reaches 1.0 and frame 9 goes over it to 1.075.
constexpr float RiseBase = 0.4f;
constexpr float RiseStep = 0.6f / 8.0f;
constexpr int FallFrames = 21;
// Frame 1 gives 0.95, frame 20 reaches 0 and frame 21 ends at -0.05.
constexpr float FallStep = 0.05f;

}  // namespace

// While no root is assigned the flag stays unset, so a later call tries again.
void ProductItemIcon::IndexContainers() {
  if (_containersIndexed || !LevelUpAssetContainersRoot) {
    return;
  }
  _containersIndexed = true;
  _levelUpAssetContainers = TransformExtensions::GetChildsOrderListLikeNameInAllChilds(*LevelUpAssetContainersRoot, ContainerName);
}

engine::Ref<engine::SceneObject> ProductItemIcon::Container(int id) const {
  const auto found = _levelUpAssetContainers.find(id);
  return found == _levelUpAssetContainers.end() ? nullptr : found->second;
}

// Searches with find, since indexing the map would add an empty entry for a level that brought no
// images.
std::vector<engine::Ref<engine::Image>> ProductItemIcon::LevelImages(int level) const {
  const auto found = _levelImageDic.find(level);
  return found == _levelImageDic.end() ? std::vector<engine::Ref<engine::Image>>{} : found->second;
}

// Turning the root mirrors the containers with everything in them. The flag is set before the wall
// elements are placed because they read it.
void ProductItemIcon::StepUp(bool isMirror) {
  IndexContainers();
  _isMirror = isMirror;
  if (LevelUpAssetContainersRoot) {
    engine::Transform::Of(*LevelUpAssetContainersRoot)->SetLocalEulerAngles(isMirror ? Turned : engine::Vector3::zero());
  }
  PlaceWallElements();
}

void ProductItemIcon::PlaceWallElements() {
  if (!_productElementConfig || !_wallElementContainer) {
    return;
  }
  for (const ProductElementAssetData& element : _productElementConfig->productElementAssetDatas) {
    // The turn of the level-up root is not relied on here: each element is mirrored by itself, so
    // x = 120 becomes -120 with a half turn. An element with Mirror false keeps its place and
    // facing.
    const bool turned = element.Mirror && _isMirror;
    engine::Ref<engine::Image> image = SpawnImage(_wallElementContainer, element.LevelUpAssetSprite.asset());
    engine::Ref<engine::Transform> transform = engine::Transform::Of(image->sceneObject());
    engine::Vector3 position = element._spawnPos;
    if (turned) {
      position.x = -position.x;
    }
    transform->SetLocalPosition(position);
    transform->SetLocalScale(engine::Vector3::one());
    transform->SetLocalEulerAngles(turned ? Turned : engine::Vector3::zero());
  }
}

// The right data is used only when the picture is mirrored and the two sides differ. The result
// may be null.
const ProductItemLevelUpAssetData* ProductItemIcon::CurrentData() const {
  const auto& data = _differentiateLeftRight && _isMirror ? _rightLevelUpAssetData : _leftLevelUpAssetData;
  return data.get();
}

void ProductItemIcon::SetProductItemIcon(int level) {
  IndexContainers();
  const ProductItemLevelUpAssetData* data = CurrentData();
  // The level may exceed neither the number of entries nor the number of containers: with 6
  // entries and 4 containers, level 5 is ignored and the picture stays as it is.
  if (level < 0 || !data || level > static_cast<int>(data->LevelAssetDatas.size()) ||
      level > static_cast<int>(_levelUpAssetContainers.size()) || level == _currentLevel) {
    return;
  }
  _currentLevel = level;
  const int containerCount = static_cast<int>(_levelUpAssetContainers.size());
  for (const LevelUpAssetData& entry : data->LevelAssetDatas) {
    if (entry.IsEmpty() || entry.AssetLevel > level || entry.AssetContainerId < 0 ||
        entry.AssetContainerId > containerCount) {
      continue;
    }
    const bool cover = entry.AssetAddType == ProductItemIconAssetLevelUpAddType::Cover;
    const ObjectRef container = Container(entry.AssetContainerId);
    // A Cover asset placed by an earlier call is skipped, so Cover entries need AssetDataIds of
    // their own: a second one with the same id would not be placed.
    if ((cover && hasContainAsset.contains(entry.AssetDataId)) || !container) {
      continue;
    }
    if (!cover) {
      // The container is emptied before the new asset is created in it, and at once, so that Depth
      // counts no old children.
      TransformExtensions::DestroyImmediateAllChild(*container);
      hasContainAsset.erase(entry.AssetDataId);
    }
    const ObjectRef asset = CreateAsset(entry, container);
    if (!asset) {
      continue;
    }
    engine::Ref<engine::Transform> transform = engine::Transform::Of(*asset);
    if (entry.Depth != -1) {
      // Clamped before the cast because a negative depth would wrap to a huge index: -5 becomes 0.
      transform->SetSiblingIndex(static_cast<std::size_t>(std::max(0, entry.Depth)));
    }
    // An asset that keeps its own orientation is turned back inside a mirrored picture.
    transform->SetLocalScale(!entry.Mirror && _isMirror ? engine::Vector3(-1, 1, 1) : engine::Vector3::one());
    hasContainAsset[entry.AssetDataId] = &entry;
    std::vector<engine::Ref<engine::Image>> images;
    TransformExtensions::GetComponentsInAllChilds(*asset, images);
    // Filed under the entry's own level, not the requested one, so a jump over several levels
    // still shows which level brought which image.
    std::vector<engine::Ref<engine::Image>>& added = _levelImageDic[entry.AssetLevel];
    for (const engine::Ref<engine::Image>& image : images) {
      if (std::find(added.begin(), added.end(), image) == added.end()) {
        added.push_back(image);
      }
    }
  }
}

// An image takes its sprite on a pooled object, whose position is reset; a prefab is cloned.
// Nothing comes back when the prefab has no asset, and the caller then skips the entry.
ObjectRef ProductItemIcon::CreateAsset(const LevelUpAssetData& entry, const ObjectRef& container) {
  if (entry.Type == LevelUpAssetData::AssetType::Image) {
    const engine::Ref<engine::Image> image = SpawnImage(container, entry.LevelUpAssetSprite.asset());
    engine::Transform::Of(image->sceneObject())->SetLocalPosition(engine::Vector3::zero());
    return ObjectRef(&image->sceneObject());
  }
  const ObjectRef prefab = entry.LevelUpAssetPrefab.asset();
  return prefab ? engine::Templates::Clone(*prefab, container) : nullptr;
}

// Forgetting the ids lets Cover assets be placed again, and the level of -1 lets the next
// SetProductItemIcon accept any valid level, even the one just cleared. The wall elements are not
// touched.
void ProductItemIcon::ClearItem() {
  for (const auto& [id, container] : _levelUpAssetContainers) {
    if (container) {
      TransformExtensions::DestroyImmediateAllChild(*container);
    }
  }
  hasContainAsset.clear();
  _levelImageDic.clear();
  _tempImages.clear();
  _currentLevel = -1;
}

void ProductItemIcon::AddDefaultColorLerpMaterial(engine::Image& image) {
  if (!_colorLerpMaterial) {
    // The settings name a material file the resources cannot load: the picture's own copy is
    // made from the shader.
    std::string name = "BusinessColorLerp";
    if (const auto materials = UIConfigService::Instance().MaterialSetting()) {
      name = materials->BusinessColorLerpMaterialAsset().path();
    }
    _colorLerpMaterial = std::make_shared<engine::Material>(name, engine::Material::kColorLerp);
    _colorLerpMaterial->DeclareFloat(LerpProperty, 0.0f);
  }
  if (image.material != _colorLerpMaterial) {
    image.material = _colorLerpMaterial;
  }
  // A reused material still holds the value the last flash ended on, so it starts again from no
  // flash.
  _colorLerpMaterial->SetFloat(LerpProperty, 0.0f);
}

engine::Routine ProductItemIcon::PlayProductIconLevelUpAnimIEnumerator(int oldLevel, int newLevel) {
  // The object may be destroyed while the routine waits for a frame; this reference is how the
  // later steps notice.
  engine::Ref<ProductItemIcon> self(this);
  ClearItem();
  SetProductItemIcon(oldLevel);
  // The second build adds to the first. Going from 2 to 4, the loop below then collects the images
  // filed under levels 3 and 4.
  SetProductItemIcon(newLevel);
  _tempImages.clear();
  for (int level = oldLevel + 1; level <= newLevel; ++level) {
    for (const engine::Ref<engine::Image>& image : LevelImages(level)) {
      if (image) {
        _tempImages.push_back(image);
      }
    }
  }
  // With nothing to flash the routine ends here, the new level already showing.
  if (_tempImages.empty()) {
    co_return;
  }
  for (const engine::Ref<engine::Image>& image : _tempImages) {
    AddDefaultColorLerpMaterial(*image);
  }
  // The images share the picture's material, so one property drives them all.
  const auto setLerp = [self](float value) {
    if (self && self->_colorLerpMaterial) {
      self->_colorLerpMaterial->SetFloat(LerpProperty, value);
    }
  };
  for (int f = 1; f <= RiseFrames; ++f) {
    setLerp(RiseBase + RiseStep * static_cast<float>(f));
    co_await engine::NextFrame{};
  }
  for (int f = 1; f <= FallFrames; ++f) {
    setLerp(1.0f - FallStep * static_cast<float>(f));
    co_await engine::NextFrame{};
  }
  // setLerp tests self on its own, but the members used below need this check after the last wait.
  if (!self) {
    co_return;
  }
  for (const engine::Ref<engine::Image>& image : _tempImages) {
    if (image) {
      RemoveColorLerpMaterial(*image);
    }
  }
  _tempImages.clear();
}

}  // namespace game
