#include "ui/buttons/gray_out.h"

#include "platform/widgets/widget.h"

namespace kelm {

/// Has its object fade as well while it is greyed out: half brightness alone makes a white button look dirty.
class UIGrayOutFade : public Component {
public:
    float m_grayAlpha = 0.35f;
    KELM_FIELDS(m_grayAlpha)
};

KELM_COMPONENT(UIGrayOut)
KELM_COMPONENT(UIGrayOutFade)

void UIGrayOut::UpdateGrayOut() {
    if (m_isGrayOut && !m_isApplied) SetGrayOutInChildren(true);
}

void UIGrayOut::SetGrayOut(bool isGrayOut) {
    m_isGrayOut = isGrayOut;
    m_isApplied = true;
    const Ref<Widget> widget = GetComponent<Widget>();
    if (!widget) return;
    widget->SetDimmed(isGrayOut);
    if (const auto fade = GetComponent<UIGrayOutFade>()) widget->SetAlpha(isGrayOut ? fade->m_grayAlpha : 1);
}

void UIGrayOut::SetGrayOutInChildren(bool isGrayOut) {
    for (const auto& grayOut : GetComponentsInChildren<UIGrayOut>(true)) grayOut->SetGrayOut(isGrayOut);
    for (const auto& widget : GetComponentsInChildren<Widget>(true)) widget->SetDimmed(isGrayOut);
}

void SetGrayOut(const Ref<SceneNode>& node, bool isGrayOut) {
    node->SafeGetComponent<UIGrayOut>()->SetGrayOutInChildren(isGrayOut);
}

void SetGrayOutWithoutChildren(const Ref<SceneNode>& node, bool isGrayOut) {
    node->SafeGetComponent<UIGrayOut>()->SetGrayOut(isGrayOut);
}

void SetGrayOutIfNotNull(const Ref<SceneNode>& node, bool isGrayOut) {
    if (node) SetGrayOut(node, isGrayOut);
}

} // namespace kelm
