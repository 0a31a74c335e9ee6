/*
 * Lays out and colours the two wall images and the floor image of a site for one business. A
 * refresh first sets the x positions for the plain or mirrored layout, then writes the business's
 * colours and line values into materials held by the images. The x positions read on the first
 * layout stay the base for later ones, so refreshing again never adds up.
 */
#include "game/map/MapBusinessWallFloorItem.h"

#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UIConfigService.h"
#include "game/ui/settings/MapBusinessWallFloorSetting.h"
#include "game/ui/settings/MaterialSetting.h"

namespace game {
namespace {

// The image's own wall-and-floor material named after the setting's asset, made again when the
// image holds another one. The setting names a material file the resources cannot load, so the
// copy is made from the shader.
engine::Material& OwnMaterial(engine::Image& image, const std::string& name) {
  if (!image.material || image.material->name() != name) {
    image.material = std::make_shared<engine::Material>(name, engine::Material::kWallFloor);
  }
  return *image.material;
}

}  // namespace

void MapBusinessWallFloorItem::LayOut(bool isMirror) {
  const engine::Ref<engine::Image> images[] = {_leftWallImage, _rightWallImage, _floorImage};
  for (std::size_t i = 0; i < std::size(images); ++i) {
    if (!images[i]) {
      continue;
    }
    engine::Ref<engine::RectTransform> rect = engine::RectTransform::Of(images[i]->sceneObject());
    // The plain x is read on the first layout only, before this code has moved the image; read
    // again after a mirrored layout, it would already be negated. From -120, a mirrored call gives
    // 120, a second one still 120, and a plain one -120 again.
    if (!_unmirroredKnown) {
      _unmirroredX[i] = rect->anchoredPosition.x;
    }
    rect->anchoredPosition.x = isMirror ? -_unmirroredX[i] : _unmirroredX[i];
  }
  _unmirroredKnown = true;
}

void MapBusinessWallFloorItem::RefreshWallFloor(int businessId, bool isMirror) {
  // The layout comes before the settings lookup, so the piece is mirrored even when there is no
  // setting and the colours stay as they were.
  LayOut(isMirror);
  const auto setting = UIConfigService::Instance().MapBusinessWallFloorSetting();
  if (!setting) {
    return;
  }
  const MapBusinessWallFloorConfig& row = setting->GetMapBusinessWallFloorConfig(businessId);
  const auto materials = UIConfigService::Instance().MaterialSetting();
  // Takes the accessor as a member pointer so that the three images share one null check; without
  // the material setting the literal name is used.
  const auto nameOf = [&materials](const ResourcesReferenceMaterial& (MaterialSetting::*asset)() const,
                                   const char* fallback) {
    return materials ? ((*materials).*asset)().path() : std::string(fallback);
  };
  if (_leftWallImage) {
    OwnMaterial(*_leftWallImage, nameOf(&MaterialSetting::BusinessLeftWallMaterialAsset, "BusinessLeftWall"))
        .SetColor("_Color", isMirror ? row.RightWallColor() : row.LeftWallColor());
  }
  if (_rightWallImage) {
    OwnMaterial(*_rightWallImage, nameOf(&MaterialSetting::BusienssRightWallMaterialAsset, "BusinessRightWall"))
        .SetColor("_Color", isMirror ? row.LeftWallColor() : row.RightWallColor());
  }
  if (_floorImage) {
    engine::Material& floor = OwnMaterial(*_floorImage, nameOf(&MaterialSetting::BusinessFloorMaterialAsset, "BusinessFloor"));
    floor.SetColor("_Color", row.FloorBgColor());
    floor.SetColor("_LineColor", row.FloorLineColor());
    floor.SetFloat("_Thickness", row.FloorThickness());
    floor.SetFloat("_tileNum", static_cast<float>(row.FloorTileNum()));
  }
}

}  // namespace game
