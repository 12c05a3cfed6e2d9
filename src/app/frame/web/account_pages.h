#pragma once

#include "base/action.h"

// The publisher's pages about the player's account.
namespace kelm {

/// The support page, with a form that identifies the device.
namespace ContactTask {
void Play(Action<> onCompleted = {});
}

/// Asks first, then links the account to the publisher's service so that another device can take it over.
namespace BackupRegistrationTask {
void Play(Action<> onCancel = {}, Action<> onCompleted = {});
}

/// Takes over a linked account. Its id is saved only once the server has confirmed it; otherwise a dialog
/// explains and `onCancel` runs.
namespace DataBackupTask2 {
void Play(Action<> onCancel, Action<> onCompleted);
}

/// In the browser.
void OpenRecommendationPage();

} // namespace kelm
