/*
 * Reports a release together with its costume type and shows that type's on or off icon. A release
 * changes no icon by itself; that takes a call to SetDisp.
 */
#include "cards/costume_edit/visible_button.h"

#include "master/texts/enum_string.h"
#include "platform/widgets/sprite.h"
#include "ui/buttons/button_event.h"

namespace kelm::costume_edit {

KELM_COMPONENT(VisibleButtonUI)

void VisibleButtonUI::OnCreate() {
    m_baseButtonUI->mReleased = Weak(this, [this] {
        if (mReleased) mReleased(m_costumeType);
    });
}

void VisibleButtonUI::SetDisp(bool isVisible) {
    m_iconUI->SetSpriteName(isVisible ? ToButtonOnIconSpriteName(m_costumeType)
                                      : ToButtonOffIconSpriteName(m_costumeType));
}

} // namespace kelm::costume_edit
