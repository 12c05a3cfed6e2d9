#pragma once

#include "base/enum.h"
#include "ui/buttons/tab_button_list.h"

namespace kelm {

/// For what a tutorial holds while it points at something else: a locked button takes no touch and keeps
/// the look it has, grey or not.
inline void SetLocked(const Ref<UIButtonEvent>& button, bool isLocked) {
    button->SetColliderEnabled(!isLocked);
}

template <class E>
void SetLockedAll(UITabButtonList<E>& tabs, bool isLocked) {
    for (const E type : EnumValues<E>())
        if (const Ref<UITabButton> tab = tabs.Tab(type)) SetLocked(tab, isLocked);
}

/// For a bar whose buttons show greyed out while they are held (the status bar): a grey-locked button takes
/// no touch and shows greyed out, so that it never looks live while it does nothing. Unlocked, it takes
/// touches again and has the grey that it was last given: while it is locked, the button's own `SetGrayOut`
/// waits here. Enabling its collider, as a tutorial does when it turns to the button, unlocks it too.
class UIButtonLock : public CachableBehaviour {
public:
    bool IsLocked() const { return m_isLocked; }
    void SetLocked(bool isLocked);
    /// From the button's `SetGrayOut`: false when no lock holds it, and the grey is the button's to apply.
    bool KeepGrayOut(bool isGrayOut, bool withChildren);

private:
    bool m_isLocked = false;
    bool m_grayOut = false;
    bool m_withChildren = true;
};

/// Adds the grey lock where it is missing; unlocking a button that was never locked only enables its
/// collider.
void SetGrayLocked(const Ref<UIButtonEvent>& button, bool isLocked);
bool IsGrayLocked(const Ref<UIButtonEvent>& button);

} // namespace kelm
