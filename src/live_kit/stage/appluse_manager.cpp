#include "live_kit/stage/appluse_manager.h"

#include "content/sound/se_player.h"
#include "platform/audio/sound_source.h"
#include "platform/scene/time.h"

namespace kelm {
namespace {

SeType GetAppluseType(STAGE_SCALE_TYPE stageScale) {
    switch (stageScale) {
    case STAGE_SCALE_TYPE::MIDDLE: return SeType::LIVE_APPLUSE_02;
    case STAGE_SCALE_TYPE::LARGE: return SeType::LIVE_APPLUSE_04;
    default: return SeType::LIVE_APPLUSE_01;
    }
}

} // namespace

void AppluseManager::Play(STAGE_SCALE_TYPE stageScale, float volume) {
    if (!m_sound.IsValid()) m_sound = SeTypeExt::Play(GetAppluseType(stageScale), true, volume);
}

void AppluseManager::Stop() {
    std::exchange(m_sound, {}).Stop();
}

void AppluseManager::SetVolume(float volume, AppluseVolumeCategoryType category) {
    if (!m_sound.IsValid()) return;
    m_volumeList.at(static_cast<size_t>(category)) = volume;
    m_sound.SetVolume(std::ranges::max(m_volumeList));
}

void AppluseManager::ChangeVolume(float volume, AppluseVolumeCategoryType category, float duration,
                                  Action<> onCompleted) {
    if (!m_context || !m_sound.IsValid()) return onCompleted();
    Routines::Stop(m_change);
    m_change = m_context->StartRoutine(DoChangeVolume(this, volume, category, duration, onCompleted));
}

Routine AppluseManager::DoChangeVolume(Ref<AppluseManager> self, float volume,
                                       AppluseVolumeCategoryType category, float duration,
                                       Action<> onCompleted) {
    const float start = self->Volume();
    for (float elapsed = 0; elapsed < duration && self->m_sound.IsValid();) {
        elapsed += Time::DeltaTime();
        self->SetVolume(std::lerp(start, volume, std::min(elapsed / duration, 1.f)), category);
        co_await Wait::NextFrame();
        if (!self) co_return;
    }
    self->SetVolume(volume, category);
    onCompleted();
}

} // namespace kelm
