#pragma once

#include "base/enum.h"
#include "content/sound/sound_controller.h"
#include "core/enums/stage_scale_type.h"
#include "platform/scene/component.h"

namespace kelm {

/// Who asks for a volume.
KELM_ENUM(AppluseVolumeCategoryType, NONE, LIVE_STATE, APPEAL);

/// The crowd's looping applause, as loud as the loudest category asks.
class AppluseManager : public Object {
public:
    static constexpr float DEFAULT_CHANGE_VOLUME_DURATION = 0.5f;
    static constexpr float VOLUME_5 = 0.05f, VOLUME_75 = 0.75f, VOLUME_100 = 1;

    /// Changes of volume run on `context`, in game time.
    explicit AppluseManager(const Ref<Component>& context) : m_context(context) {}

    /// Does nothing while it plays.
    void Play(STAGE_SCALE_TYPE stageScale, float volume);
    void Stop();
    float Volume() const { return m_sound.Volume(); }

    void SetVolume(float volume, AppluseVolumeCategoryType category);
    /// Glides from the volume that is heard. It ends the change before it, of whatever category, without that
    /// one's callback. With no sound it completes at once.
    void ChangeVolume(float volume, AppluseVolumeCategoryType category,
                      float duration = DEFAULT_CHANGE_VOLUME_DURATION, Action<> onCompleted = {});

private:
    static Routine DoChangeVolume(Ref<AppluseManager> self, float volume, AppluseVolumeCategoryType category,
                                  float duration, Action<> onCompleted);

    Ref<Component> m_context;
    RoutineId m_change{};
    SoundController m_sound;
    std::array<float, 3> m_volumeList{}; ///< By category.
};

} // namespace kelm
