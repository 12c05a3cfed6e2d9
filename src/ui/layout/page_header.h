#pragma once

#include "ui/layout/apply_base.h"

namespace kelm {

class Sprite;

/// The preset of a subtitle bar: its plate and the text sprite on it, centred or from the left.
class UISubtitle : public UIApplyBase {
public:
    KELM_NESTED_ENUM(Pivot, LEFT, CENTER);

protected:
    void DoApply() override;

private:
    Pivot m_pivot = Pivot::LEFT;

    KELM_FIELDS(m_pivot)
};

/// The preset of a page's title: where the header stands and where its title sprites begin.
class UIPageTitle : public UIApplyBase {
protected:
    void DoApply() override;

private:
    /// The sprite that holds the title text.
    OptionalRef<Sprite> m_textUI;

    KELM_FIELDS(m_textUI)
};

} // namespace kelm
