#include "live/pickers/carousel_ui.h"

#include "base/numeric.h"

namespace kelm {

namespace {

/// Where `value` stands between `min` and `max`, unclamped; 0 when they are the same.
float InverseLerp(float min, float max, float value) {
    return min == max ? 0 : (value - min) / (max - min);
}

/// From `start` towards `end` by `amount`, in this order of operations, on which the truncated depth
/// depends.
float Lerp(float start, float end, float amount) {
    return start + (end - start) * amount;
}

} // namespace

void CarouselItemUI::FallOff(float distance) {
    const float along = std::clamp(InverseLerp(m_distanceMin, m_distanceMax, distance), 0.f, 1.f);
    const float amount = m_animationCurve.Evaluate01(along);
    SetLocalScale(Vec2(Lerp(m_scaleMax, m_scaleMin, amount)));
    // One depth for the whole item, so that a nearer item draws wholly over a farther one.
    const int depth = ToInt(Lerp(float(m_depthMax), float(m_depthMix), amount));
    for (const Ref<Widget>& widget : m_baseUI->GetComponentsInChildren<Widget>(true)) widget->SetDepth(depth);
    const float gray = Lerp(m_colorMax, m_colorMin, amount);
    SetColor({gray, gray, gray, 1});
}

void CarouselItemUI::OnUpdate() {
    // Along the row, in design units: measured on the screen, a row sliding out sideways would choose a
    // neighbour, and the picker would hand that neighbour back.
    if (m_row) FallOff(std::abs(m_row->InverseTransformPoint(Position()).x));
}

} // namespace kelm
