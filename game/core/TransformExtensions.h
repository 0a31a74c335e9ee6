#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/scene/ObjectLifetime.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace game {

// Walks and clean-ups of an object's children. Searches see inactive objects too.
class TransformExtensions {
 public:
  using ObjectRef = engine::Ref<engine::SceneObject>;

  // Every child destroyed at the end of the frame, or at once.
  static void DestroyAllChild(engine::SceneObject& object);
  static void DestroyImmediateAllChild(engine::SceneObject& object);
  // Appends each direct child whose name contains the text, in child order.
  static void GetChildsLikeName(const engine::SceneObject& object, std::string_view text, std::vector<ObjectRef>& found);
  // Appends the object itself and each descendant whose name contains the text, depth first.
  static void GetChildsLikeNameInAllChilds(engine::SceneObject& object, std::string_view text,
                                           std::vector<ObjectRef>& found);
  // Those objects by the whole number after the first "_" of their names ("Road_3" -> 3). Names
  // without one, and later names repeating a number, are left out with a warning.
  static std::map<int, ObjectRef> GetChildsOrderListLikeNameInAllChilds(engine::SceneObject& object,
                                                                        std::string_view text);

  // Appends every T on the object and its descendants, inactive ones included, depth first.
  template <class T>
  static void GetComponentsInAllChilds(engine::SceneObject& object, std::vector<engine::Ref<T>>& found) {
    Visit(object, [&found](engine::SceneObject& each) {
      for (std::size_t i = 0; i < each.componentCount(); ++i) {
        if (const engine::Ref<T> component = each.GetComponentAt(i).template As<T>()) {
          found.push_back(component);
        }
      }
    });
  }

  // Destroys, at the end of the frame, every T on the object and its descendants.
  template <class T>
  static void RemoveComponentInAllChilds(engine::SceneObject& object) {
    Visit(object, [](engine::SceneObject& each) {
      for (std::size_t i = 0; i < each.componentCount(); ++i) {
        if (const engine::Ref<T> component = each.GetComponentAt(i).template As<T>()) {
          engine::Destroy(engine::Ref<engine::Component>(component));
        }
      }
    });
  }

 private:
  // The object, then its descendants depth first.
  template <class F>
  static void Visit(engine::SceneObject& object, const F& visit) {
    visit(object);
    for (std::size_t i = 0; i < object.childCount(); ++i) {
      if (const ObjectRef child = object.GetChild(i)) {
        Visit(*child, visit);
      }
    }
  }
};

}  // namespace game
