/*
 * Shows one deck position: its frame, main and under card, costumes and abilities, with details
 * opening from the icons. `SetDisp` stores the data, runs `Init` to create the costume and ability
 * entries, wires the two card icons and calls `UpdateDisp`, which draws everything from `m_data`.
 * `UpdateDisp` is also handed to the card details as a callback, so it takes no arguments and
 * relies on `m_data` staying in place. `SetDispType` chooses which of the four sections is
 * visible.
 */
#include "ui/cards/card_info_ui.h"

#include "master/texts/enum_string.h"
#include "platform/widgets/sprite.h"
#include "ui/icons/card_icon.h"
#include "ui/icons/costume_icon.h"
#include "ui/icons/skill_icon.h"
#include "ui/popups/card_detail.h"
#include "ui/popups/costume_detail.h"
#include "ui/popups/skill_details.h"
#include "userdata/managers/mng_deck_data.h"

namespace kelm {

KELM_COMPONENT(CardInfoUI)

KELM_COMPONENT(CostumeInfoUI)
KELM_COMPONENT(AbilityInfoUI)

namespace {

void ShowCard(UICardIcon& icon, const Ptr<CardData>& card) {
    icon.SetActive(IsValid(card));
    if (IsValid(card)) icon.SetDispFromDeck(card);
}

/// The icon of a valid entry over the empty frame, and the entry's details on a tap or a long press.
template <class Icon, class Data, class Open>
void ShowSlot(Icon& icon, SceneObject& emptyBase, const Ptr<Data>& entry, Open open) {
    // Exactly one of icon and empty frame is active. An invalid entry returns before the icon is
    // touched further, so the hidden icon keeps its former data and callback until a valid entry
    // replaces them.
    const bool isValid = IsValid(entry);
    icon.SetActive(isValid);
    emptyBase.SetActive(!isValid);
    if (!isValid) return;
    icon.SetDisp(entry);
    // Icon types differ in how they take the callback: some have an assignable member, others a
    // function to call with it. The test is made at compile time for each `Icon`, and only the
    // branch that fits is compiled.
    if constexpr (requires { icon.mReleasedOrHold = open; }) {
        icon.mReleasedOrHold = open;
    } else { // set-only
        icon.mReleasedOrHold(open);
    }
}

/// Costume kinds, and ability slots.
constexpr int SLOT_COUNT = 4;

} // namespace

void CostumeInfoUI::SetDisp(const Ptr<CostumeData>& costume, const PtrList<CostumeData>& list) {
    // The entry and the list are captured by value because the callback runs long after this call
    // has returned.
    ShowSlot(*m_costumeIconUI, *m_emptyBaseUI, costume,
             [costume, list] { CostumeDetailUI::Open(costume, list); });
}

void CostumeInfoUI::SetColliderEnabled(bool enabled) {
    m_costumeIconUI->SetColliderEnabled(enabled);
}

void AbilityInfoUI::SetDisp(const Ptr<AbilityData>& ability, const PtrList<AbilityData>& list) {
    ShowSlot(*m_AbilityIconUI, *m_emptyBaseUI, ability,
             [ability, list] { AbilityDetailUI::Open(ability, list); });
}

void AbilityInfoUI::SetColliderEnabled(bool enabled) {
    m_AbilityIconUI->SetColliderEnabled(enabled);
}

void CardInfoUI::Init() {
    // A second run would instantiate the costume and ability entries again.
    if (std::exchange(m_isInit, true)) return;
    // The order must match the values of `DeckConfirmDispType`, since `SetDispType` compares them
    // with the index: value 2 shows `m_costumeBaseUI` and hides the other three.
    m_baseUIList = {m_mainBaseUI, m_underBaseUI, m_costumeBaseUI, m_abilityBaseUI};
    m_costumeInfoUIList = m_costumeInfoUIContainer.Instantiate<CostumeInfoUI>(SLOT_COUNT);
    m_abilityInfoUIList = m_abilityInfoUIContainer.Instantiate<AbilityInfoUI>(SLOT_COUNT);
}

void CardInfoUI::SetDisp(const Ref<SceneNode>& caller, CardInfoUIData data) {
    m_data = std::move(data);
    // Must come before `UpdateDisp`, which walks the lists made here and does not call `Init`
    // itself.
    Init();
    // Both card icons share one handler, which opens whichever card the icon passes. The main
    // deck's card list is fetched at the tap, not when the handler is set.
    m_mainCardIconUI->mReleasedOrHold = m_underCardIconUI->mReleasedOrHold =
        Weak(this, [this, caller](Ptr<CardData> card) {
            CardDetailUI::OpenFromCardData(card, MngDeckData::MainDeckData()->AllCardList(), caller,
                                           Weak(this, &CardInfoUI::UpdateDisp));
        });
    UpdateDisp();
}

void CardInfoUI::UpdateDisp() {
    m_baseUI->SetSpriteName(ToFrameSpriteName(m_data.m_positionType));
    m_positionBaseUI->SetSpriteName(ToBalloonPositionSpriteName(m_data.m_positionType));
    m_positionIconUI->SetSpriteName(ToOnIconSpriteName(m_data.m_positionType));

    const Ptr<CardData>& card = m_data.m_mainCardData;
    m_mainCardIconUI->SetDispFromDeck(card);
    ShowCard(*m_underCardIconUI, m_data.m_underCardData);
    m_underEmptyUI->SetActive(!IsValid(m_data.m_underCardData));
    // Two lists with different uses: `costumes` is read by position, one for each entry, while
    // `validCostumes` goes to the details that a tap opens. The abilities below are split the same
    // way.
    const PtrList<CostumeData> costumes = card ? card->CostumeList() : PtrList<CostumeData>();
    const PtrList<CostumeData> validCostumes = card ? card->ValidCostumeList() : PtrList<CostumeData>();
    for (int i = 0; i < m_costumeInfoUIList.Count(); ++i)
        m_costumeInfoUIList[i]->SetDisp(ElementAtOrDefault(costumes, i), validCostumes);
    const PtrList<AbilityData> abilities = card ? card->AbilityList() : PtrList<AbilityData>();
    const PtrList<AbilityData> setAbilities = card ? card->AbilityListWithoutNull() : PtrList<AbilityData>();
    for (int i = 0; i < m_abilityInfoUIList.Count(); ++i) {
        // With an `AbilitySlot` of 2, entries 0 and 1 are active and 2 and 3 are hidden; an active
        // one without an ability shows its empty frame.
        m_abilityInfoUIList[i]->SetActive(card && i < card->AbilitySlot());
        m_abilityInfoUIList[i]->SetDisp(ElementAtOrDefault(abilities, i), setAbilities);
    }
}

void CardInfoUI::SetDispType(DeckConfirmDispType type) {
    Init();
    for (int i = 0; i < m_baseUIList.Count(); ++i) m_baseUIList[i]->SetActive(i == static_cast<int>(type));
}

void CardInfoUI::SetColliderEnabled(bool enabled) {
    // The entries must exist by now, or the loops below would have nothing to switch.
    Init();
    m_mainCardIconUI->SetColliderEnabled(enabled);
    m_underCardIconUI->SetColliderEnabled(enabled);
    for (const Ref<CostumeInfoUI>& costume : m_costumeInfoUIList) costume->SetColliderEnabled(enabled);
    for (const Ref<AbilityInfoUI>& ability : m_abilityInfoUIList) ability->SetColliderEnabled(enabled);
}

} // namespace kelm
