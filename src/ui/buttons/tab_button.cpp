/*
 * Switches a tab between its selected and unselected look. The two caption names are built ahead
 * from one base name, and `SetIsSelected` picks between them once `Init` has run. The background
 * depends on the tab's direction as well.
 */
#include "ui/buttons/tab_button.h"

#include "core/names/common_atlas.h"
#include "master/texts/bool_string.h"
#include "platform/widgets/sprite.h"
#include "ui/buttons/button_press.h"

namespace kelm {

KELM_COMPONENT(UITabButton)

void UITabButton::OnCreate() {
    UIButtonEvent::OnCreate();
    Init();
}

void UITabButton::Init() {
    // Runs once, so a later `SetIsSelected` does not rebuild the names from `m_spriteName` over
    // those given to `SetTextSpriteName` in between.
    if (std::exchange(m_isInit, true)) return;
    SetTextSpriteName(m_spriteName);
}

void UITabButton::SetTextSpriteName(string_view spriteName) {
    m_unselectedSpriteName = string(spriteName) + "_off";
    m_selectedSpriteName = string(spriteName) + "_on";
}

void UITabButton::SetIsSelected(bool isSelected) {
    Init();
    if (const Ref<UIButtonPress> press = GetComponent<UIButtonPress>()) press->SetCanUpdate(!isSelected);
    SetSpriteName(BackgroundName(isSelected));
    if (!m_textUI) return;
    // Only the top tabs have their caption moved to height 6; the side tabs keep its position.
    if (m_type == DirectionType::TOP_172 || m_type == DirectionType::TOP_204) m_textUI->SetLocalPositionY(6);
    m_textUI->SetSpriteNameAndSnap(isSelected ? m_selectedSpriteName : m_unselectedSpriteName);
}

string UITabButton::BackgroundName(bool isSelected) const {
    // `TOP_172` has no case of its own and takes the default.
    switch (m_type) {
    case DirectionType::RIGHT: return ToButtonTabLeftCosSpriteName(isSelected);
    case DirectionType::LEFT:
        return isSelected ? CommonAtlas::button_tab_left_cos_on_s : CommonAtlas::button_tab_left_cos_off_s;
    case DirectionType::TOP_204:
        return isSelected ? CommonAtlas::button_tab_on_2 : CommonAtlas::button_tab_off;
    default: return ToButtonTabSpriteName(isSelected);
    }
}

} // namespace kelm
