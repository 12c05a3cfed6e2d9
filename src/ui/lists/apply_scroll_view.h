#pragma once

#include "ui/layout/apply_base.h"

namespace kelm {

class ScrollView;

/// The preset of a list's scroll view: a fling that carries on and springs back, kept within its panel.
class UIApplyScrollView : public UIApplyBase {
protected:
    /// Takes the scroll view on this object.
    void DoFindBase() override;
    /// Nothing without a scroll view.
    void DoApply() override;

private:
    OptionalRef<ScrollView> m_scrollView;

    KELM_FIELDS(m_scrollView)
};

} // namespace kelm
