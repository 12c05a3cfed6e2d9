#include "ui/text/label_visualizer.h"

#include "core/scene/scene_object_utils.h"
#include "platform/widgets/label.h"

namespace kelm::UILabelVisaulizationer {
namespace {

List<Ref<SceneObject>> marks;
bool isShown = true;

} // namespace

void CreateColliderSprite() {
    DeleteAllSprite();
    for (const Ref<Label>& label : Scenes::FindComponents<Label>(true)) {
        marks.push_back(SceneObjectUtils::InstantiateWithoutClone("Layouts/label_mark.xml", label));
    }
    SetIsEnabled(isShown);
}

void DeleteAllSprite() {
    for (const Ref<SceneObject>& mark : std::exchange(marks, {})) DestroySceneObjectIfNotNull(mark);
}

bool IsEnabled() {
    return isShown;
}

void SetIsEnabled(bool isEnabled) {
    isShown = isEnabled;
    for (const Ref<SceneObject>& mark : marks) SetActiveIfNotNull(mark, isEnabled);
}

} // namespace kelm::UILabelVisaulizationer
