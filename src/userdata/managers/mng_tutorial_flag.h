#pragma once

#include "base/action.h"
#include "core/enums/tutorial_flag.h"

/// The tutorial steps and one-time explanations that the player has been through.
namespace kelm::MngTutorialFlag {

const kelm::List<TUTORIAL_FLAG>& List();
bool IsEnded(TUTORIAL_FLAG flag);
inline bool IsNotEnded(TUTORIAL_FLAG flag) {
    return !IsEnded(flag);
}

/// Each calls back at once if there is nothing to tell the server.
void SendTutorialSetFlag(TUTORIAL_FLAG flag, Action<> onSuccess);
void SendTutorialSelectFavoriteChara(u32 charaId, Action<> onCompleted);
/// The last step of the start chains. Skipping is the developers' dialog's business now, so this sends
/// nothing.
inline void SendTutorialSkip(Action<> next) {
    next();
}

/// Changes only the client's copy.
void SetTutorialFlag(bool isFinished, TUTORIAL_FLAG flag);
/// Reports the end of the tutorial to install tracking when it was not over before and is now, so that only
/// the first push that brings the end reports it.
void SendTutorialEndToInstallTracking(bool wasNotEnded);
/// Offline, finishes a step that the server would otherwise push.
void ClearTutorialFlagIfOffline(TUTORIAL_FLAG flag);

void Clear();
void RegisterNotify();

} // namespace kelm::MngTutorialFlag
