/*
 * Builds a deck's two lists from a set of cards, by strength or at random, and filters the cards
 * that may go into a chosen position. A recommendation sorts the cards, seats them by position,
 * then fills the gaps from wider sets. Both builders settle the main list first, because the under
 * list may only use what it leaves. The candidate filters keep the main idols distinct even when
 * cards swap between the lists.
 */
#include "userdata/decks/deck_edit.h"

#include "core/random_utils.h"
#include "userdata/cards/card_list.h"
#include "userdata/decks/deck_data.h"

namespace kelm {

namespace {

/// The cards whose unique id is none of `taken`'s.
PtrList<CardData> Without(PtrList<CardData> cards, const PtrList<CardData>& taken) {
    // Empty main positions are null and have no id to exclude. `cards` itself must hold no null,
    // since the test below reads each card's id.
    const List<u64> takenIds = SelectUniqId(NotNull(taken));
    RemoveWhere(cards, [&](const Ptr<CardData>& card) { return Contains(takenIds, card->UniqId()); });
    return cards;
}

/// Gives each empty position, in order, the first candidate that is not in the list yet.
void FillEmptyPositions(PtrList<CardData>& positions, const PtrList<CardData>& candidates,
                        bool oneCardPerIdol) {
    // Sees `positions` by reference, so a card placed in one gap already counts in the search for
    // the next.
    const auto isFree = [&](const Ptr<CardData>& card) {
        return !Any(positions, [&](const Ptr<CardData>& placed) {
            return placed && (oneCardPerIdol ? placed->CharaId() == card->CharaId() : placed == card);
        });
    };
    for (Ptr<CardData>& position : positions)
        if (!position) position = Find(candidates, isFree);
}

/// One list of a deck from cards that are ordered strongest first.
PtrList<CardData> Recommend(const PtrList<CardData>& cards, const RecommendEditData& data,
                            bool oneCardPerIdol) {
    const auto ofUnit = FindAll(cards, [&](const Ptr<CardData>& card) {
        return data.IsAllUnit() || card->UnitType() == data.m_unitType;
    });
    PtrList<CardData> positions(MainDeckData::CARD_SLOT_COUNT);
    if (!data.IsIgnorePosition()) {
        // Of the main cards, only each idol's strongest takes part.
        const auto candidates = oneCardPerIdol ? ToList(Distinct(ofUnit, &CardData::CharaId)) : ofUnit;
        for (int index = 0; index < positions.Count(); ++index)
            positions[index] = FindAtPositionBestOrDefault(candidates, data.m_positionPatternType,
                                                           PositionTypeExt::FromIndex(index));
    }
    // The unit is a preference, not a limit. If its cards cover three idols, they take three main
    // positions and the second pass fills the other two from all cards. When positions are
    // ignored, every position is still null here, so this pass simply takes the strongest cards.
    FillEmptyPositions(positions, ofUnit, oneCardPerIdol);
    FillEmptyPositions(positions, cards, oneCardPerIdol);
    return positions;
}

} // namespace

inline namespace CardDataExt {

Ptr<CardData> FindAtPositionBestOrDefault(const PtrList<CardData>& cards, POSITION_PATTERN_TYPE pattern,
                                          POSITION_TYPE position) {
    switch (pattern) {
    case POSITION_PATTERN_TYPE::BEST:
        return Find(cards, [=](const Ptr<CardData>& card) { return card->BestPositionType() == position; });
    case POSITION_PATTERN_TYPE::DEFAULT: return FindAtDefaultPositionType(cards, position);
    default: return nullptr;
    }
}

PtrList<CardData> RecommendEditMainCardList(const PtrList<CardData>& cards, const RecommendEditData& data) {
    return Recommend(OrderByAtParamType(cards, data.m_paramType), data, true);
}

PtrList<CardData> RecommendEditUnderCardList(const PtrList<CardData>& cards,
                                             const PtrList<CardData>& mainCards,
                                             const RecommendEditData& data) {
    // The main cards are removed before the selection, so the second pass over all cards cannot
    // bring one back.
    return Recommend(Without(OrderByAtParamType(cards, data.m_paramType), mainCards), data, false);
}

MainDeckDataP RecommendEdit(const PtrList<CardData>& cards, const RecommendEditData& data) {
    const auto main = RecommendEditMainCardList(cards, data);
    return {"", SelectUniqIdOrDefault(main),
            SelectUniqIdOrDefault(RecommendEditUnderCardList(cards, main, data))};
}

MainDeckDataP RandomEdit(PtrList<CardData> cards, int count) {
    Shuffle(cards, Random::Shared());
    PtrList<CardData> main;
    const auto isNewIdol = [&](const Ptr<CardData>& card) {
        return !Any(main, [&](const Ptr<CardData>& placed) { return placed->CharaId() == card->CharaId(); });
    };
    // Draws until the main cards are full, or until no idol is left who is not among them.
    while (main.Count() < count && Any(cards, isNewIdol)) {
        const int drawn = Random::Range(0, cards.Count());
        // Draws again if the idol is already placed. The loop condition has just established that
        // some card of a new idol remains.
        if (!isNewIdol(cards[drawn])) continue;
        main.push_back(cards[drawn]);
        // Taking the card out of the pool also keeps it from the under list, which is cut from the
        // rest.
        cards.erase(cards.begin() + drawn);
    }
    // Pads with null when idols run out. Seven cards of three idols with a count of 5 give three
    // main cards and two empty positions, then four under cards and one empty position.
    main.resize(count);
    PtrList<CardData> under = ToList(cards | std::views::take(count));
    under.resize(count);
    return {"", SelectUniqIdOrDefault(main), SelectUniqIdOrDefault(under)};
}

} // namespace CardDataExt

PtrList<CardData> MainCandidates(const IDeckData& deck, const Ptr<CardData>& before,
                                 const PtrList<CardData>& cards) {
    List<u32> blocked;
    // The idol of `before` is not blocked, as she leaves the position and another card of hers may
    // replace it.
    for (const Ptr<CardData>& main : deck.CardListWithoutNull())
        if (!before || main->CharaId() != before->CharaId()) blocked.push_back(main->CharaId());
    const u64 beforeId = before ? before->UniqId() : 0;
    return FindAll(cards, [&](const Ptr<CardData>& card) {
        // A card already in the main list only changes places, so it adds no idol. With A1, B1 and
        // C1 in front and A1 as `before`, the cards A2, B1 and D1 pass, while B2 does not.
        return (!Contains(blocked, card->CharaId()) || deck.ContainsMain(card->UniqId())) &&
               card->UniqId() != beforeId;
    });
}

Ptr<CardData> TutorialDeckEditCard(const PtrList<CardData>& sorted) {
    return Find(sorted, [](const Ptr<CardData>& card) { return IsValid(card) && !card->IsAnyDeckMain(); });
}

PtrList<CardData> UnderCandidates(const IDeckData& deck, const Ptr<CardData>& before,
                                  const PtrList<CardData>& cards) {
    const bool isDummy = !before || before->UniqId() == 0;
    const PtrList<CardData> mains = deck.CardListWithoutNull();
    const bool isInMain = !isDummy && Any(mains, [&](const Ptr<CardData>& main) {
        return main->CharaId() == before->CharaId();
    });
    List<u64> excluded;
    // An under swap sends `before` to the main list. For an empty slot that would leave a gap in
    // front, so all main cards are excluded. With A1 and B1 in front and A2 as `before`, taking B1
    // would put A2 beside A1, so only A1 remains. If the idol of `before` is not in front, nothing
    // is excluded.
    for (const Ptr<CardData>& main : mains)
        if (isDummy || (isInMain && main->CharaId() != before->CharaId())) excluded.push_back(main->UniqId());
    const u64 beforeId = isDummy ? 0 : before->UniqId();
    return FindAll(cards, [&](const Ptr<CardData>& card) {
        return !Contains(excluded, card->UniqId()) && card->UniqId() != beforeId;
    });
}

} // namespace kelm
