#include "ui/buttons/choice_group.h"

#include "core/debug_utils.h"
#include "core/strings.h"

namespace kelm {

string ChoiceGroup::ChildNameOf(string_view name) {
    return SnakeToUpperCamel(ToLower(name));
}

void ChoiceGroup::BindValue(int value, string_view name) {
    m_values.push_back(value);
    const string childName = ChildNameOf(name);
    if (const Ref<SceneObject> child = FindSceneObject(PathOf(childName))) return Bind(value, child);
    if (!IsGapExpected()) DebugUtils::Log("no widget {0} in the group: {1} is left out", childName, name);
}

} // namespace kelm
