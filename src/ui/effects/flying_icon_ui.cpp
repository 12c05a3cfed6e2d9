/*
 * Shows and parks a pooled icon, and builds the two tweens that move it. Active and Deactive flip
 * the flag by which Free picks icons. Hop works out each position from its fixed start, whereas
 * Home goes on from wherever the icon is.
 */
#include "ui/effects/flying_icon_ui.h"

#include "core/scene/mathf_utils.h"
#include "platform/render/particle_system.h"
#include "platform/widgets/sprite.h"

namespace kelm {

void FlyingIconUI::Active(Vec2 start) {
    m_isActive = true;
    SetLocalPosition({start.x, start.y, 0});
    m_particleSystem->Play();
}

void FlyingIconUI::Deactive() {
    m_isActive = false;
    m_particleSystem->Stop();
    SetLocalPosition({0, 9999, 0});
}

void FlyingIconUI::SetAlpha(float alpha) {
    m_iconUI->SetAlpha(alpha);
}

void FlyingIconUI::SetDisp(string_view spriteName) {
    m_iconUI->SetSpriteNameAndSnap(spriteName);
}

namespace FlyingIcons {

Tween Hop(const Ref<FlyingIconUI>& icon, Vec2 from, float distance, const Curve& curve, float height,
          float seconds, Ease ease) {
    return TweenUtils::To(
               icon,
               [icon, from, distance, curve, height](float t) {
                   // With distance 100, height 40 and a curve value of 1 at t = 0.5, the icon is
                   // 50 across and 40 up.
                   icon->SetLocalPosition({from.x + distance * t, from.y + curve.Evaluate(t) * height, 0});
               },
               0, 1, seconds)
        .SetEase(ease);
}

Tween Home(const Ref<FlyingIconUI>& icon, Vec2 end, Vec2 correct, float seconds, Ease ease) {
    return TweenUtils::To(
               icon,
               [icon, end, correct](float t) {
                   const Vec2 p(icon->LocalPosition());
                   // At t = 1 the curve gives end whatever p is, so the icon lands on it.
                   const Vec2 at = MathfUtils::BezierCurve(p, p + correct, p + correct, end, t);
                   icon->SetLocalPosition({at.x, at.y, 0});
               },
               0, 1, seconds)
        .SetEase(ease);
}

} // namespace FlyingIcons

} // namespace kelm
