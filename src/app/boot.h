#pragma once

#include "base/action.h"
#include "base/event.h"

// The scenes that stay loaded for the whole run. Those that exist already are not loaded again.
namespace kelm {

/// The five that ship inside the application: loader, local system, both dialog scenes and sound. A scene
/// that is there already is not loaded again.
class LoadLocalCommonSceneTask {
public:
    void Play(Action<> onCompleted) const;
    /// One flag for calls that overlap.
    static bool IsPlaying();
    static void Clear();
};

/// The two that come in bundles: the shared popups and the 3D menu background.
class LoadCommonSceneTask {
public:
    void Play(Action<> onCompleted) const;
    static bool IsPlaying();
    static void Clear();
};

/// What the title does for a scene that is started directly. It runs once for the process; callers who come
/// while it runs join it and are answered in call order, and once it has completed they are answered at once.
/// When the bundle list cannot be read it opens the download error dialog and never completes. The one
/// instance is `SceneBase::GetBootTask()`, which lives for the process.
class BootTask {
public:
    void Play(Action<> onCompleted);
    /// Once completed, for the rest of the process.
    bool IsCompletedLoad() const { return m_isCompletedLoad; }
    bool IsNotCompletedLoad() const { return !m_isCompletedLoad; }
    static bool IsPlaying() { return m_isPlaying; }
    /// Clears only the running flag: a completed boot stays completed.
    static void Clear() { m_isPlaying = false; }
    /// With the scenes it loaded gone (at the application's end, and at the developers' entry screen, which
    /// clears them): a game or test started again in this process boots again.
    void Forget();

private:
    bool m_isStartedLoad = false;
    bool m_isCompletedLoad = false;
    /// The callers waiting for the running chain, in call order.
    Event<> m_onCompleted;
    static inline bool m_isPlaying = false;
    LoadLocalCommonSceneTask m_loadLocalCommonSceneTask;
    LoadCommonSceneTask m_loadCommonSceneTask;
};

} // namespace kelm
