/*
 * Shows a battle deck in three views, by cards, by costumes and by abilities, and passes taps and
 * holds on to its public actions. Each view wires its icons once on creation; `SetDisp` then fills
 * them from a deck, and `SetCanRelease` gives icons and frames the same condition. The card view
 * keeps the lists it last showed, so a tap reports the card that its slot holds at that moment.
 */
#include "multiplay/battle_room/battle_deck_info_ui.h"

#include "ui/buttons/button_event.h"
#include "ui/cards/ability_rows.h"
#include "ui/cards/card_rows.h"
#include "ui/cards/costume_rows.h"
#include "ui/icons/card_icon.h"
#include "userdata/cards/card_data.h"
#include "userdata/decks/deck_data.h"

namespace kelm::battle_room {

KELM_COMPONENT(BattleDeckUI)
KELM_COMPONENT(BattleCostumeListUI)
KELM_COMPONENT(BattleAbilityListUI)

namespace {

/// The card of slot `index`, or the empty card.
Ptr<CardData> CardAt(const PtrList<CardData>& cards, size_t index) {
    // A list that is too short, a null entry and an invalid card all end alike, so callers need no
    // test of their own.
    const Ptr<CardData> card = ElementAtOrDefault(cards, index);
    return IsValid(card) ? card : CardData::DUMMY();
}

} // namespace

void BattleDeckUI::OnCreate() {
    // The lists and actions are captured by reference, so a tap sees the cards of the latest
    // `SetDisp` and the action set by then. This holds because they are members; a local list
    // passed here would dangle.
    const auto wire = [this](List<Ref<UICardIconSimple>>& icons, const PtrList<CardData>& cards,
                             Action<POSITION_TYPE, Ptr<CardData>>& released,
                             Action<POSITION_TYPE, Ptr<CardData>>& held) {
        for (size_t i = 0; i < icons.size(); ++i) {
            // The icon's own card is ignored and the slot's entry is looked up, so an empty slot
            // reports the empty card.
            icons[i]->mReleased = Weak(this, [&cards, &released, i](const Ptr<CardData>&) {
                released(PositionTypeExt::FromIndex(static_cast<int>(i)), CardAt(cards, i));
            });
            icons[i]->mHold = Weak(this, [&cards, &held, i](const Ptr<CardData>&) {
                held(PositionTypeExt::FromIndex(static_cast<int>(i)), CardAt(cards, i));
            });
        }
    };
    wire(m_cardIconUIList, m_mainCards, mReleasedMain, mHoldMain);
    wire(m_underCardIconUIList, m_underCards, mReleasedUnder, mHoldUnder);
    // An empty under slot has its icon switched off, so its tap arrives through the frame behind
    // it.
    m_underCardBaseUIList->mReleased +=
        Weak(this, [this](POSITION_TYPE position) { mReleasedUnderBase(position); });
}

void BattleDeckUI::SetActive(bool isActive) {
    // Only the part with the under cards is switched; the main icons stay as they are.
    m_underListBaseUI->SetActive(isActive);
}

void BattleDeckUI::SetCanRelease(const Func<bool()>& canRelease) {
    for (const auto* icons : {&m_cardIconUIList, &m_underCardIconUIList})
        for (const Ref<UICardIconSimple>& icon : *icons) icon->mCanRelease = canRelease;
    m_underCardBaseUIList->mCanRelease = canRelease;
}

void BattleDeckUI::SetDisp(const IDeckData& deck) {
    // The handlers wired in `OnCreate` read these two lists, so they must change together with the
    // icons.
    m_mainCards = deck.CardList();
    m_underCards = deck.UnderCardList();
    // An empty main slot shows the empty card, so that its icon takes the tap that puts a card there, and the
    // picture of a card taken off goes.
    for (size_t i = 0; i < m_cardIconUIList.size(); ++i) m_cardIconUIList[i]->SetDisp(CardAt(m_mainCards, i));
    // A slot without a card shows its frame, and not the picture of the card taken off.
    m_underCardBaseUIList->SetDisp(m_underCards);
    for (size_t i = 0; i < m_underCardIconUIList.size(); ++i) {
        const Ptr<CardData> card = ElementAtOrDefault(m_underCards, i);
        // With three under cards, the icons from index 3 on are switched off and keep their old
        // picture unseen.
        m_underCardIconUIList[i]->SetActive(IsValid(card));
        if (IsValid(card)) m_underCardIconUIList[i]->SetDisp(card);
    }
}

template <class IconTable, class BaseTable>
void BattleLooksListUI<IconTable, BaseTable>::SetCanRelease(const Func<bool()>& canRelease) {
    // Each view names its own pair of tables, so this code serves costumes and abilities alike.
    const auto [icons, bases] = Tables();
    icons->mCanRelease = canRelease;
    bases->mCanRelease = canRelease;
}

template <class IconTable, class BaseTable>
void BattleLooksListUI<IconTable, BaseTable>::SetDisp(const IDeckData& deck) {
    const auto [icons, bases] = Tables();
    icons->SetDisp(deck.CardList());
    bases->SetDisp(deck.CardList());
}
// The template's bodies are defined here, so each form has to be instantiated here or its users
// fail to link. A third view needs its own line.
template class BattleLooksListUI<CostumeItemUITable, CostumeBaseUITable>;
template class BattleLooksListUI<AbilityItemUITable, AbilityBaseUITable>;

void BattleCostumeListUI::OnCreate() {
    // The lambdas look the actions up at the tap, so these may be set after creation.
    m_costumeUITable->mReleased = Weak(this, [this](const auto& costume, int i) { mReleased(costume, i); });
    m_costumeUITable->mHold = Weak(this, [this](const auto& costume, int i) { mHold(costume, i); });
    m_costumeBaseUITable->mReleased =
        Weak(this, [this](COSTUME_TYPE type, const Ptr<CardData>& card) { mReleasedBase(type, card); });
}

void BattleAbilityListUI::OnCreate() {
    m_abilityUITable->mReleased = Weak(this, [this](int i) { mReleased(i); });
    m_abilityUITable->mHold = Weak(this, [this](const auto& ability, int i) { mHold(ability, i); });
    m_abilityBaseUITable->mReleased = Weak(this, [this](const Ptr<CardData>& card) { mReleasedBase(card); });
}

} // namespace kelm::battle_room
