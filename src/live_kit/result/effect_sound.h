#pragma once

#include "base/action.h"
#include "base/fields.h"
#include "content/sound/jingle_player.h"
#include "content/sound/se_player.h"
#include "platform/scene/scene_object.h"

namespace kelm {

/// A callback that plays an effect, for a step of a tween sequence.
inline Action<> SoundCue(SeType type) {
    return [type] { SeTypeExt::Play(type); };
}

/// The sound of a step of a result's animation, as its layout sets it.
class IEffectSoundController {
public:
    virtual void Play() const = 0;

protected:
    ~IEffectSoundController() = default;
};

/// An effect, some seconds after the step that cues it.
class EffectSeController : public IEffectSoundController {
public:
    void Play() const override { SeTypeExt::PlayDelay(m_seType, m_delay); }

    SeType m_seType = SeType::NONE;
    float m_delay = 0;
    KELM_FIELDS(m_seType, m_delay)
};

/// A jingle, some seconds after the step that cues it; it stays silent once its owner has gone.
class EffectJingleController : public IEffectSoundController {
public:
    void Play() const override {
        if (m_owner) JingleTypeExt::PlayDelay(m_jingleType, m_owner, m_delay);
    }

    OptionalRef<SceneObject> m_owner;
    JingleType m_jingleType = JingleType::NONE;
    float m_delay = 0;
    KELM_FIELDS(m_owner, m_jingleType, m_delay)
};

} // namespace kelm
