#pragma once

#include "core/scene/cachable_behaviour.h"

namespace kelm {

/// Remembers where its object rests: its local position when first created or asked. Later moves of the
/// object do not change it, but an anchored widget's rest goes along with its anchor when the window is
/// resized, or a menu would slide back to where the corner used to be.
class UIDefaultPosition : public CachableBehaviour {
public:
    Vec2 Pos() { return Rest(); }
    float PosX() { return Rest().x; }
    float PosY() { return Rest().y; }
    float PosZ() { return Rest().z; }
    /// Records the local position the first time only.
    void Init();

protected:
    void OnCreate() override { Init(); }

private:
    Vec3 Rest();
    Vec3 AnchorShift();

    /// Less the anchor's shift at the time.
    Vec3 m_localPosition{0};
    bool m_isInit = false;

    KELM_FIELDS(m_localPosition, m_isInit)
};

/// Of the `UIDefaultPosition` on the node's object, which its layout gives it: without one they throw.
inline float GetDefaultPosX(const Ref<SceneNode>& node) {
    return node->GetComponent<UIDefaultPosition>()->PosX();
}
inline float GetDefaultPosY(const Ref<SceneNode>& node) {
    return node->GetComponent<UIDefaultPosition>()->PosY();
}
inline float GetDefaultPosZ(const Ref<SceneNode>& node) {
    return node->GetComponent<UIDefaultPosition>()->PosZ();
}

} // namespace kelm
