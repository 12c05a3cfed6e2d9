/*
 * Turns taps on separate options into one index for the owner, and one index from the owner back
 * into the look of every option.
 */
#include "ui/buttons/radio_button.h"

#include "core/names/common_atlas.h"
#include "platform/widgets/sprite.h"

namespace kelm {

KELM_COMPONENT(RadioButtonUI)
KELM_COMPONENT(RadioButtonUIList)

void RadioButtonUI::SetIsSelected(bool isSelected) {
    m_onUI->SetActive(isSelected);
    m_buttonUI->SetColliderEnabled(!isSelected);
    if (m_titleBaseUI)
        m_titleBaseUI->SetSpriteName(isSelected ? CommonAtlas::base_option_pink_m
                                                : CommonAtlas::base_option_blue_m);
    if (m_detailBaseUI)
        m_detailBaseUI->SetSpriteName(isSelected ? CommonAtlas::base_text_s_pink
                                                 : CommonAtlas::base_text_s_blue);
}

void RadioButtonUIList::OnCreate() {
    for (int index = 0; const Ref<RadioButtonUI>& option : m_buttonUIList) {
        // `index` is captured by value, so each option keeps its own number while the loop counts
        // on.
        option->SetReleased(Weak(this, [this, index] { mReleased(index); }));
        ++index;
    }
}

void RadioButtonUIList::SetIsSelected(int selected) {
    // With three options and `selected` 1 they get false, true, false, so the old choice is
    // cleared in the same pass.
    for (int index = 0; const Ref<RadioButtonUI>& option : m_buttonUIList)
        option->SetIsSelected(index++ == selected);
}

} // namespace kelm
