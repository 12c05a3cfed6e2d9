#include "multiplay/coop_room/coop_deck_info_ui.h"

#include "multiplay/room_kit/card_look_edit.h"
#include "ui/buttons/button_event.h"

namespace kelm::coop_room {

namespace {

constexpr COSTUME_TYPE SLOT_TYPES[] = {COSTUME_TYPE::BODY, COSTUME_TYPE::HEAD, COSTUME_TYPE::FACE,
                                       COSTUME_TYPE::BACK};

/// A slot of the player's own card may be tapped; another member's reacts to nothing.
void SetSlotDisp(UIButtonEvent& button, string_view caption, bool isEnableSettings) {
    button.SetText(caption);
    button.SetColliderEnabled(isEnableSettings);
}

/// The main card of the member, or the empty card without one.
const CardData& MainCardOf(const Ptr<CoopRoomUserData>& data) {
    const Ptr<CardData> card = data ? data->MainCard() : nullptr;
    return card ? *card : *CardData::DUMMY();
}

} // namespace

void ICoopDeckInfoUI::SetActive(bool isActive) {
    GetSceneObject()->SetActive(isActive);
}

void CoopCostumeListUI::OnCreate() {
    for (size_t i = 0; i < m_slotButtonUIList.size() && i < std::size(SLOT_TYPES); ++i)
        m_slotButtonUIList[i]->mReleased = Weak(this, [this, type = SLOT_TYPES[i]] { mReleasedBase(type); });
}

void CoopCostumeListUI::SetDisp(const Ptr<CoopRoomUserData>& data, bool isEnableSettings) {
    const CardData& card = MainCardOf(data);
    for (size_t i = 0; i < m_slotButtonUIList.size() && i < std::size(SLOT_TYPES); ++i)
        SetSlotDisp(*m_slotButtonUIList[i], room_kit::CostumeCaption(card, SLOT_TYPES[i], m_noneText),
                    isEnableSettings);
}

void CoopCostumeListUI::SetColliderEnabledAll(bool isEnable) {
    for (const Ref<UIButtonEvent>& button : m_slotButtonUIList) button->SetColliderEnabled(isEnable);
}

void CoopAbilityListUI::OnCreate() {
    m_slotButtonUI->mReleased = Weak(this, [this] { mReleasedBase(); });
}

void CoopAbilityListUI::SetDisp(const Ptr<CoopRoomUserData>& data, bool isEnableSettings) {
    SetSlotDisp(*m_slotButtonUI, room_kit::AbilityCaption(MainCardOf(data), m_noneText), isEnableSettings);
}

void CoopAbilityListUI::SetColliderEnabledAll(bool isEnable) {
    m_slotButtonUI->SetColliderEnabled(isEnable);
}

KELM_COMPONENT(CoopCostumeListUI)
KELM_COMPONENT(CoopAbilityListUI)

} // namespace kelm::coop_room
