/*
 * Checks the room in the card box and either lets the caller go on or opens a popup with the room
 * left, the number needed and two ways out.
 */
#include "ui/popups/card_box_full.h"

#include "platform/widgets/label.h"
#include "ui/popups/popup.h"
#include "ui/shared_instance.h"
#include "userdata/managers/mng_card_data.h"

namespace kelm {

class CardBoxFullPopup : public Popup, public SharedInstance<CardBoxFullPopup> {
public:
    void Open(u32 cardCount, Action<> onTransfer, Action<> onExtend) {
        // A negative free space is shown as 0.
        m_roomLabelUI->SetText(std::max(MngCardData::FreeSpace(), 0));
        m_needLabelUI->SetText(cardCount);
        m_transferButtonUI->mReleased = m_uiDialog->Closer(std::move(onTransfer));
        m_extendButtonUI->mReleased = m_uiDialog->Closer(std::move(onExtend));
        Show();
    }

private:
    Ref<Label> m_roomLabelUI, m_needLabelUI;
    Ref<UIButtonEvent> m_transferButtonUI, m_extendButtonUI;
    KELM_MORE_FIELDS(Popup, m_roomLabelUI, m_needLabelUI, m_transferButtonUI, m_extendButtonUI)
};
KELM_COMPONENT(CardBoxFullPopup)

void CardBoxFullUI::OpenIfFull(u32 cardCount, Action<> onFits, Action<> onTransfer, Action<> onExtend) {
    // Both sides are widened because one is signed and the other is not: a free space of -2 turned
    // into a `u32` would be 4294967294 and pass for plenty of room.
    if (i64{MngCardData::FreeSpace()} >= i64{cardCount}) return onFits();
    CardBoxFullPopup::Instance()->Open(cardCount, std::move(onTransfer), std::move(onExtend));
}

} // namespace kelm
