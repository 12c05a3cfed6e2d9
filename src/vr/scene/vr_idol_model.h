#pragma once

#include "base/action.h"
#include "base/ref.h"
#include "platform/audio/sound_source.h"

namespace kelm {
class IdolModel;
}

namespace kelm::vr {

/// One built idol as the VR scenes use her: placed and turned, her main motion played and timed, her voice
/// coming from her head, and a box round her that stops the gaze.
class VrIdolModel {
public:
    explicit VrIdolModel(Ref<kelm::IdolModel> idolModel);

    const Ref<kelm::IdolModel>& IdolModel() const { return m_idolModel; }
    void SetIdolModel(Ref<kelm::IdolModel> idolModel) { m_idolModel = std::move(idolModel); }
    const Ref<SoundSource>& VoiceObject() const { return m_voiceObject; }
    void SetVoiceObject(Ref<SoundSource> voiceObject) { m_voiceObject = std::move(voiceObject); }

    void SetPosition(const Vec3& position);
    /// Turned about the vertical only; the scenes turn her by 180 to face the viewer.
    void SetRotation(float yRotation);
    void PlayAnimation(float time);
    /// Of the body's clip; 1 without one.
    float GetAnimationLength();
    float GetAnimationElapsed();
    void CreateGazerBlocker();
    void SetQueSheetName(string queSheetName) { m_cueSheetName = std::move(queSheetName); }
    /// `onEnded` comes when the source reports play end, not when it is stopped; the wait is set up even when
    /// the cue could not be started (its sheet is missing), which the answer false tells.
    bool PlayVoice(const string& cueName, int startTime, bool use3d, Action<> onEnded = {});
    void StopVoice(float fadeoutTime, Action<> onEnded = {});
    void RemoveQueSheet();

    SoundStatus VoiceStatus() const;
    bool IsVoicePrev() const { return VoiceStatus() == SoundStatus::Prep; }
    bool IsVoicePlaying() const { return VoiceStatus() == SoundStatus::Playing; }
    bool IsVoiceEnd() const;

private:
    string m_cueSheetName;
    Ref<kelm::IdolModel> m_idolModel;
    Ref<SoundSource> m_voiceObject;
};

} // namespace kelm::vr
