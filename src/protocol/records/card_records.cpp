/*
 * Picks a card's field by enum value, to read a parameter or raise a position level; values
 * without a case read as 0 or change nothing.
 */
#include "protocol/records/card_records.h"

#include "core/enums/position_type.h"

namespace kelm {

u32 CardDataP::GetParam(PARAM_TYPE type) const {
    switch (type) {
    case PARAM_TYPE::VOCAL: return vocal;
    case PARAM_TYPE::DANCE: return dance;
    case PARAM_TYPE::STYLE: return style;
    default: return 0;
    }
}

// With LEFT_FRONT as main position, an offset of 2 takes `position_level_lf` from 3 to 5.
void CardDataP::AddPositionLevel(u16 offset) {
    switch (POSITION_TYPE(main_position)) {
    case POSITION_TYPE::CENTER: position_level_c += offset; break;
    case POSITION_TYPE::LEFT_FRONT: position_level_lf += offset; break;
    case POSITION_TYPE::RIGHT_FRONT: position_level_rf += offset; break;
    case POSITION_TYPE::LEFT_SIDE: position_level_ls += offset; break;
    case POSITION_TYPE::RIGHT_SIDE: position_level_rs += offset; break;
    default: break;
    }
}

} // namespace kelm
