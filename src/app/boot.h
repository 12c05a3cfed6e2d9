#pragma once

#include "base/action.h"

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
/// When the bundle list cannot be read it opens the download error dialog and never completes.
namespace BootTask {
void Play(Action<> onCompleted);
/// Once completed, for the rest of the process.
bool IsCompletedLoad();
inline bool IsNotCompletedLoad() {
    return !IsCompletedLoad();
}
bool IsPlaying();
/// Clears only the running flag: a completed boot stays completed.
void Clear();
/// With the scenes it loaded gone (at the application's end, and at the developers' entry screen, which
/// clears them): a game or test started again in this process boots again.
void Forget();
} // namespace BootTask

} // namespace kelm
