#include "ui/buttons/tab_button.h"

#include "core/names/common_atlas.h"
#include "master/texts/bool_string.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/buttons/button_press.h"

namespace kelm {

KELM_COMPONENT(UITabButton)
KELM_COMPONENT(TabGroup)

void UITabButton::SetIsSelected(bool isSelected) {
    if (const Ref<UIButtonPress> press = GetComponent<UIButtonPress>()) press->SetCanUpdate(!isSelected);
    SetSpriteName(BackgroundName(isSelected));
    ShowCaption(isSelected);
}

string UITabButton::BackgroundName(bool isSelected) const {
    switch (m_type) {
    case DirectionType::RIGHT: return ToButtonTabLeftCosSpriteName(isSelected);
    case DirectionType::LEFT:
        return isSelected ? CommonAtlas::button_tab_left_cos_on_s : CommonAtlas::button_tab_left_cos_off_s;
    case DirectionType::TOP_204:
        return isSelected ? CommonAtlas::button_tab_on_2 : CommonAtlas::button_tab_off;
    default: return ToButtonTabSpriteName(isSelected);
    }
}

void UITabButton::ShowCaption(bool isSelected) {
    const string spriteName = m_spriteName + (isSelected ? "_on" : "_off");
    if (const Ref<Sprite> picture = FindComponent<Sprite>("textUI")) {
        // A caption picture sits a little above the middle of the tall top tabs.
        if (m_type == DirectionType::TOP_172 || m_type == DirectionType::TOP_204)
            picture->SetLocalPositionY(6);
        return picture->SetSpriteNameAndSnap(spriteName);
    }
    const Ref<Label> label = GetComponentInChildren<Label>(true);
    if (!label) return;
    label->SetStyle(isSelected ? "ButtonSmall" : "TabOff");
    if (const optional<Caption> caption = FindCaption(spriteName)) label->SetText(caption->text);
}

void TabGroup::Bind(int value, const Ref<SceneObject>& child) {
    TabGroupOf::Bind(value, child);
    m_tabs.back().second->mCanRelease = Weak(this, [this] { return mCanRelease(); });
}

void TabGroup::SetColliderEnabledAll(bool enabled) {
    for (const auto& [value, tab] : m_tabs) tab->SetColliderEnabled(enabled);
}

} // namespace kelm
