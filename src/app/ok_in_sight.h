#pragma once

#include "app/fade_manager.h"
#include "ui/dialogs/ok_dialog.h"

namespace kelm {

/// Opens the OK dialog where it can be seen and tapped: in front of the screen fade while that covers the
/// screen, as it does while a scene loads, else the standard one.
inline void OpenOkInSight(const TextArgument& title, const TextArgument& message, Action<> onOk = {}) {
    const auto open = FadeManager::IsActive() ? OkDialogFrontFadeUI::Open : OkDialogUI::Open;
    open(title, message, std::move(onOk));
}

} // namespace kelm
