#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Transform.h"

namespace game {

class Business;
class Character;

// The two managers beside a site's picture: place 1 the business's common character, place 2 its
// rare one. An id of 0 means the business has no such manager.
class MapBusinessCharacters : public engine::Component {
 public:
  engine::Ref<engine::Image> _character1Image;
  engine::Ref<engine::Image> _character2Image;
  engine::Ref<engine::SceneObject> _character1Empty;
  engine::Ref<engine::SceneObject> _character2Empty;
  engine::Ref<engine::SceneObject> _character1Shadow;
  engine::Ref<engine::SceneObject> _character2Shadow;

  static constexpr float CharacterScale = 0.46f;

  void Stetup(Business* business) { _business = business; }
  void RefreshCharacter();
  // The image of the place showing that character, place 1 first; none otherwise.
  engine::Ref<engine::Transform> GetCharacterTransform(int characterId) const;

 private:
  Character* RefreshPlace(int characterId, const engine::Ref<engine::Image>& image,
                          const engine::Ref<engine::SceneObject>& empty, const engine::Ref<engine::SceneObject>& shadow);

  Business* _business = nullptr;
  Character* _character1 = nullptr;
  Character* _character2 = nullptr;
};

}  // namespace game
