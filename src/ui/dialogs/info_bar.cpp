#include "ui/dialogs/info_bar.h"

#include "core/kelm_utils.h"
#include "platform/widgets/label.h"

namespace kelm {

KELM_COMPONENT(InfoBarUI)

void InfoBarUI::OnCreate() {
    if (!m_tweener.IsActive()) m_baseUI->SetActive(false);
}

void InfoBarUI::OpenInColor(const TextArgument& message, const Color& color) {
    const Ref<InfoBarUI> bar = Instance();
    if (!bar) return;
    bar->DoOpen(message);
    bar->m_labelUI->SetColor(color);
}

void InfoBarUI::Open(const TextArgument& message) {
    OpenInColor(message, Color::White());
}

void InfoBarUI::OpenDebug(const TextArgument& message) {
    if (!KelmUtils::IsDebugMenuInvisible()) OpenInColor(message, Color::FromRgb(0xffeb04));
}

void InfoBarUI::Close() {
    if (const Ref<InfoBarUI> bar = Instance()) bar->DoClose();
}

void InfoBarUI::DoOpen(const TextArgument& message) {
    m_baseUI->SetActive(true);
    m_labelUI->SetText(message.text);
    m_tweener.Kill();
    m_tweener = Tweens::To(Weak(m_baseUI, &Widget::SetAlpha), 0, 1, m_duration)
                    .SetEase(m_curve)
                    .SetUnscaled()
                    .OnComplete(Weak(this, [this] { m_baseUI->SetActive(false); }));
}

} // namespace kelm
