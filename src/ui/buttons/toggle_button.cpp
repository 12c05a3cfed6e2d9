#include "ui/buttons/toggle_button.h"

#include "master/texts/bool_string.h"

namespace kelm {

KELM_COMPONENT(ToggleGroup)

void SimpleToggleButtonUI::SetIsSelected(bool isSelected) {
    m_baseUI->SetColliderEnabled(!isSelected);
    m_baseUI->SetSpriteName(ToSortButton(isSelected));
    m_baseUI->SetLabelColorType(isSelected ? UI_LABEL_COLOR_TYPE::WHITE : UI_LABEL_COLOR_TYPE::AQUA);
}

void ToggleGroup::Bind(int value, const Ref<SceneObject>& child) {
    m_toggles.emplace_back(value, SimpleToggleButtonUI(child));
    m_toggles.back().second.SetReleased(Weak(this, [this, value] { SetSelected(value); }));
}

void ToggleGroup::SetSelected(int selected) {
    m_selected = selected;
    for (auto& [value, toggle] : m_toggles) toggle.SetIsSelected(value == selected);
}

} // namespace kelm
