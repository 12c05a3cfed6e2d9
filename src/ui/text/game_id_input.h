#pragma once

#include "ui/layout/apply_base.h"

namespace kelm {

/// The preset of a field that takes a game id: digits only, as many as a game id has.
class UIGameIdInput : public UIApplyBase {
protected:
    void DoApply() override;
};

} // namespace kelm
