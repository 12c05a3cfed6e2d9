#include "ui/buttons/check_box.h"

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
    : m_baseUI(node->GetComponentInChildren<UIButtonEvent>(true)),
      m_markUI(node->GetComponentInChildren<UICheckMark>(true)) {
    SetIsSelectedWithoutTween(false);
}

void SimpleCheckBoxUI::SetIsSelected(bool isSelected) {
    if (isSelected == m_isSelected) return;
    m_markUI->Play(isSelected);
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

void WarningCheckBoxUI::Show(bool isNeeded) {
    SetActive(isNeeded);
    m_isCheck = !isNeeded;
    m_box = SimpleCheckBoxUI(this);
    m_box.SetReleased(Weak(this, [this] {
        m_isCheck = !m_isCheck;
        m_box.SetIsSelected(m_isCheck);
        mChanged();
    }));
}

} // namespace kelm
