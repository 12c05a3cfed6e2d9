/*
 * Shows a notice by running one tween whose value drives the bar's alpha and whose end hides the
 * bar. The static functions look up the registered instance and hand over to its own methods, so
 * both routes share one label and one tween.
 */
#include "ui/dialogs/info_bar.h"

#include "core/kelm_utils.h"
#include "platform/widgets/label.h"

namespace kelm {

KELM_COMPONENT(InfoBarUI)

void InfoBarUI::Init() {
    if (m_isInit) return;
    m_isInit = true;
    m_baseUI->SetActive(false);
}

void InfoBarUI::OnDestroy() {
    m_tweener.Kill();
    UnsetInstance(this);
}

void InfoBarUI::OnUpdate(float value) {
    m_baseUI->SetAlpha(value);
}

void InfoBarUI::OnComplete() {
    m_baseUI->SetActive(false);
}

void InfoBarUI::OpenInColor(const TextArgument& message, const Color& color) {
    const Ref<InfoBarUI>& bar = RegisteredInstance();
    if (!bar) return;
    bar->DoOpen(message);
    bar->DoSetLabelColor(color);
}

void InfoBarUI::DoSetLabelColor(const Color& color) {
    m_labelUI->SetColor(color);
}

void InfoBarUI::Open(const TextArgument& message) {
    OpenInColor(message, Color::White());
}

void InfoBarUI::OpenDebug(const TextArgument& message) {
    if (!KelmUtils::IsDebugMenuInvisible()) OpenInColor(message, Color::FromRgb(0xffeb04));
}

void InfoBarUI::Close() {
    if (const Ref<InfoBarUI>& bar = RegisteredInstance()) bar->DoClose();
}

void InfoBarUI::DoOpen(const TextArgument& message) {
    // An opening may come before OnCreate; running Init now makes the later call return early
    // instead of hiding the notice.
    Init();
    m_baseUI->SetActive(true);
    m_labelUI->SetText(message.text);
    // Left running, the earlier tween would go on setting the alpha and hide the new notice at its
    // own end.
    m_tweener.Kill();
    m_tweener = Tweens::To(Weak(this, &InfoBarUI::OnUpdate), 0, 1, m_duration)
                    .SetEase(m_curve)
                    .SetUnscaled()
                    .OnComplete(Weak(this, &InfoBarUI::OnComplete));
}

} // namespace kelm
