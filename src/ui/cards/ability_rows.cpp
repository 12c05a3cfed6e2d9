/*
 * Fills rows of ability icons and of open slot frames, for one card or for a table of cards. Each
 * `SetDisp` leads to a `Fill`, whose callback gets a cell and its index and looks up the data at
 * that index, so a list shorter than the row needs no special case. In the tables each cell is
 * itself a row, filled by its own `SetDisp`. Taps travel the other way: the table wraps the
 * callback of each row and adds the index or the card.
 */
#include "ui/cards/ability_rows.h"

#include "userdata/cards/ability_data.h"
#include "userdata/cards/battle_card_data.h"
#include "userdata/cards/card_list.h"
#include "userdata/decks/deck_data.h"
#include "userdata/decks/save_deck_data.h"

namespace kelm {

KELM_COMPONENT(AbilityIconUIList)
KELM_COMPONENT(AbilityItemUI)
KELM_COMPONENT(AbilityBaseUIList)
KELM_COMPONENT(AbilityBaseUITable)
KELM_COMPONENT(AbilityItemUITable)

void AbilityIconUIList::SetDisp(const PtrList<AbilityData>& abilities, bool isPlay) {
    m_list = abilities;
    // Growth is judged by length, so a swap within a list of the same length pops nothing. With
    // ids 5, 7 before and 5, 9, 7 now, 3 > 2 holds; icon 0 stays still as its id is unchanged, and
    // icon 1 pops because 7 became 9.
    const bool hasGrown = isPlay && m_list.size() > m_prevList.size();
    Fill([&](const Ref<UIAbilityIcon>& icon, int i) {
        const Ptr<AbilityData> ability = ElementAtOrDefault(m_list, i);
        icon->SetActive(static_cast<bool>(ability));
        if (!ability) return;
        icon->PlayOnceScale(hasGrown && GetIdIfNotNull(ElementAtOrDefault(m_prevList, i)) != ability->Id());
        icon->SetDisp(ability);
        // Applied again at each fill, so `SetLevelActive` may be called before or after `SetDisp`.
        icon->SetLevelActive(m_isLevelActive);
        Report(icon, ability);
    });
    // Replaced only after the fill, whose callback compares with the old list. This happens
    // without `isPlay` too, so the next animated call compares with what was last shown.
    m_prevList = m_list;
}

void AbilityIconUIList::SetDisp(const Ptr<CardData>& card, bool isPlay) {
    SetDisp(card ? card->AbilityList() : PtrList<AbilityData>(), isPlay);
}

void AbilityIconUIList::SetDispFromMst(const Ptr<CardData>& card) {
    // `card` is dereferenced here, so it must not be null. A null master entry stays a null
    // ability, which keeps the later ones at their own index.
    SetDisp(Select(card->AbilityMstList(), [&](const Ptr<AbilityMst>& mst) -> Ptr<AbilityData> {
        if (!mst) return nullptr;
        AbilityDataP ability;
        ability.ability_id = mst->AbilityId();
        ability.chara_id = card->CharaId();
        ability.ability_level = 1;
        return New<AbilityData>(ability);
    }));
}

void AbilityIconUIList::SetLevelActive(bool isActive) {
    m_isLevelActive = isActive;
    for (const Ref<UIAbilityIcon>& icon : Cells()) icon->SetLevelActive(isActive);
}

void AbilityItemUI::SetDisp(const Ptr<IGetAbilityData>& data) {
    const PtrList<AbilityData> abilities = GetAbilityListIfNotNull(data);
    Fill([&](const Ref<UIAbilityIcon>& icon, int i) {
        const Ptr<AbilityData> ability = ElementAtOrDefault(abilities, i);
        icon->SetActive(static_cast<bool>(ability));
        if (!ability) return;
        icon->SetDisp(ability);
        Report(icon, ability);
    });
}

void AbilityItemUI::SetLevelActive(bool isActive) {
    // Nothing is stored, unlike in `AbilityIconUIList`, so `SetDisp` does not apply this again.
    for (const Ref<UIAbilityIcon>& icon : Cells()) icon->SetLevelActive(isActive);
}

void AbilityBaseUIList::SetDisp(const Ptr<CardData>& card) {
    SetDisp(card, card ? card->AbilityMstListWithoutNull() : PtrList<AbilityMst>());
}

void AbilityBaseUIList::SetDisp(const Ptr<CardData>& card, const PtrList<AbilityMst>& abilities) {
    m_data = card;
    m_abilityMstList = abilities;
    Fill([&](const Ref<UIButtonEvent>& frame, int i) {
        // A frame shows where the card has a slot but no valid ability at that index. With 3 slots
        // and one valid ability, frame 0 is hidden, 1 and 2 show, and 3 is hidden as past the
        // slots. `m_data` is tested first, so a null card hides every frame without being read.
        frame->SetActive(m_data && i < m_data->AbilitySlot() &&
                         !IsValid(ElementAtOrDefault(m_abilityMstList, i)));
        // `mReleased` is read at the tap, not copied here, so the owner may set it after
        // `SetDisp`, as `SetRow` does.
        frame->mReleased = Weak(this, [this] { mReleased(); });
    });
}

void AbilityBaseUIList::SetSpriteNameAll(string_view name) {
    for (const Ref<UIButtonEvent>& frame : Cells()) frame->SetSpriteName(name);
}

void AbilityItemUITable::SetDisp(const PtrList<CardData>& cards) {
    // Each card becomes its `IGetAbilityData` base, one for one, so index i still stands for card
    // i.
    SetDisp(PtrList<IGetAbilityData>(cards.begin(), cards.end()));
}
void AbilityItemUITable::SetDisp(const MainDeckData& deck) {
    SetDisp(deck.CardList());
}
void AbilityItemUITable::SetDisp(const SaveDeckData& deck) {
    const PtrList<DeckAbilityData>& list = deck.DeckAbilityList();
    SetDisp(PtrList<IGetAbilityData>(list.begin(), list.end()));
}

void AbilityItemUITable::SetDisp(const PtrList<IGetAbilityData>& list) {
    Fill([&](const Ref<AbilityItemUI>& row, int i) {
        row->SetDisp(ElementAtOrDefault(list, i));
        // The row passes the tapped ability, which is dropped here since a tap reports only the
        // index; the two below pass on both.
        row->mReleased = Weak(this, [this, i](const Ptr<AbilityData>&) { mReleased(i); });
        row->mHold = Weak(this, [this, i](const Ptr<AbilityData>& ability) { mHold(ability, i); });
        row->mReleasedOrHold =
            Weak(this, [this, i](const Ptr<AbilityData>& ability) { mReleasedOrHold(ability, i); });
    });
}

void AbilityBaseUITable::SetDisp(const Ptr<IDeckData>& deck) {
    SetDisp(deck->CardList());
}

void AbilityBaseUITable::SetDisp(const PtrList<CardData>& cards) {
    Fill([&](const Ref<AbilityBaseUIList>& row, int i) {
        const Ptr<CardData> card = ElementAtOrDefault(cards, i);
        SetRow(row, card, card ? card->AbilityMstListWithoutNull() : PtrList<AbilityMst>());
    });
}

void AbilityBaseUITable::SetDisp(const PtrList<CoopAbilityData>& members) {
    Fill([&](const Ref<AbilityBaseUIList>& row, int i) {
        const Ptr<CoopAbilityData> member = ElementAtOrDefault(members, i);
        // The abilities come from the member rather than from the card, which is why `SetRow`
        // takes them separately.
        SetRow(row, member ? member->CardData() : nullptr,
               member ? member->MstList() : PtrList<AbilityMst>());
    });
}

void AbilityBaseUITable::SetRow(const Ref<AbilityBaseUIList>& row, const Ptr<CardData>& card,
                                const PtrList<AbilityMst>& abilities) {
    row->SetDisp(card, abilities);
    // `card` is held by value, so a tap reports the card this row was last filled with.
    row->mReleased = Weak(this, [this, card] { mReleased(card); });
}

} // namespace kelm
