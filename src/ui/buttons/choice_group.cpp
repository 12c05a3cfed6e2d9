/*
 * Builds the path of a value's widget and looks it up below the list's root; "{0}/Button" with
 * LEFT_FRONT gives "LeftFront/Button".
 */
#include "ui/buttons/choice_group.h"

#include "core/debug_utils.h"

namespace kelm::ChoiceChildren {

string PathOf(string_view format, string_view name) {
    return fmt::format(fmt::runtime(format), SnakeToUpperCamel(ToLower(name)));
}

Ref<SceneObject> Find(const Ref<SceneObject>& root, const string& path, string_view name) {
    const Ref<SceneObject> widget = root->FindSceneObject(path);
    if (!widget) DebugUtils::Log("no widget {0} in the list: {1} is left out", path, name);
    return widget;
}

} // namespace kelm::ChoiceChildren
