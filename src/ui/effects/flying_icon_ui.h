#pragma once

#include "core/scene/cachable_behaviour.h"
#include "platform/tween/curve.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween.h"

namespace kelm {

class ParticleSystem;
class Sprite;

/// An icon that hops out of a point and flies to its counter. The icons come from a pool: a free one is
/// parked out of sight rather than hidden.
class FlyingIconUI : public CachableBehaviour {
public:
    /// At the local position `start`, in the design units of the icons' layer.
    void Active(Vec2 start);
    /// Parked at (0, 9999).
    void Deactive();
    void SetAlpha(float alpha);
    void SetDisp(string_view spriteName);
    bool IsActive() const { return m_isActive; }
    bool IsNotActive() const { return !m_isActive; }

private:
    Ref<Sprite> m_iconUI;
    /// Sparkles while the icon is out, in flight or waiting to set off.
    Ref<ParticleSystem> m_particleSystem;
    KELM_FIELDS(m_iconUI, m_particleSystem)

    bool m_isActive = false;
};

namespace FlyingIcons {

/// Adds `count` parked copies of the hidden `original`, beside it.
template <class Icon>
void Create(List<Ref<Icon>>& pool, const Ref<Icon>& original, int count) {
    for (int i = 0; i < count; ++i) {
        const Ref<Icon> icon = Instantiate(original, original->GetParent());
        icon->SetActive(true);
        icon->Deactive();
        pool.push_back(icon);
    }
}

/// The parked icons, in pool order.
template <class Icon>
List<Ref<Icon>> Free(const List<Ref<Icon>>& pool) {
    List<Ref<Icon>> free;
    for (const Ref<Icon>& icon : pool)
        if (icon->IsNotActive()) free.push_back(icon);
    return free;
}

/// The hop from `from`: `distance` sideways, while `curve` (0 to 1 over the hop) lifts it by up to `height`.
Tween Hop(const Ref<FlyingIconUI>& icon, Vec2 from, float distance, const Curve& curve, float height,
          float seconds, Ease ease);
/// The flight to `end`, in the icons' layer. Each step draws the curve again from wherever the icon is, both
/// control points `correct` off it, so that it gathers speed towards the counter.
Tween Home(const Ref<FlyingIconUI>& icon, Vec2 end, Vec2 correct, float seconds, Ease ease);

} // namespace FlyingIcons

} // namespace kelm
