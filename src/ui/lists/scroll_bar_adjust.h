#pragma once

#include "ui/layout/apply_base.h"

namespace kelm {

class ScrollBar;

/// The preset of a list's scroll bar: where it stands and the size of its two sprites. It is applied while a
/// screen is laid out, and the layout stores what it sets; the game never applies it.
class UIScrollBarAdjust : public UIApplyBase {
public:
    KELM_NESTED_ENUM(Type, NONE, SIMPLE_LIST);

    /// Takes the scroll bar on this object when none is set.
    void Init();

protected:
    void DoApply() override;

private:
    Type m_type = Type::NONE;
    OptionalRef<ScrollBar> m_baseUI;
    bool m_isInit = false;

    KELM_FIELDS(m_type, m_baseUI, m_isInit)
};

} // namespace kelm
