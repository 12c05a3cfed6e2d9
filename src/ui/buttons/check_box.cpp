#include "ui/buttons/check_box.h"

#include "platform/widgets/sprite.h"

namespace kelm {

KELM_COMPONENT(UICheckMark)
KELM_COMPONENT(CheckBoxGroup)
KELM_COMPONENT(WarningCheckBoxUI)

CheckBoxAnimData& CheckBoxAnimData::Shared() {
    static CheckBoxAnimData data;
    return data;
}

void UICheckMark::Play(bool isSelected) {
    if (!isSelected) return;
    const CheckBoxAnimData& anim = CheckBoxAnimData::Shared();
    m_tween.Kill();
    m_tween = TweenUtils::To(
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
    if (isSelected == m_isSelected) return;
    m_checkMarkUI->Play(isSelected);
    SetIsSelectedWithoutTween(isSelected);
}

void SimpleCheckBoxUI::SetIsSelectedWithoutTween(bool isSelected) {
    m_isSelected = isSelected;
    m_markUI->SetActive(isSelected);
}

void CheckBoxGroup::Bind(int value, const Ref<SceneObject>& child) {
    m_boxes.emplace_back(value, SimpleCheckBoxUI(child));
    m_boxes.back().second.SetReleased(Weak(this, [this, value] { Toggle(value); }));
}

void CheckBoxGroup::InitSelected(const List<int>& values) {
    m_selected = m_initial = values.empty() ? Values() : values;
    for (auto& [value, box] : m_boxes) box.SetIsSelectedWithoutTween(IndexOf(m_selected, value) >= 0);
}

void CheckBoxGroup::SetSelected(List<int> values) {
    m_selected = std::move(values);
    UpdateSelected(m_selected);
}

void CheckBoxGroup::UpdateSelected(const List<int>& values) {
    for (auto& [value, box] : m_boxes) box.SetIsSelected(IndexOf(values, value) >= 0);
}

void CheckBoxGroup::Toggle(int value) {
    List<int> values = m_selected;
    if (const auto found = std::ranges::find(values, value); found != values.end())
        values.erase(found);
    else
        values.push_back(value);
    SetSelected(std::move(values));
}

void WarningCheckBoxUI::Show(bool hasRare) {
    SetActive(hasRare);
    m_isCheck.SetValueWithoutCallback(!hasRare);
    if (!hasRare) return;
    m_buttonUI->mReleased = Weak(this, [this] { m_isCheck.Not(); });
    m_isCheck.mChanged = Weak(this, [this] {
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
