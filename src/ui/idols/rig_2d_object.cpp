#include "ui/idols/rig_2d_object.h"

#include "content/bundles/rig_2d_loader.h"
#include "core/time_scale_utils.h"
#include "platform/animation/animator.h"
#include "platform/scene/layout.h"
#include "platform/scene/random.h"

namespace kelm {

KELM_COMPONENT(UIRig2DObject)

void UIRig2DObject::Setting(const Ptr<NewRig2DData>& data) {
    if (!data) return;
    DestroySceneObjectIfNotNull(m_figure);
    m_figure = data->m_rigDataAsset->Instantiate(this);
    m_animator = m_figure->GetComponentInChildren<Animator>(true);
    m_animator->SetLoopOverride(true);
}

void UIRig2DObject::UpdateTimeScale() {
    const float timeScale = TimeScaleUtils::Value();
    if (m_animator && timeScale > 0) m_animator->SetSpeed(1 / timeScale);
}

void UIRig2DObject::Play(string_view animationName, bool isLoop, float delay) {
    if (!m_animator) return;
    UpdateTimeScale();
    if (!m_animator->HasState(animationName)) return;
    // A delayed start must not overtake a motion that was asked for later: the first member's result comes
    // while the others are still waiting to take up their lessons.
    const int play = ++m_playCount;
    const Action<> start = Weak(this, [this, play, isLoop, name = string(animationName)] {
        if (play != m_playCount || !m_animator) return;
        m_animator->SetLoopOverride(isLoop);
        m_animator->Play(name);
    });
    if (delay == 0) return start();
    CallWaitForSeconds(Random::Range(0.f, delay) * TimeScaleUtils::Value(), start);
}

} // namespace kelm
