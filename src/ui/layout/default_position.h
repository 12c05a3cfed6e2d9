#pragma once

#include "core/scene/cachable_behaviour.h"

namespace kelm {

/// Remembers where its object rests: where it stood when first created or asked. The rest position of an
/// anchored widget goes along with the anchor.
class UIDefaultPosition : public CachableBehaviour {
public:
    Vec2 Pos() { return Rest(); }
    float PosX() { return Rest().x; }
    float PosY() { return Rest().y; }
    float PosZ() { return Rest().z; }

protected:
    void OnCreate() override { Rest(); }

private:
    Vec3 Rest();

    optional<Vec3> m_fromAnchor;
};

/// Of the `UIDefaultPosition` on the node's object, which is added if it is missing.
inline float GetDefaultPosX(const Ref<SceneNode>& node) {
    return node->SafeGetComponent<UIDefaultPosition>()->PosX();
}
inline float GetDefaultPosY(const Ref<SceneNode>& node) {
    return node->SafeGetComponent<UIDefaultPosition>()->PosY();
}
inline float GetDefaultPosZ(const Ref<SceneNode>& node) {
    return node->SafeGetComponent<UIDefaultPosition>()->PosZ();
}

} // namespace kelm
