#pragma once

#include "ui/layout/apply_base.h"

namespace kelm {

/// The preset of a tab bar: its grid lays the tabs out in one row from the left, 166 units apart, and places
/// them at once. The bar must have a grid.
class UITabButtonBase : public UIApplyBase {
protected:
    void DoApply() override;
};

} // namespace kelm
