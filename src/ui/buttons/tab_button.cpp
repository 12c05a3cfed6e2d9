#include "ui/buttons/tab_button.h"

#include "core/names/common_atlas.h"
#include "master/texts/bool_string.h"
#include "platform/widgets/sprite.h"
#include "ui/buttons/button_press.h"

namespace kelm {

KELM_COMPONENT(UITabButton)

namespace {

/// Height of a top tab's background, in design units.
constexpr float TOP_TAB_HEIGHT = 50;
/// Local y of a top tab's caption: a selected caption picture sits 2 lower.
constexpr float CAPTION_Y = 6;
constexpr float SELECTED_CAPTION_Y = 4;

} // namespace

void UITabButton::Init() {
    if (std::exchange(m_isInit, true)) return;
    SetTextSpriteName(m_spriteName);
    m_uiButtonEvent = GetComponent<UIButtonEvent>();
    m_baseUI = GetComponent<Sprite>();
    m_uiButtonPress = GetComponent<UIButtonPress>();
    m_uiButtonEvent->mCanRelease = Weak(this, [this] { return mCanRelease(); });
    m_uiButtonEvent->mReleased = Weak(this, [this] { mReleased(); });
}

void UITabButton::SetTextSpriteName(string_view spriteName) {
    m_unselectedSpriteName = string(spriteName) + "_off";
    m_selectedSpriteName = string(spriteName) + "_on";
}

void UITabButton::SetColliderEnabled(bool enabled) {
    Init();
    m_uiButtonEvent->SetColliderEnabled(enabled);
}

void UITabButton::SetIsSelected(bool isSelected) {
    Init();
    m_uiButtonPress->SetCanUpdate(!isSelected);
    m_baseUI->SetSpriteName(BackgroundName(isSelected));
    if (m_type == DirectionType::TOP_172 || m_type == DirectionType::TOP_204)
        m_textUI->SetLocalPositionY(CAPTION_Y);
    m_textUI->SetSpriteNameAndSnap(isSelected ? m_selectedSpriteName : m_unselectedSpriteName);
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

void UITabButton::DoApply() {
    const Ref<Sprite> base = GetComponent<Sprite>();
    Ref<Sprite> caption;
    for (const Ref<Sprite>& sprite : GetComponentsInChildren<Sprite>(true))
        if (sprite != base) {
            caption = sprite;
            break;
        }
    if (!caption) return;
    if (m_type == DirectionType::TOP_172) {
        base->SetPivot(Pivot::Center);
        caption->SetPivot(Pivot::Center);
        base->SetHeight(TOP_TAB_HEIGHT);
        base->SetLocalPositionY(0);
        caption->SetLocalPositionY(caption->SpriteName().ends_with("_on") ? SELECTED_CAPTION_Y : CAPTION_Y);
        if (const Ref<Collider> collider = GetComponent<Collider>()) {
            // Sized 0, it follows the background.
            collider->SetSize(Vec2(0));
            collider->SetCenter(Vec2(0));
        }
    }
    m_spriteName = Replace(Replace(caption->SpriteName(), "_off", ""), "_on", "");
}

} // namespace kelm
