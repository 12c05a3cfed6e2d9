/*
 * Runs two small marks: a count badge that shows itself only for a positive count, and a marker
 * copied once from a template over a placeholder widget.
 */
#include "ui/icons/notice_icon.h"

#include "core/scene/template_copies.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/effects/loop_effects.h"

namespace kelm {

KELM_COMPONENT(NoticeIconUI)
KELM_COMPONENT(UINewIcon)

void NoticeIconUI::Init() {
    if (std::exchange(m_isInit, true)) return;
    m_uiLabel = GetComponentInChildren<Label>(true);
    SetActive(false);
}

void NoticeIconUI::SetDisp(i32 count) {
    Init();
    // 150 shows as 99; 0 and -3 hide the badge.
    const i32 shown = std::min(count, 99);
    SetActive(shown > 0);
    if (m_uiLabel) m_uiLabel->SetText(shown);
}

void UINewIcon::OnReset() {
    if (!m_widgetUI) m_widgetUI = GetComponent<Widget>();
    if (const Ref<UILoopAlpha> loop = GetComponent<UILoopAlpha>()) loop->DestroyComponentImmediate();
}

void UINewIcon::OnCreate() {
    if (!m_template || std::exchange(m_isInit, true)) return;
    const Ref<SceneObject> marker =
        KelmUtils::CreateChild(m_widgetUI->GetSceneObject(), Ref<SceneObject>(m_template));
    marker->SetLocalPosition(Vec3(0));
    marker->SetLocalRotation(Quat(1, 0, 0, 0));
    marker->SetLocalScale(Vec3(1));
    // The template's depths are relative: a sprite at 2 over a placeholder at 10 ends at 12.
    for (const Ref<Sprite>& sprite : marker->GetComponentsInChildren<Sprite>())
        sprite->SetDepth(sprite->Depth() + m_widgetUI->Depth());
    // Only the widget is disabled, not its object, because the marker is that object's child and
    // would vanish with it.
    m_widgetUI->SetEnabled(false);
}

} // namespace kelm
