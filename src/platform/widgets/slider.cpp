#include "platform/widgets/slider.h"

#include "platform/widgets/graphic.h"

namespace kelm {
namespace {

constexpr float MIN_BAR_SIZE = 0.1f;

} // namespace

KELM_COMPONENT(ProgressBar)
KELM_COMPONENT(Slider)
KELM_COMPONENT(ScrollBar)

void ProgressBar::SetValue(float value) {
    const float old = m_value;
    SetValueWithoutCallback(value);
    if (m_value != old) OnChanged(float(m_value));
}

void ProgressBar::SetValueWithoutCallback(float value) {
    m_value = value > 0 ? std::min(value, 1.f) : 0;
    if (m_steps > 1)
        m_value = std::round(m_value * static_cast<float>(m_steps - 1)) / static_cast<float>(m_steps - 1);
    Refresh();
}

Vec2 ProgressBar::PointAt(float fraction) const {
    // A named background is the frame the bar runs in; it is a child, so its rect is in this object's space.
    const Rect track = m_background ? m_background->GetLocalRect() : GetComponent<Widget>()->LocalRect();
    const float along = IsReversed() ? 1 - fraction : fraction;
    return track.Min() + track.Size() * (IsVertical() ? Vec2(0.5f, along) : Vec2(along, 0.5f));
}

float ProgressBar::FractionAt(Vec2 point) const {
    const Vec2 length = PointAt(1) - PointAt(0);
    return glm::dot(point - PointAt(0), length) / std::max(glm::dot(length, length), 1.f);
}

void ProgressBar::Refresh() {
    if (const Ref<Graphic> graphic = m_foreground.As<Graphic>()) {
        graphic->SetFill(IsVertical() ? Graphic::Fill::Vertical : Graphic::Fill::Horizontal, IsReversed());
        graphic->SetFillAmount(m_value);
    }
    if (m_thumb) m_thumb->SetLocalPosition(PointAt(m_value));
}

void Slider::OnCreate() {
    SafeGetComponent<Collider>()->SetDragsView(false);
    Refresh();
}

void Slider::OnPress(bool isDown) {
    if (isDown) return OnDrag(Vec2(0));
    OnDragFinished();
}

void ScrollBar::OnCreate() {
    if (GetComponent<Graphic>()) return Slider::OnCreate();
    Refresh();
}

void ScrollBar::Show(float value, float shownFraction, bool isHiddenWhileAllShown) {
    m_barSize = std::clamp(shownFraction, MIN_BAR_SIZE, 1.f);
    // A named background and the foreground beside it are hidden together; the graphic on the object carries
    // its alpha to the foreground, its child; without either, only the foreground is hidden.
    const float alpha = m_barSize < 1 || !isHiddenWhileAllShown ? 1 : 0;
    if (const Ref<Widget> background = Background()) {
        background->SetAlpha(alpha);
        if (const Ref<Widget> foreground = Foreground()) foreground->SetAlpha(alpha);
    } else if (const Ref<Graphic> own = GetComponent<Graphic>()) {
        own->SetAlpha(alpha);
    } else if (const Ref<Widget> foreground = Foreground()) {
        foreground->SetAlpha(alpha);
    }
    SetValueWithoutCallback(value);
}

void ScrollBar::Refresh() {
    const Ref<Widget> bar = Foreground();
    if (!bar) return;
    const float length = glm::distance(PointAt(0), PointAt(m_barSize));
    IsVertical() ? bar->SetHeight(length) : bar->SetWidth(length);
    // The shown part's middle goes to the point, whatever the foreground's pivot.
    bar->SetLocalPosition(PointAt(m_barSize / 2 + Value() * (1 - m_barSize)) - bar->LocalRect().Center());
}

float ScrollBar::ValueAt(float fraction) const {
    return m_barSize < 1 ? (fraction - m_barSize / 2) / (1 - m_barSize) : 0;
}

} // namespace kelm
