#pragma once

#include "base/action.h"
#include "base/list.h"
#include "core/enums/scene_groups.h"
#include "core/enums/scene_type.h"

namespace kelm {

/// The names of the scenes, and where the content finds them.
namespace SceneName {

/// The scene's name, which its root object bears too; empty for a value that is no scene.
string ToName(SceneType scene);
/// Its name for a scene that ships inside the application. For one in a bundle: the bundle, "/", and its
/// name ("scenes/home/homescene.cask/HomeScene"). Empty for a value that is no scene.
string ToPath(SceneType scene);
/// Of every scene, in the order of the values; built once.
const List<string>& NameList();
const List<string>& PathList();
} // namespace SceneName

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

/// Set when a load starts, and cleared once the callback of a load has run: one flag for all loads, so the
/// first of several loads side by side to complete clears it. Stays set after a failed load, until the next
/// one completes.
bool IsLoading();
/// The scene of the last single load, and the one before it. Until a single load has completed, the current
/// scene is the engine's active one.
const string& CurrentLevelName();
const string& BeforeLevelName();
void SetBeforeLevelName(string name);
/// Replaces every scene but the persistent ones by the scene at `path` (`SceneName::ToPath`). Once it is in,
/// the current scene becomes the one before, the last part of `path` the current one, and then `onLoaded`
/// runs. A failed load opens the download error dialog and never calls back.
void Load(const string& path, Action<> onLoaded = {});
/// Adds the scene at `path` beside the loaded ones; the current and the previous scene stay as they are.
void LoadAdditive(const string& path, Action<> onLoaded = {});
/// Loads the current scene again.
void Reload(Action<> onLoaded = {});

} // namespace LevelLoader
} // namespace kelm
