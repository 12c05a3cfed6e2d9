#include "live_kit/hud/object_tracker.h"

namespace kelm {

KELM_COMPONENT(ObjectTracker)

void ObjectTracker::OnLateUpdate() {
    if (!m_isEnable) return;
    if (m_positionTargetUI) m_baseUI->SetPosition(m_positionTargetUI->Position());
    if (m_scaleTargetUI) m_baseUI->SetLocalScale(m_scaleTargetUI->LocalScale());
    if (m_alphaTargetUI) m_baseUI->SetAlpha(m_alphaTargetUI->Alpha());
}

} // namespace kelm
