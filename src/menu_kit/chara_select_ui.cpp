/*
 * Rewires the dialog on each opening, giving the back key, backdrop and close button one shared,
 * weakly bound close callback.
 */
#include "menu_kit/chara_select_ui.h"

namespace kelm {

void CharaChoiceUIBase::Open(Action<Ptr<CharaMst>> onSelected) {
    const Action<> close = Weak(this, [this] { Close(); });
    m_uiDialog->SetBackEvent(close);
    m_fadeUI->mReleased = m_closeButtonUI->mReleased = close;
    m_charaButtonUIList->mReleased = std::move(onSelected);
    m_charaButtonUIList->SetDisp(true);
    m_uiDialog->Open();
}

} // namespace kelm
