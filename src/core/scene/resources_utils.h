#pragma once

#include "core/scene/frame_wait_utils.h"
#include "platform/assets/assets.h"

namespace kelm {

/// Assets that need no download.
namespace ResourcesUtils {

/// Empty if there is none.
template <class T>
Ptr<T> Load(string_view key) {
    return Assets::Find<T>(key);
}

/// Answers in the next frame.
template <class T>
void LoadAsync(string key, Action<Ptr<T>> onLoaded) {
    FrameWaitUtils::CallWaitForEndOfFrame([key, onLoaded] { onLoaded(Load<T>(key)); });
}

} // namespace ResourcesUtils

namespace DirectoryUtils {

string CurrentDirectory();
/// Creates the folder with its parents. False if it was there already; throws if it cannot be made.
bool SafeCreateDirectory(const string& path);

} // namespace DirectoryUtils

namespace PathUtils {

/// Without spaces and ASCII punctuation; the underscore stays.
string RemoveInvalidVariableStrings(string text);
/// What follows the first "Assets/"; empty if there is none.
string RelativeToAssetsPath(string_view path);
/// What follows the first "Resources/", without the extension.
string RelativeToResourcesPath(string_view path);
/// The extension's text goes wherever it occurs: "a.png/b.png" gives "a/b".
string GetPathWithoutExtension(string_view path);

} // namespace PathUtils
} // namespace kelm
