#pragma once

#include "app/boot.h"
#include "core/scene/cachable_behaviour.h"

namespace kelm::title {

/// Offers the platform's games-service sign-in at the first start of an installation only. The marker is
/// saved before the sign-in, so a sign-in that is refused or fails is not offered again by itself.
class AutoAuthorizationTask : public Object {
public:
    /// Signs in on behalf of `sceneObject`.
    void Play(const Ref<SceneNode>& sceneObject, Action<> onCompleted);

private:
    /// The marker was saved at an earlier start.
    bool m_isAuthenticated = false;
};

/// Prepares all that works without the server, plays the title music and fades in. The title holds one, and
/// its layout gives the scene object.
class InitTask : public Object {
public:
    /// With `isIgnoreLoadLocalCommonScene` the persistent local scenes are taken as loaded.
    void Play(bool isIgnoreLoadLocalCommonScene, Action<> onPlayBgm, Action<> onCompleted);

    static bool IsLoading();
    /// For the return to the title: forgets what was still under way.
    static void Clear();

private:
    /// What the frame wait and the sign-in wait on.
    Ref<SceneObject> m_calledSceneObject;
    LoadLocalCommonSceneTask m_loadLocalCommonSceneTask;
    bool m_isIgnoreLoadLocalCommonScene = false;
    Action<> m_onPlayBgm;
    AutoAuthorizationTask m_autoAuthorizationTask;

    // Set while the first frame, the sound start and the fade-in are under way, until they end or `Clear`.
    static inline bool m_isWaiting = false;
    static inline bool m_isInitialingSound = false;
    static inline bool m_isFadeIn = false;
    KELM_FIELDS(m_calledSceneObject)
};

} // namespace kelm::title
