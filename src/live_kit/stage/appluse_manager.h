#pragma once

#include "base/enum.h"
#include "content/sound/sound_controller.h"
#include "core/enums/se_type.h"
#include "core/enums/stage_scale_type.h"
#include "platform/scene/component.h"

namespace kelm {

/// Who asks for a volume.
KELM_ENUM(AppluseVolumeCategoryType, NONE, LIVE_STATE, APPEAL, SIZE_OF);
/// The volumes that the live asks for, by name.
KELM_ENUM(AppluseVolumeType, VOLUME_5, VOLUME_30, VOLUME_50, VOLUME_75, VOLUME_100);

namespace AppluseVolumeTypeTypeExt {
/// 0.05 to 1; anything unknown is full.
float GetVolume(AppluseVolumeType type);
} // namespace AppluseVolumeTypeTypeExt

/// The crowd's looping applause, as loud as the loudest category asks.
class AppluseManager : public Object {
public:
    static constexpr float DEFAULT_CHANGE_VOLUME_DURATION = 0.5f;

    /// Changes of volume run on `context`, in game time.
    explicit AppluseManager(const Ref<Component>& context) : m_cotext(context) {}

    /// Does nothing while it plays.
    void Play(STAGE_SCALE_TYPE stageScale, float volume);
    void Stop();
    /// Forgets the context, the change and the sound without stopping anything.
    void Cleanup();
    float Volume() const { return m_seHandle.Volume(); }

    /// Without a sound nothing is kept.
    void SetVolume(float volume, AppluseVolumeCategoryType category);
    /// Glides from the volume that is heard. It ends the change before it, of whatever category, without that
    /// one's callback. With no sound or no context it completes at once.
    void ChangeVolume(float volume, AppluseVolumeCategoryType category, float duration, Action<> onCompleted);
    /// Over the usual half second.
    void ChangeVolume(float volume, AppluseVolumeCategoryType category, Action<> onCompleted) {
        ChangeVolume(volume, category, DEFAULT_CHANGE_VOLUME_DURATION, std::move(onCompleted));
    }
    void ChangeVolume(float volume, AppluseVolumeCategoryType category) {
        ChangeVolume(volume, category, {});
    }

private:
    static Routine DoChangeVolume(Ref<AppluseManager> self, float volume, AppluseVolumeCategoryType category,
                                  float duration, Action<> onCompleted);

    Ref<Component> m_cotext;
    RoutineId m_prosess{};      ///< The volume change now running, or none.
    SoundController m_seHandle; ///< The looping applause; invalid when none plays.
    /// By category, `NONE` included.
    std::array<float, static_cast<size_t>(AppluseVolumeCategoryType::SIZE_OF)> m_volumeList{};
};

namespace AppluseManagerExt {

/// The loop for a stage of that size: the large stage takes the fourth, not the third.
SeType GetAppluseType(STAGE_SCALE_TYPE stageScale);

/// By the table of volumes, over the usual half second.
inline void ChangeVolume(AppluseManager& manager, AppluseVolumeType volume,
                         AppluseVolumeCategoryType category) {
    manager.ChangeVolume(AppluseVolumeTypeTypeExt::GetVolume(volume), category);
}
inline void SetVolume(AppluseManager& manager, AppluseVolumeType volume, AppluseVolumeCategoryType category) {
    manager.SetVolume(AppluseVolumeTypeTypeExt::GetVolume(volume), category);
}
inline void StopIfNotNull(const Ptr<AppluseManager>& manager) {
    if (manager) manager->Stop();
}
inline void CleanupIfNotNull(const Ptr<AppluseManager>& manager) {
    if (manager) manager->Cleanup();
}

} // namespace AppluseManagerExt
} // namespace kelm
