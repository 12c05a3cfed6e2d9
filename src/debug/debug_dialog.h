#pragma once

#include "base/action.h"
#include "base/types.h"

namespace kelm::DebugOkCancelDialogUI {

/// The question dialog of the developer tools, which leaves the game's own free. The back key cancels.
void Open(const string& title, const string& message, Action<> onOk = {}, Action<> onCancel = {});
/// Without either callback.
void Close();

} // namespace kelm::DebugOkCancelDialogUI
