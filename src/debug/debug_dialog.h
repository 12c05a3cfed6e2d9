#pragma once

#include "base/action.h"
#include "base/ref.h"
#include "base/types.h"

namespace kelm {
class DebugOkCancelDialog;
class SceneNode;
} // namespace kelm

namespace kelm::DebugOkCancelDialogUI {

/// Makes `instance` the dialog that `Open` and `Close` use, in place of any earlier one.
void SetInstance(const Ref<DebugOkCancelDialog>& instance);
/// The same with the dialog under `root`, if there is one there.
void SetInstanceIn(const Ref<SceneNode>& root);

/// The question dialog of the developer tools, which leaves the game's own free. The back key cancels.
void Open(const string& title, const string& message, Action<> onOk = {}, Action<> onCancel = {});
/// Without either callback.
void Close();

} // namespace kelm::DebugOkCancelDialogUI
