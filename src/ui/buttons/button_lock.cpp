#include "ui/buttons/button_lock.h"

#include "ui/buttons/gray_out.h"

namespace kelm {

KELM_COMPONENT(UIButtonLock)

namespace {

/// Whether a grey that the button has reaches what is drawn on it too, as `SetGrayOut` gives, rather than the
/// button alone, as `SetGrayOutWithoutChildren` does.
bool IsGrayBelow(UIButtonEvent& button) {
    for (const auto& grayOut : button.GetComponentsInChildren<UIGrayOut>(true))
        if (grayOut->GetSceneObject() != button.GetSceneObject() && !grayOut->IsGrayOut()) return false;
    return true;
}

} // namespace

void UIButtonLock::SetLocked(bool isLocked) {
    const Ref<UIButtonEvent> button = GetComponent<UIButtonEvent>();
    if (isLocked && !m_isLocked) {
        m_grayOut = button->IsGrayOut();
        m_withChildren = !m_grayOut || IsGrayBelow(*button);
        kelm::SetGrayOut(button, true);
    } else if (!isLocked && m_isLocked) {
        // The children come back from the lock's grey first, so that a grey of the button alone stays its
        // own.
        kelm::SetGrayOut(button, m_grayOut && m_withChildren);
        if (m_grayOut && !m_withChildren) kelm::SetGrayOutWithoutChildren(button, true);
    }
    m_isLocked = isLocked;
    button->SetColliderEnabled(!isLocked);
}

bool UIButtonLock::KeepGrayOut(bool isGrayOut, bool withChildren) {
    if (!m_isLocked) return false;
    m_grayOut = isGrayOut;
    m_withChildren = withChildren;
    return true;
}

void SetGrayLocked(const Ref<UIButtonEvent>& button, bool isLocked) {
    if (isLocked || button->GetComponent<UIButtonLock>())
        button->SafeGetComponent<UIButtonLock>()->SetLocked(isLocked);
    else
        button->SetColliderEnabled(true);
}

bool IsGrayLocked(const Ref<UIButtonEvent>& button) {
    const Ref<UIButtonLock> lock = button->GetComponent<UIButtonLock>();
    return lock && lock->IsLocked();
}

} // namespace kelm
