#include "ui/idols/rig_2d_object.h"

#include "content/bundles/rig_2d_loader.h"
#include "platform/animation/animator.h"
#include "platform/scene/layout.h"
#include "platform/scene/random.h"

namespace kelm {

KELM_COMPONENT(UIRig2DObject)

void UIRig2DObject::Setting(const Ptr<NewRig2DData>& data) {
    if (!data) return;
    m_wait.Kill();
    DestroySceneObjectIfNotNull(m_figure);
    m_figure = data->RigDataAsset->Instantiate(this);
    m_animator = m_figure->GetComponentInChildren<Animator>(true);
    UpdateTimeScale();
    m_animator->SetLoopOverride(true);
}

void UIRig2DObject::UpdateTimeScale() {
    if (m_animator) m_animator->SetUnscaled(true);
}

void UIRig2DObject::Play(string_view animationName, bool isLoop, float delay) {
    if (!m_animator) return;
    UpdateTimeScale();
    if (!m_animator->HasState(animationName)) return;
    // A delayed start must not overtake a motion that was asked for later.
    m_wait.Kill();
    const Action<> start = Weak(this, [this, isLoop, name = string(animationName)] {
        m_animator->SetLoopOverride(isLoop);
        m_animator->Play(name);
    });
    if (delay == 0) return start();
    m_wait = Tweens::Sequence().AppendInterval(Random::Range(0.f, delay)).SetUnscaled().OnComplete(start);
}

} // namespace kelm
