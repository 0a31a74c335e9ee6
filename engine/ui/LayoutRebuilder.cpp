#include "engine/ui/LayoutRebuilder.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
void Pass(SceneObject& object) {
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    if (Ref<SceneObject> child = object.GetChild(i); child && child->activeSelf()) {
      Pass(*child);
    }
  }
  if (Ref<ContentSizeFitter> f = object.GetComponent<ContentSizeFitter>()) f->Apply();
  if (Ref<AspectRatioFitter> a = object.GetComponent<AspectRatioFitter>()) a->Apply();
  if (Ref<LayoutGroup> g = object.GetComponent<LayoutGroup>()) g->CalculateLayout();
}
}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
  // Each pass lays every group out afresh; inside one, a group's size is worked out once.
  for (int i = 0; i < 2; ++i) {
    const LayoutPass pass(LayoutPass::Join::Fresh);
    Pass(root.sceneObject());
  }
}

}  // namespace engine
