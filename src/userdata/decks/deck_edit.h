#pragma once

#include "core/enums/unit_type.h"
#include "protocol/records/deck_records.h"
#include "userdata/cards/card_data.h"

namespace kelm {

KELM_ENUM(POSITION_PATTERN_TYPE, BEST, DEFAULT, NONE);

/// The choices of the "recommend" dialog; `NONE` means that anything goes.
struct RecommendEditData {
    /// Any unit and parameter.
    explicit RecommendEditData(POSITION_PATTERN_TYPE pattern) : m_positionPatternType(pattern) {}
    RecommendEditData(UNIT_TYPE unitType, PARAM_TYPE paramType, POSITION_PATTERN_TYPE pattern)
        : m_unitType(unitType), m_paramType(paramType), m_positionPatternType(pattern) {}

    UNIT_TYPE m_unitType = UNIT_TYPE::NONE;
    PARAM_TYPE m_paramType = PARAM_TYPE::NONE;
    POSITION_PATTERN_TYPE m_positionPatternType = POSITION_PATTERN_TYPE::DEFAULT;

    bool IsAllUnit() const { return m_unitType == UNIT_TYPE::NONE; }
    bool IsIgnorePosition() const { return m_positionPatternType == POSITION_PATTERN_TYPE::NONE; }
};

inline namespace CardDataExt {

/// For `BEST` the first card whose best position is `position`, for `DEFAULT` the first whose idol stands
/// there by default; null for any other pattern.
Ptr<CardData> FindAtPositionBestOrDefault(const PtrList<CardData>& cards, POSITION_PATTERN_TYPE pattern,
                                          POSITION_TYPE position);
/// The five main cards, strongest first by the data's parameter, one for each idol; null where none is left.
PtrList<CardData> RecommendEditMainCardList(const PtrList<CardData>& cards, const RecommendEditData& data);
/// The five under cards from those that are not `mainCards`; idols may repeat.
PtrList<CardData> RecommendEditUnderCardList(const PtrList<CardData>& cards,
                                             const PtrList<CardData>& mainCards,
                                             const RecommendEditData& data);
/// The strongest deck that suits the choices. Main cards are always of different idols; positions for which
/// no card is left stay empty.
MainDeckDataP RecommendEdit(const PtrList<CardData>& cards, const RecommendEditData& data);
/// The same at random, with `count` positions in each list.
MainDeckDataP RandomEdit(PtrList<CardData> cards, int count = 5);

} // namespace CardDataExt

class IDeckData;

/// The cards of `cards` that may take main position from `before` (null for an empty one): none of an idol
/// who stands in another main position unless it is that position's own card, so the five main idols stay
/// distinct.
PtrList<CardData> MainCandidates(const IDeckData& deck, const Ptr<CardData>& before,
                                 const PtrList<CardData>& cards);
/// The same for an under slot, `before` being the dummy card for an empty one. An empty slot takes no main
/// card; one whose idol also stands in front takes, of the main cards, only hers.
PtrList<CardData> UnderCandidates(const IDeckData& deck, const Ptr<CardData>& before,
                                  const PtrList<CardData>& cards);
/// The card that the unit's tutorial lets the player tap: the first valid card of `sorted` that is not
/// in one of the main deck's five main slots; null when there is none.
Ptr<CardData> TutorialDeckEditCard(const PtrList<CardData>& sorted);

} // namespace kelm
