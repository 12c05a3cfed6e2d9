#pragma once

#include "base/event.h"
#include "core/enums/scene_type.h"

/// What content delivery asks of the screens above it. The program's start-up connects these.
namespace kelm::ContentEvents {

/// Open the download error dialog, whose button leads to the title. May be raised several times in a row.
inline Event<> DownloadFailed;
/// Open the common error dialog, whose button leads to the title, with this title and message.
inline Event<string, string> ErrorRaised;
/// Open an OK/cancel dialog with this title and message, and call back on OK.
inline Event<string, string, Action<>> ConfirmationAsked;

/// Uncover or cover the screen, and call back. While they are empty there is no fade.
inline Action<Action<>> FadeIn, FadeOut;

/// Add a scene beside the loaded ones and call back once it is in, or unload one: the frame's scene
/// switching, which raises its loading flag meanwhile and reports a failed load itself.
inline Action<SceneType, Action<>> LoadSceneAdditive;
inline Action<SceneType> UnloadScene;

/// `DownloadFailed` as a failure callback.
inline void OpenDownloadError() {
    DownloadFailed();
}

} // namespace kelm::ContentEvents
