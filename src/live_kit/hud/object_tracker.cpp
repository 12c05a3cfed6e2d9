/*
 * Copies position, scale and opacity from optional target widgets onto a base widget in each late
 * update while switched on.
 */
#include "live_kit/hud/object_tracker.h"

namespace kelm {

KELM_COMPONENT(ObjectTracker)

Vec3 ObjectTracker::Position() const {
    return (m_positionTargetUI ? *m_positionTargetUI : *m_baseUI).Position();
}

Vec3 ObjectTracker::Scale() const {
    return (m_scaleTargetUI ? *m_scaleTargetUI : *m_baseUI).LocalScale();
}

float ObjectTracker::Alpha() const {
    return (m_alphaTargetUI ? *m_alphaTargetUI : *m_baseUI).Alpha();
}

void ObjectTracker::OnLateUpdate() {
    if (!m_isEnable) return;
    // An unset target yields the base's own value, so writing it back changes nothing.
    m_baseUI->SetPosition(Position());
    m_baseUI->SetLocalScale(Scale());
    m_baseUI->SetAlpha(Alpha());
}

void ObjectTracker::OnDestroy() {
    m_positionTargetUI.Reset();
    m_alphaTargetUI.Reset();
}

} // namespace kelm
