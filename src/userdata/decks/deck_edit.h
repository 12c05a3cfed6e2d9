#pragma once

#include "core/enums/unit_type.h"
#include "protocol/records/deck_records.h"
#include "userdata/cards/card_data.h"

namespace kelm {

KELM_ENUM(POSITION_PATTERN_TYPE, NONE, BEST, DEFAULT);

/// The choices of the "recommend" dialog; `NONE` means that anything goes.
struct RecommendEditData {
    UNIT_TYPE m_unitType = UNIT_TYPE::NONE;
    PARAM_TYPE m_paramType = PARAM_TYPE::NONE;
    POSITION_PATTERN_TYPE m_positionPatternType = POSITION_PATTERN_TYPE::NONE;

    bool IsAllUnit() const { return m_unitType == UNIT_TYPE::NONE; }
    bool IsIgnorePosition() const { return m_positionPatternType == POSITION_PATTERN_TYPE::NONE; }
};

/// The strongest deck that suits the choices. Main cards are always of different idols; positions for which
/// no card is left stay empty.
MainDeckDataP RecommendEdit(const PtrList<CardData>& cards, const RecommendEditData& data);
/// The same at random, with `count` positions in each list.
MainDeckDataP RandomEdit(PtrList<CardData> cards, int count = 5);

} // namespace kelm
