/*
 * Shows the seats of a room and the other cards of the member selected. The seat list makes one
 * entry per position, hands each its member, and passes taps and holds upwards with the position
 * added. The under-card list keeps a card icon and an empty frame for the same slot index and
 * shows one of the two. Handlers look up the current data when they fire, so a new `SetDisp` needs
 * no rewiring.
 */
#include "multiplay/coop_room/coop_member_list_ui.h"

#include "core/kelm_utils.h"
#include "master/texts/enum_string.h"
#include "platform/widgets/sprite.h"
#include "ui/buttons/button_event.h"
#include "ui/icons/card_icon.h"
#include "ui/text/label_color.h"
#include "ui/text/label_ext.h"

namespace kelm::coop_room {

void CoopMemberItemUI::OnCreate() {
    m_buttonUI->mReleased = Weak(this, [this] { mReleased(); });
    m_buttonUI->mCanRelease = Weak(this, [this] { return mCanRelease(); });
    // The icon's argument is ignored in favour of the card stored by the last `SetDisp`, which is
    // null for an open seat; nothing is sent then.
    m_cardIconUI->mReleased = Weak(this, [this](const Ptr<CardData>&) {
        if (m_card) mReleasedCard(m_card);
    });
    m_cardIconUI->mHold = Weak(this, [this](const Ptr<CardData>&) {
        if (m_card) mHold(m_card);
    });
}

// Drops the handlers, so that a destroyed entry no longer holds on to what they capture.
void CoopMemberItemUI::OnDestroy() {
    mReleasedCard = {};
    mHold = {};
    mReleased = {};
    mCanRelease = Gate{};
}

// Position icon and balloon are set for open seats too. The name colour of a taken seat is left as
// it was, so `SetMyDisp` has to follow when the player's seat changes.
void CoopMemberItemUI::SetDisp(const Ptr<CoopRoomUserData>& member, POSITION_TYPE position) {
    m_positionType = position;
    SetActiveDisp(bool(member));
    m_positionIconUI->SetSpriteName(ToOnIconSpriteName(position));
    m_balloonUI->SetSpriteName(ToBalloonPositionSpriteName(position));
    if (!member) return SetEmptyDisp();
    m_card = member->MainCard();
    m_nameLabelUI->SetText(member->Name());
    m_totalParamLabelUI->SetText(fmt::to_string(member->TotalParam()));
    m_cardIconUI->SetDisp(m_card);
    // Needed even for a taken seat: `SetActiveDisp(true)` leaves the ready mark alone, and the
    // previous state would stay.
    SetReady(member->IsReady());
}

void CoopMemberItemUI::SetEmptyDisp() {
    m_card = nullptr;
    m_nameLabelUI->SetText(SYSTEM_TEXT_ID::MULTI_PLAY_EMPTY_MEMBER);
    SetColorType(m_nameLabelUI, m_defNameColorType);
    SetActiveDisp(false);
}

void CoopMemberItemUI::SetActiveDisp(bool isActive) {
    m_totalUI->SetActive(isActive);
    m_cardIconUI->SetActive(isActive);
    m_buttonUI->SetColliderEnabled(isActive);
    if (!isActive) SetReady(false);
}

void CoopMemberItemUI::SetReady(bool isReady) {
    SetActiveIfNotNull(m_readyUI, isReady);
}

// Compares with the position stored by `SetDisp`, which must therefore run first. A position that
// no entry has clears the mark from the whole list.
void CoopMemberItemUI::SetSelectable(POSITION_TYPE position) {
    m_selectedUI->SetActive(position == m_positionType);
}

void CoopMemberItemUI::SetMyDisp(POSITION_TYPE position) {
    SetColorType(m_nameLabelUI, position == m_positionType ? m_myNameColorType : m_defNameColorType);
}

void CoopMemberItemUIList::OnCreate() {
    // The copies must exist before the loop searches for them by name.
    m_containerUI.Instantiate(KelmUtils::MAX_COOP_ROOM_USER_NUM);
    for (int i = 1; i <= KelmUtils::MAX_COOP_ROOM_USER_NUM; ++i) {
        // Relies on the seat positions having the values from 1 up. For `i` = 3 the entry is the
        // object named "0003", and its position is the enum value 3.
        const POSITION_TYPE position = static_cast<POSITION_TYPE>(i);
        const Ref<CoopMemberItemUI> item =
            m_parent->FindDeep(fmt::format("{:04}", i), true)->GetComponent<CoopMemberItemUI>();
        m_itemDict[position] = item;
        // The member is looked up in `m_members` at the tap, so it is the one from the latest
        // `SetDisp`.
        item->mReleased =
            Weak(this, [this, position] { mReleased(position, FindAtPositionType(m_members, position)); });
        item->mCanRelease = Weak(this, [this] { return mCanRelease(); });
        item->mReleasedCard =
            Weak(this, [this, position](const Ptr<CardData>& card) { mReleasedCard(position, card); });
        item->mHold = Weak(this, [this](const Ptr<CardData>& card) { mHold(card); });
    }
}

void CoopMemberItemUIList::OnDestroy() {
    mReleased = {};
    mReleasedCard = {};
    mHold = {};
    mCanRelease = Gate();
}

void CoopMemberItemUIList::SetDisp(const PtrList<CoopRoomUserData>& members) {
    m_members = members;
    for (const auto& [position, item] : m_itemDict)
        item->SetDisp(FindAtPositionType(members, position), position);
}

void CoopMemberItemUIList::SetSelectable(POSITION_TYPE position) {
    for (const auto& [_, item] : m_itemDict) item->SetSelectable(position);
}

void CoopMemberItemUIList::SetMyUserDisp(POSITION_TYPE position) {
    for (const auto& [_, item] : m_itemDict) item->SetMyDisp(position);
}

// Called by whichever of `SetDisp` and `SetColliderEnabledAll` comes first. The flag keeps later
// calls from adding more copies.
void CoopUnderMemberListUI::Init() {
    if (m_isInit) return;
    m_isInit = true;
    m_cardContainerUI.Instantiate(m_lineCount);
    m_emptyContainerUI.Instantiate(m_lineCount);
    // Collected after both containers are filled. The loop indexes both lists up to `m_lineCount`,
    // so each parent must hold at least that many, in slot order.
    m_cardIconList = m_cardParent->GetComponentsInChildren<UICardIconSimple>(true);
    m_emptyButtonList = m_emptyParent->GetComponentsInChildren<UIButtonEvent>(true);
    const auto canRelease = Weak(this, [this] { return m_isEnableSettings; });
    for (int i = 0; i < m_lineCount; ++i) {
        m_cardIconList[i]->mCanRelease = canRelease;
        m_emptyButtonList[i]->mCanRelease = canRelease;
        // The index is checked because the member may have fewer cards than there are slots.
        m_cardIconList[i]->mReleased = Weak(this, [this, i](const Ptr<CardData>&) {
            if (m_cardList.HasIndex(i) && m_cardList[i]) mReleased(m_cardList[i], i);
        });
        m_cardIconList[i]->mHold = Weak(this, [this, i](const Ptr<CardData>&) {
            if (m_cardList.HasIndex(i) && m_cardList[i]) mHold(m_cardList[i]);
        });
        // An empty slot sends the empty card with its index, so one handler serves both kinds of
        // slot.
        m_emptyButtonList[i]->mReleased = Weak(this, [this, i] { mReleased(CardData::DUMMY(), i); });
    }
}

void CoopUnderMemberListUI::OnDestroy() {
    mReleased = {};
    mHold = {};
}

void CoopUnderMemberListUI::SetDisp(const Ptr<CoopRoomUserData>& member, bool isEnableSettings) {
    // No member gives an empty list, which shows the open frame in every slot.
    SetDisp(member ? member->UnderCardList() : PtrList<CardData>{}, isEnableSettings);
}

void CoopUnderMemberListUI::SetDisp(const PtrList<CardData>& cards, bool isEnableSettings) {
    Init();
    m_cardList = cards;
    m_isEnableSettings = isEnableSettings;
    // With nine slots and six cards, indices 0 to 5 look up a card, while 6 to 8 get null and show
    // their frames. Cards beyond `m_lineCount` are not shown.
    for (int i = 0; i < m_lineCount; ++i) {
        const Ptr<CardData> card = m_cardList.HasIndex(i) ? m_cardList[i] : nullptr;
        const bool hasCard = IsValid(card);
        m_cardIconList[i]->SetActive(hasCard);
        m_emptyButtonList[i]->SetActive(!hasCard);
        if (hasCard) m_cardIconList[i]->SetDisp(card, false);
        m_emptyButtonList[i]->SetSpriteName(EmptySlotSpriteName(isEnableSettings));
    }
}

void CoopUnderMemberListUI::SetColliderEnabledAll(bool isEnable) {
    // Without this, a call before the first `SetDisp` would loop over empty lists and have no
    // effect.
    Init();
    for (const Ref<UICardIconSimple>& icon : m_cardIconList) icon->SetColliderEnabled(isEnable);
    for (const Ref<UIButtonEvent>& button : m_emptyButtonList) button->SetColliderEnabled(isEnable);
}

KELM_COMPONENT(CoopMemberItemUI)
KELM_COMPONENT(CoopMemberItemUIList)
KELM_COMPONENT(CoopUnderMemberListUI)

} // namespace kelm::coop_room
