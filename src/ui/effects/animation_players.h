#pragma once

#include "core/scene/cachable_behaviour.h"
#include "platform/animation/animator.h"

namespace kelm {

class UIButtonEvent;

/// Plays its animator's first state once and reports the end. Its object is active only while it plays.
class AnimationPlayer : public CachableBehaviour {
public:
    /// Calls back at once if the animator has no controller.
    void Play(Action<> onEnded = {});
    void Stop(bool callEvent = false);
    /// Calls back now, and plays on.
    void Finish() { m_onEnded.Take()(); }
    /// Also counts as playing or not.
    void SetActive(bool active);
    bool IsPlaying() const { return m_isPlaying; }
    bool InNotPlaying() const { return !m_isPlaying; }

protected:
    void OnCreate() override { SetActive(m_isPlaying); }
    const Ref<Animator>& GetAnimator() const { return m_animator; }

private:
    void OnLateUpdate() override;

    Ref<Animator> m_animator;
    /// Plays on past the end, until `Stop`.
    bool m_isIgnoreAutoStop = false;
    bool m_isPlaying = false;
    Action<> m_onEnded;

    KELM_FIELDS(m_animator, m_isIgnoreAutoStop)
};

/// What the events of a clip tell an `AnimeEventHandler`: `<Event value="END"/>`.
KELM_ENUM(AnimationTag, START, END, COMMON_1, COMMON_2);

/// Plays the animator on its object until the clip's END event, and shows its root only meanwhile.
class AnimeEventHandler : public CachableBehaviour, public AnimationEventReceiver {
public:
    Action<> mOnCommon;
    Action<> mOnCommon2;

    /// Whether one plays that holds back the back key.
    static bool IsPlayingAny();

    void Play(Action<> onCompleted = {});
    void PlayIf(bool condition) {
        if (condition) Play();
    }
    /// Ends it now, with its callback. Does nothing while it is hidden.
    void Stop();
    void Replay();
    bool IsPlaying() const { return m_isPlaying; }

    void OnTrigger(AnimationTag tag);
    void OnAnimationEvent(const AnimationEvent& event) override;

protected:
    void OnCreate() override;

private:
    Ref<SceneObject> Root() const;
    void OnComplete();

    /// Its own object when left out.
    OptionalRef<SceneObject> m_root;
    bool m_canReleaseBackKey = false;
    bool m_isPlaying = false;
    Action<> m_onCompleted;

    KELM_FIELDS(m_root, m_canReleaseBackKey)
};

inline void PlayIfNotNull(const Ref<AnimeEventHandler>& handler, Action<> onCompleted = {}) {
    if (handler) handler->Play(std::move(onCompleted));
}

/// An animation over a backdrop, a tap on which skips it.
class AnimePlayer : public CachableBehaviour {
public:
    /// Shows the backdrop ahead of playing.
    void Ready();
    void Play(Action<> onCompleted = {});
    void SetOnCommon(Action<> onCommon) { m_animation->mOnCommon = std::move(onCommon); }

protected:
    void OnCreate() override;

private:
    Ref<UIButtonEvent> m_fadeUI;
    Ref<AnimeEventHandler> m_animation;
    bool m_isReady = false;

    KELM_FIELDS(m_fadeUI, m_animation)
};

} // namespace kelm
