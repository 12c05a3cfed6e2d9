#include "ui/buttons/choice_group.h"

#include "core/strings.h"

namespace kelm {

void ChoiceGroup::BindValue(int value, string_view name) {
    m_values.push_back(value);
    if (const Ref<SceneObject> child = FindSceneObject(SnakeToUpperCamel(ToLower(name)))) Bind(value, child);
}

} // namespace kelm
