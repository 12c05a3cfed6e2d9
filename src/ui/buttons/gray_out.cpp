/*
 * Switches widgets and label effects between their own colours and a darkened copy. Both sets are
 * computed once in `Init`, so repeated greying never darkens further; the free functions reach
 * this through the component on a node.
 */
#include "ui/buttons/gray_out.h"

#include "platform/widgets/label.h"
#include "ui/text/label_ext.h"

namespace kelm {
namespace {

Color Grey(const Color& color) {
    constexpr float k = UIGrayOut::GRAYOUT_COLOR;
    return {color.r * k, color.g * k, color.b * k, color.a};
}

} // namespace

KELM_COMPONENT(UIGrayOut)

void UIGrayOut::Init() {
    if (m_isInit) return;
    m_isInit = true;
    m_uiWidget = GetComponent<Widget>();
    m_uiLabel = GetComponent<Label>();
    if (m_uiWidget) m_defaultColor = m_uiWidget->GetColor();
    m_grayOutColor = Grey(m_defaultColor);
    m_defaultEffectColor = GetEffectColorIfNotNull(m_uiLabel);
    m_grayOutEffectColor = Grey(m_defaultEffectColor);
}

void UIGrayOut::SetGrayOut(bool isGrayOut) {
    // The colours have to be taken before the first tint, or the grey would be stored as the
    // default.
    Init();
    if (isGrayOut == m_isGrayOut) return;
    m_isGrayOut = isGrayOut;
    if (m_uiWidget) m_uiWidget->SetColor(isGrayOut ? m_grayOutColor : m_defaultColor);
    SetEffectColorIfNotNull(m_uiLabel, isGrayOut ? m_grayOutEffectColor : m_defaultEffectColor);
}

void UIGrayOut::SetGrayOutInChildren(bool isGrayOut) {
    // Gathered once and then kept, so components added below later are not reached.
    if (m_children.empty()) m_children = GetComponentsInChildren<UIGrayOut>(true);
    // The loop runs over a copy, so it stays valid if `m_children` changes meanwhile; the check
    // skips components that are gone.
    for (const Ref<UIGrayOut>& grayOut : List<Ref<UIGrayOut>>(m_children))
        if (grayOut) grayOut->SetGrayOut(isGrayOut);
}

void SetGrayOut(const Ref<SceneNode>& node, bool isGrayOut) {
    if (const auto grayOut = node->GetComponent<UIGrayOut>()) grayOut->SetGrayOutInChildren(isGrayOut);
}

void SetGrayOutWithoutChildren(const Ref<SceneNode>& node, bool isGrayOut) {
    if (const auto grayOut = node->GetComponent<UIGrayOut>()) grayOut->SetGrayOut(isGrayOut);
}

void SetGrayOutIfNotNull(const Ref<SceneNode>& node, bool isGrayOut) {
    if (node) SetGrayOut(node, isGrayOut);
}

} // namespace kelm
