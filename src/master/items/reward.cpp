/*
 * Turns a reward's id text into a number and that number into an icon name. A currency travels as
 * its enum value, which `ToSpriteName` casts back, so both functions must agree on that form.
 */
#include "master/items/reward.h"

#include "core/enums/currency_type.h"
#include "core/parse.h"
#include "master/items/item.h"
#include "master/texts/enum_string.h"

namespace kelm {

u64 ToRewardId(string_view text) {
    // Master ids are 32-bit; any other text names a currency.
    if (const optional<u32> id = TryParse<u32>(text)) return *id;
    return static_cast<u64>(CurrencyTypeUtils::FromString(text));
}

string RewardTypeExt::ToSpriteName(REWARD_TYPE type, u64 rewardId) {
    if (type == REWARD_TYPE::ITEM)
        return RewardTexts::TextOf(ItemTable::List(), &ItemMst::ItemId, rewardId, &ItemMst::SpriteName);
    // Types other than these two get an empty name.
    return type == REWARD_TYPE::CURRENCY ? ToIconSpriteName(static_cast<CURRENCY_TYPE>(rewardId)) : "";
}

} // namespace kelm
