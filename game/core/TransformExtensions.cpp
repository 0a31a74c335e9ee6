/*
 * Destroys an object's children or collects objects by a piece of their name. The deep searches
 * run through Visit, which hands over the object before its descendants, and the numbered search
 * builds on the deep one and sorts its matches by the number in their names. An empty search text
 * matches every name.
 */
#include "game/core/TransformExtensions.h"

#include <charconv>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"

namespace game {

void TransformExtensions::DestroyAllChild(engine::SceneObject& object) {
  // Counting up relies on the destruction waiting for the end of the frame, so the indices hold
  // during the loop.
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    engine::Destroy(object.GetChild(i));
  }
}

void TransformExtensions::DestroyImmediateAllChild(engine::SceneObject& object) {
  // Each call shrinks the child count, so the loop takes the last child until none is left.
  while (object.childCount() > 0) {
    engine::DestroyNow(object.GetChild(object.childCount() - 1));
  }
}

void TransformExtensions::GetChildsLikeName(const engine::SceneObject& object, std::string_view text,
                                            std::vector<ObjectRef>& found) {
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    const ObjectRef child = object.GetChild(i);
    if (child && child->name().find(text) != std::string::npos) {
      found.push_back(child);
    }
  }
}

void TransformExtensions::GetChildsLikeNameInAllChilds(engine::SceneObject& object, std::string_view text,
                                                       std::vector<ObjectRef>& found) {
  Visit(object, [&](engine::SceneObject& each) {
    if (each.name().find(text) != std::string::npos) {
      found.emplace_back(&each);
    }
  });
}

std::map<int, TransformExtensions::ObjectRef> TransformExtensions::GetChildsOrderListLikeNameInAllChilds(
    engine::SceneObject& object, std::string_view text) {
  std::vector<ObjectRef> matches;
  GetChildsLikeNameInAllChilds(object, text, matches);
  std::map<int, ObjectRef> ordered;
  for (const ObjectRef& match : matches) {
    const std::string& name = match->name();
    const std::size_t underscore = name.find('_');
    int order = 0;
    // Without an underscore the range is empty and the parse fails. "Road_12b" gives 12, as
    // parsing stops at the first non-digit, while "Big_Road_3" fails because only the first
    // underscore counts.
    const char* first = name.data() + (underscore == std::string::npos ? name.size() : underscore + 1);
    const auto [end, error] = std::from_chars(first, name.data() + name.size(), order);
    if (underscore == std::string::npos || error != std::errc{} || end == first) {
      engine::Log::Warning(engine::Format("[Transform] \"{0}\" has no number after its \"_\"", name));
      continue;
    }
    // The first match in depth-first order keeps the number; try_emplace leaves it untouched.
    if (!ordered.try_emplace(order, match).second) {
      engine::Log::Warning(engine::Format("[Transform] \"{0}\" repeats the number {1}", name, order));
    }
  }
  return ordered;
}

}  // namespace game
