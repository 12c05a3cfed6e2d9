#include "ui/dialogs/info_bar.h"

#include "core/kelm_utils.h"
#include "platform/widgets/label.h"
#include "ui/dialogs/dialog.h"
#include "ui/dialogs/info_bar_place.h"

namespace kelm {

KELM_COMPONENT(InfoBarUI)

void InfoBarUI::OnCreate() {
    m_ownSize = m_baseUI->Size();
    if (!m_tweener.IsActive()) m_baseUI->SetActive(false);
}

void InfoBarUI::OnLateUpdate() {
    if (!m_baseUI->IsActiveSelf()) return;
    const Rect place = Place();
    m_baseUI->SetSize(place.Size());
    m_baseUI->SetLocalPosition(Vec3(place.Center() + Vec2(0, ClearOfDialog(place)), 0));
}

Rect InfoBarUI::Place() const {
    // A screen's own bar, as the costume close-up's, keeps to its place.
    const Ref<InfoBarPlace> place = Instance() == Ref(this) ? InfoBarPlace::Newest() : nullptr;
    return place ? place->RectIn(*m_baseUI->GetParent()) : RectAround(Vec2(0), m_ownSize);
}

float InfoBarUI::ClearOfDialog(const Rect& place) const {
    constexpr float GAP = 6;
    const Ref<UIDialogBase> dialog = UIDialogBase::Newest();
    const Ref<Transform> parent = m_baseUI->GetParent();
    const optional<Rect> header = dialog ? dialog->HeaderRect(*parent) : std::nullopt;
    const Rect bar = RectAround(place.Center(), place.Size() + Vec2(2 * GAP));
    if (!header || !Overlap(bar, *header)) return 0;
    const float up = header->Max().y - bar.Min().y;
    const Ref<Widget> screen = GetComponent<Widget>();
    const float top =
        TransformRect(parent->WorldToLocal() * screen->LocalToWorld(), screen->LocalRect()).Max().y;
    return bar.Max().y + up <= top ? up : header->Min().y - bar.Max().y;
}

void InfoBarUI::OpenInColor(const TextArgument& message, const Color& color) {
    const Ref<InfoBarUI> bar = Instance();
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
