/*
 * Shows and hides the marks of check boxes and pops them up on a tick, with one shared duration
 * and curve. The simple box leaves its taps to its owner, while the warning box flips its own
 * value and then reports the change.
 */
#include "ui/buttons/check_box.h"

#include "platform/widgets/sprite.h"

namespace kelm {

KELM_COMPONENT(UICheckMark)
KELM_COMPONENT(WarningCheckBoxUI)

CheckBoxAnimData& CheckBoxAnimData::Shared() {
    static CheckBoxAnimData data;
    return data;
}

void UICheckMark::Play(bool isSelected) {
    if (!isSelected) return;
    // Read at every tick, so changed values apply to the next pop.
    const CheckBoxAnimData& anim = CheckBoxAnimData::Shared();
    TweenUtils::To(
        this, [this](float scale) { SetLocalScale(scale, scale); }, 0, 1, anim.Duration)
        .SetEase(anim.Curve)
        .SetUnscaled();
}

SimpleCheckBoxUI::SimpleCheckBoxUI(const Ref<SceneNode>& node)
    : m_baseUI(node->GetComponentInChildren<UIButtonEvent>(true)) {
    // Shown ones only, by their own switch: a box is often made while the dialog that holds it is hidden.
    const Ref<SceneObject> button = m_baseUI->GetSceneObject();
    for (const Ref<Sprite>& sprite : m_baseUI->GetComponentsInChildren<Sprite>(true)) {
        if (sprite->GetSceneObject() != button && sprite->IsActiveSelf()) {
            m_markUI = sprite;
            break;
        }
    }
    m_checkMarkUI = m_markUI->SafeGetComponent<UICheckMark>();
}

void SimpleCheckBoxUI::SetIsSelected(bool isSelected) {
    // An unchanged box returns here, so refreshing a whole list pops only the newly ticked ones.
    if (isSelected == m_isSelected) return;
    m_checkMarkUI->Play(isSelected);
    SetIsSelectedWithoutTween(isSelected);
}

void SimpleCheckBoxUI::SetIsSelectedWithoutTween(bool isSelected) {
    m_isSelected = isSelected;
    m_markUI->SetActive(isSelected);
}

void WarningCheckBoxUI::Show(bool hasRare) {
    SetActive(hasRare);
    // Set silently, so that a callback left from an earlier `Show` does not report this as the
    // player's tick.
    m_isCheck.SetValueWithoutCallback(!hasRare);
    if (!hasRare) return;
    m_buttonUI->mReleased = Weak(this, [this] { m_isCheck.Not(); });
    m_isCheck.mChanged = Weak(this, [this] {
        // The mark is brought up to date before the owner's `mChanged` runs.
        m_markUI->Play(IsCheck());
        UpdateDisp();
        mChanged();
    });
    UpdateDisp();
}

void WarningCheckBoxUI::UpdateDisp() {
    m_markUI->SetActive(IsCheck());
}

} // namespace kelm
