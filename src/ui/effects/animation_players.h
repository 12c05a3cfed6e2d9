#pragma once

#include "core/scene/cachable_behaviour.h"
#include "platform/animation/animator.h"

namespace kelm {

class UIButtonEvent;

/// Plays the state its animator starts in, once, and reports the end. Its object is active only while it
/// plays.
class AnimationPlayer : public CachableBehaviour {
public:
    /// Remembers the state to play, and puts the object away. Once; also when created.
    virtual void Init();
    /// Calls back at once if the animator has no controller.
    void Play(Action<> onEnded = {});
    void Stop(bool callEvent = false);
    /// Calls back now, and plays on.
    void Finish() { m_onEnded.Take()(); }
    /// Also counts as playing or not.
    void SetActive(bool active);
    bool IsPlaying() const { return m_isPlaying; }
    bool InNotPlaying() const { return !m_isPlaying; }
    bool IsInitialized() const { return m_isInitialized; }
    /// The state that `Play` starts, taken by `Init`.
    i32 StateNameFullPathHash() const { return m_stateNameFullPathHash; }

protected:
    void OnCreate() override { Init(); }
    void OnDestroy() override { m_onEnded = {}; }
    const Ref<Animator>& GetAnimator() const { return m_animator; }

private:
    void OnLateUpdate() override;

    Ref<Animator> m_animator;
    /// Plays on past the end, until `Stop`.
    bool m_isIgnoreAutoStop = false;
    /// Of the state the animator starts in.
    i32 m_stateNameFullPathHash = 0;
    bool m_isInitialized = false;
    bool m_isPlaying = false;
    /// The animator has no controller, so nothing can play.
    bool m_isDestroy = false;
    Action<> m_onEnded;

    KELM_FIELDS(m_animator, m_isIgnoreAutoStop)
};

/// What the events of a clip tell an `AnimeEventHandler`: `<Event value="END"/>`.
KELM_ENUM(AnimationTag, START, END, COMMON_1, COMMON_2);

/// Plays the animator on its object until the clip's END event, and shows its root only meanwhile.
class AnimeEventHandler : public CachableBehaviour, public AnimationEventReceiver {
public:
    Action<> mCompleted;
    Action<> mOnCommon;
    Action<> mOnCommon2;

    /// Whether one plays that holds back the back key.
    static bool IsPlayingAny();

    /// Stops the animator and hides the root. Once; also when created.
    void Init();
    void Play(Action<> onCompleted);
    void Play();
    void PlayIf(bool condition) {
        if (condition) Play();
    }
    /// Ends it now, with its callback. Does nothing while the component is inactive.
    void Stop();
    void Replay();
    bool IsPlaying() const { return m_isPlaying; }

    /// Called by the clips' events.
    void OnTrigger(AnimationTag tag);
    void OnAnimationEvent(const AnimationEvent& event) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Ref<Animator> Animtor() const;
    Ref<SceneObject> Root() const;
    void OnComplete();

    /// The animator on its own object when left out.
    OptionalRef<Animator> m_animtor;
    /// Shown while it plays; the parent object when left out (its own object at the top of a scene).
    OptionalRef<SceneObject> m_root;
    /// This animation does not hold back the device back key.
    bool m_canReleaseBackKey = false;
    bool m_isInit = false;
    bool m_isPlaying = false;
    string m_rootPath;
    /// The handlers that hold back the back key.
    static List<Ref<AnimeEventHandler>> m_list;

    KELM_FIELDS(m_animtor, m_root, m_canReleaseBackKey)
};

inline void PlayIfNotNull(const Ref<AnimeEventHandler>& handler, Action<> onCompleted = {}) {
    if (handler) handler->Play(std::move(onCompleted));
}

/// An animation over a backdrop, a tap on which skips it.
class AnimePlayer : public CachableBehaviour {
public:
    /// Hides the backdrop. Once; also when created.
    void Init();
    /// Shows the backdrop ahead of playing.
    void Ready();
    void Play(Action<> onCompleted = {});
    void SetOnCommon(Action<> onCommon) { m_animation->mOnCommon = std::move(onCommon); }

protected:
    void OnCreate() override { Init(); }

private:
    Ref<UIButtonEvent> m_fadeUI;
    Ref<AnimeEventHandler> m_animation;
    bool m_isInit = false;

    KELM_FIELDS(m_fadeUI, m_animation)
};

} // namespace kelm
