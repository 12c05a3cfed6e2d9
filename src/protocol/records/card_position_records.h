#pragma once

#include "base/types.h"
#include "core/enums/position_type.h"

namespace kelm {

/// A position of a card, of which no message carries one yet: it names none, at level 0.
struct CardPositionDataP {
    u16 GetLevel() const { return 0; }
    POSITION_TYPE GetPositionType() const { return POSITION_TYPE::NONE; }
};

} // namespace kelm
