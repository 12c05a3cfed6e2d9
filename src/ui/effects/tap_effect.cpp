/*
 * Shows a burst where a press begins and a trail that follows it. Each update first waits out the
 * frame count, then either parks the trail or moves it, fires the burst and marks the press.
 * Switching goes through the registered instance and starts the wait again.
 */
#include "ui/effects/tap_effect.h"

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/widgets/canvas.h"

namespace kelm {
namespace {

/// The tap that has switched the effect on is not to show it.
constexpr int FRAMES_BEFORE_FOLLOWING = 10;
/// Where the trail waits while no finger is down: far above the screen, in design units.
constexpr float PARKED_Y = 9999999;

} // namespace

KELM_COMPONENT(CommonTapEffect)

void CommonTapEffect::OnCreate() {
    // Both lists are gathered once, so a system added under either parent later is not played,
    // stopped or cleared with the rest.
    m_oneShotParticleList = m_oneShopParticleParent->GetComponentsInChildren<ParticleSystem>();
    m_loopParticleList = m_loopParticleParent->GetComponentsInChildren<ParticleSystem>();
    DeactiveLoopParticle();
}

void CommonTapEffect::ChangeActive(bool isActive, const Action<>& onCompleted) {
    if (const Ref<CommonTapEffect>& effect = RegisteredInstance()) {
        for (const auto& system : effect->m_oneShotParticleList) system->Stop(false);
        for (const auto& system : effect->m_loopParticleList)
            isActive ? system->Play(false) : system->Stop(false);
        effect->m_isPlaying = isActive;
        effect->m_frameCount = 0;
        effect->Clear();
    }
    onCompleted();
}

void CommonTapEffect::OnUpdate() {
    if (!m_isPlaying) return;
    // Ten updates only count; the eleventh is the first to look at the touches.
    if (m_frameCount < FRAMES_BEFORE_FOLLOWING) {
        ++m_frameCount;
        return;
    }
    const auto touch = std::ranges::find_if(Input::Touches(), &Touch::IsDown);
    // A press ends only when no finger is down. If the followed finger lifts while another stays,
    // the trail jumps to the other one without a new burst.
    if (touch == Input::Touches().end()) return DeactiveLoopParticle();
    SetPosition(m_loopParticleParent, touch->position);
    PlayOneShot(touch->position);
    // Set after `PlayOneShot`, which does nothing once this is true.
    m_isPrevPressing = true;
}

void CommonTapEffect::SetPosition(const Ref<SceneObject>& target, Vec2 screen) {
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
    const Ref<Camera> camera = canvas ? canvas->GetCamera() : nullptr;
    if (!camera) return;
    target->SetLocalPosition(camera->ScreenToTransformPoint(Vec3(screen, 0), *this));
}

void CommonTapEffect::PlayOneShot(Vec2 screen) {
    if (m_isPrevPressing) return;
    SetPosition(m_oneShopParticleParent, screen);
    for (const auto& system : m_oneShotParticleList) system->Play(false);
}

void CommonTapEffect::Clear() {
    for (const auto& system : m_oneShotParticleList) system->Clear(false);
    for (const auto& system : m_loopParticleList) system->Clear(false);
}

void CommonTapEffect::DeactiveLoopParticle() {
    m_isPrevPressing = false;
    // The parent is moved, not deactivated, so this leaves its systems playing, ready for the next
    // touch. Its z is kept, so its depth does not change.
    m_loopParticleParent->SetLocalPosition(0, PARKED_Y, m_loopParticleParent->GetLocalPositionZ());
}

} // namespace kelm
