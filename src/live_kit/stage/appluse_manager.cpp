/*
 * Keeps one looping sound and lets several categories ask for its volume. Each category has its
 * own slot, and the largest slot is what is heard. A glide is a routine on the context component
 * that calls `SetVolume` every frame, so it obeys the same rule.
 */
#include "live_kit/stage/appluse_manager.h"

#include "content/sound/se_player.h"
#include "platform/audio/sound_source.h"
#include "platform/scene/time.h"

namespace kelm {

float AppluseVolumeTypeTypeExt::GetVolume(AppluseVolumeType type) {
    switch (type) {
    case AppluseVolumeType::VOLUME_5: return 0.05f;
    case AppluseVolumeType::VOLUME_30: return 0.3f;
    case AppluseVolumeType::VOLUME_50: return 0.5f;
    case AppluseVolumeType::VOLUME_75: return 0.75f;
    default: return 1;
    }
}

SeType AppluseManagerExt::GetAppluseType(STAGE_SCALE_TYPE stageScale) {
    switch (stageScale) {
    case STAGE_SCALE_TYPE::MIDDLE: return SeType::LIVE_APPLUSE_02;
    case STAGE_SCALE_TYPE::LARGE: return SeType::LIVE_APPLUSE_04;
    default: return SeType::LIVE_APPLUSE_01;
    }
}

void AppluseManager::Play(STAGE_SCALE_TYPE stageScale, float volume) {
    // This volume enters no category's slot, so the first `SetVolume` replaces it with the largest
    // slot.
    if (!m_seHandle.IsValid())
        m_seHandle = SeTypeExt::Play(AppluseManagerExt::GetAppluseType(stageScale), true, volume);
}

void AppluseManager::Stop() {
    std::exchange(m_seHandle, {}).Stop();
}

void AppluseManager::Cleanup() {
    m_prosess = {};
    m_cotext = nullptr;
    m_seHandle = {};
}

void AppluseManager::SetVolume(float volume, AppluseVolumeCategoryType category) {
    if (!m_seHandle.IsValid()) return;
    m_volumeList.at(static_cast<size_t>(category)) = volume;
    // With `LIVE_STATE` at 0.3 and `APPEAL` at 0.75, 0.75 is heard; lowering `APPEAL` to 0.05
    // gives 0.3, not 0.05.
    m_seHandle.SetVolume(std::ranges::max(m_volumeList));
}

void AppluseManager::ChangeVolume(float volume, AppluseVolumeCategoryType category, float duration,
                                  Action<> onCompleted) {
    if (!m_cotext || !m_seHandle.IsValid()) return onCompleted();
    Routines::Stop(m_prosess);
    m_prosess = m_cotext->StartRoutine(DoChangeVolume(this, volume, category, duration, onCompleted));
}

Routine AppluseManager::DoChangeVolume(Ref<AppluseManager> self, float volume,
                                       AppluseVolumeCategoryType category, float duration,
                                       Action<> onCompleted) {
    const float start = self->Volume();
    // A duration of 0 skips the loop, and with it the division, and goes straight to the target. A
    // sound that stops meanwhile also ends the loop, and the callback still runs.
    for (float elapsed = 0; elapsed < duration && self->m_seHandle.IsValid();) {
        elapsed += Time::DeltaTime();
        const float rate = std::clamp(elapsed / duration, 0.f, 1.f);
        self->SetVolume(start + (volume - start) * rate, category);
        co_await Wait::NextFrame();
        // The routine belongs to the context, which can outlive the manager, so `self` is tested
        // after each wait.
        if (!self) co_return;
    }
    self->SetVolume(volume, category);
    onCompleted();
    if (self) self->m_prosess = {};
}

} // namespace kelm
