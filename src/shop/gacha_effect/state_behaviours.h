#pragma once

#include "content/sound/sound_controller.h"
#include "core/enums/se_type.h"
#include "core/scene/cachable_behaviour.h"
#include "platform/animation/state_behaviour.h"

namespace kelm {

class Animator;

/// Marks the component on an animated object that takes the reports of its states.
class IReceiveHandler {
protected:
    virtual ~IReceiveHandler() = default;
};

/// Hears the states of the draw's staging on behalf of the scene, which binds the four callbacks.
class ResultReceiver : public CachableBehaviour, public IReceiveHandler {
public:
    Action<> mOnExit, mOnEnter, mOnChangeCard, mOnTap;

    /// Drops all four, so that later reports reach nobody.
    void Init() { mOnExit = mOnEnter = mOnChangeCard = mOnTap = {}; }
    void OnEnter() { mOnEnter(); }
    void OnExit() { mOnExit(); }
    void OnTap() { mOnTap(); }
    void OnChange() { mOnChangeCard(); }
};

/// A behaviour of a staging state. It reports to the `ResultReceiver` on the animated object, if there is
/// one.
class GachaStateBase : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override;
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state) override;

protected:
    virtual void DoOnEnter() {}
    /// `time` is the state's normalised time: 0 at its start, 1 after one length of its clip.
    virtual void DoUpdate(float /*time*/) {}
    virtual void DoOnExit() {}

    /// Hands the receiver of the animated object to `recvCallback`; nothing without one.
    void Execute(const Action<ResultReceiver&>& recvCallback);
    /// Plays the effect after `seconds` if the animator is still there and `condition` holds then.
    void PlayDelayIfAlive(SeType type, float seconds, Func<bool()> condition = {},
                          Action<SoundController> onPlay = {});
    /// Whether the primary pointer went down in this frame.
    static bool IsTouchDown();

    Ref<SceneObject> m_gameObject;
    Ref<Animator> m_animator;
};

} // namespace kelm
