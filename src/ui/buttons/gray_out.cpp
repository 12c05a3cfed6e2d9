#include "ui/buttons/gray_out.h"

#include "platform/widgets/widget.h"

namespace kelm {

KELM_COMPONENT(UIGrayOut)

void UIGrayOut::OnCreate() {
    if (m_isGrayOut && !m_isApplied) SetGrayOutInChildren(true);
}

void UIGrayOut::SetGrayOut(bool isGrayOut) {
    m_isGrayOut = isGrayOut;
    m_isApplied = true;
    if (const Ref<Widget> widget = GetComponent<Widget>()) widget->SetDimmed(isGrayOut);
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
