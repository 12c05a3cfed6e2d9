#pragma once

#include "base/action.h"
#include "core/enums/scene_type.h"

namespace kelm {

/// Switching scenes. A failed load opens the download error dialog and never calls back.
/// Nothing here fades back in: the scene that has been loaded does that itself.
namespace SceneTypeExt {

/// Replaces every scene but the persistent ones.
void Load(SceneType scene, Action<> onCompleted = {});
void Load(SceneType scene, bool isFade, Action<> onCompleted = {});
void LoadWithFade(SceneType scene, Action<> onCompleted = {});
void LoadWithFadeIgnoreTimeScale(SceneType scene, Action<> onCompleted = {});

void LoadAdditive(SceneType scene, Action<> onCompleted = {});
void LoadAdditiveWithFade(SceneType scene, Action<> onCompleted = {});
/// Calls back at once when an active object of the scene's name exists.
void LoadAdditiveIfNotExist(SceneType scene, Action<> onCompleted = {});
void Unload(SceneType scene);

/// Where errors end.
void LoadTitle();

} // namespace SceneTypeExt

namespace LevelLoader {

/// Set from the fade-out before a load until its callback has run. Stays set after a failed load, until the
/// next one completes.
bool IsLoading();
/// The scene of the last single load, and the one before it.
const string& CurrentLevelName();
const string& BeforeLevelName();
void SetBeforeLevelName(string name);
/// Loads the current scene again.
void Reload(Action<> onLoaded = {});

} // namespace LevelLoader
} // namespace kelm
