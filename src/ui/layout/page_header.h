#pragma once

#include "ui/buttons/button_event.h"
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

/// The back button of a page's header: its preset, and the handling that screens wire to the button.
class UIPageBackButton : public UIApplyBase {
public:
    KELM_NESTED_ENUM(Type, DEFAULT, NONE);

    bool CannotTapSelf() const { return !m_buttonUI->CanTapSelf(); }
    /// Write-only: stored into the button's own `mCanRelease`.
    void mCanRelease(Gate canRelease) { m_buttonUI->mCanRelease = std::move(canRelease); }
    /// Write-only: stored into the button's own `mReleased`.
    void mReleased(Action<> released) { m_buttonUI->mReleased = std::move(released); }
    void SetColliderEnabled(bool enabled) { m_buttonUI->SetColliderEnabled(enabled); }

protected:
    void DoApply() override;

private:
    Type m_type = Type::DEFAULT;
    Ref<UIButtonEvent> m_buttonUI;

    KELM_FIELDS(m_type, m_buttonUI)
};

} // namespace kelm
