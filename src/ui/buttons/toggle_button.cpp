/*
 * Drives a toggle's collider, sprite and label colour from one flag, so its look and its response
 * to taps change together.
 */
#include "ui/buttons/toggle_button.h"

#include "master/texts/bool_string.h"

namespace kelm {

void SimpleToggleButtonUI::SetIsSelected(bool isSelected) {
    m_baseUI->SetColliderEnabled(!isSelected);
    m_baseUI->SetSpriteName(ToSortButton(isSelected));
    m_baseUI->SetLabelColorType(isSelected ? UI_LABEL_COLOR_TYPE::WHITE : UI_LABEL_COLOR_TYPE::AQUA);
}

} // namespace kelm
