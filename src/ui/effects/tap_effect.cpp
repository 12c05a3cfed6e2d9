#include "ui/effects/tap_effect.h"

#include "platform/input/input.h"
#include "platform/render/particle_system.h"
#include "platform/widgets/canvas.h"

namespace kelm {
namespace {

/// The tap that has switched the effect on is not to show it.
constexpr int FRAMES_BEFORE_FOLLOWING = 10;

} // namespace

KELM_COMPONENT(CommonTapEffect)

void CommonTapEffect::ChangeActive(bool isActive, const Action<>& onCompleted) {
    if (const Ref<CommonTapEffect> effect = Instance()) {
        effect->m_isPlaying = isActive;
        effect->m_frameCount = 0;
        effect->SetTrailEmitting(false);
        for (const auto& burst : effect->m_oneShotParticleParent->GetComponentsInChildren<ParticleSystem>())
            burst->Stop();
        for (const auto& system : effect->GetComponentsInChildren<ParticleSystem>()) system->Clear();
    }
    onCompleted();
}

void CommonTapEffect::SetTrailEmitting(bool emitting) {
    for (const auto& trail : m_loopParticleParent->GetComponentsInChildren<ParticleSystem>(true))
        trail->SetEmissionEnabled(emitting);
}

void CommonTapEffect::OnUpdate() {
    if (!m_isPlaying) return;
    if (m_frameCount < FRAMES_BEFORE_FOLLOWING) {
        ++m_frameCount;
        return;
    }
    const auto touch = std::ranges::find_if(Input::Touches(), &Touch::IsDown);
    const bool isPressing = touch != Input::Touches().end();
    const bool wasPressing = std::exchange(m_isPrevPressing, isPressing);
    if (isPressing || wasPressing) SetTrailEmitting(isPressing);
    if (!isPressing) return;

    const Vec3 position = Canvas::ScreenToWorld(touch->position);
    m_loopParticleParent->SetPosition(position);
    if (wasPressing) return;
    m_oneShotParticleParent->SetPosition(position);
    for (const auto& burst : m_oneShotParticleParent->GetComponentsInChildren<ParticleSystem>())
        burst->Play(false);
}

} // namespace kelm
