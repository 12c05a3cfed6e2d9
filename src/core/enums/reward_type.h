#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// The kind of thing that a reward gives.
KELM_ENUM(REWARD_TYPE, NONE, CARD, ITEM, CURRENCY, COSTUME, SIZEOF);
KELM_ENUM_COMMENTS(REWARD_TYPE, "不明", "カード", "アイテム", "通貨", "衣装");
using RewardTypeUtils = SizeofEnumUtils<REWARD_TYPE>;
using RewardTypeComparer = EnumComparer<REWARD_TYPE>;

inline namespace RewardTypeExt {
/// The place of a kind of reward in reward lists, lowest first.
constexpr int ToSortId(REWARD_TYPE type) {
    switch (type) {
    case REWARD_TYPE::CURRENCY: return 0;
    case REWARD_TYPE::CARD: return 1;
    case REWARD_TYPE::ITEM: return 2;
    case REWARD_TYPE::COSTUME: return 3;
    default: return 9999;
    }
}
} // namespace RewardTypeExt

} // namespace kelm
