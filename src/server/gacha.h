#pragma once

#include "master/items/gacha.h"
#include "platform/scene/random.h"
#include "protocol/records/shop_records.h"
#include "server/call.h"
#include "server/tables.h"

// What a gacha draws, by the weights of its lineup in config/server/gacha_lineup.csv.
namespace kelm::server {

/// One pick by weight. Null for a lineup without rows or without weight.
Ptr<GachaLineupMst> DrawFrom(u32 lineupId, RandomGenerator& random);

/// `sets` draws of the gacha, each of its `DischargeNum` picks. Where the row names a second lineup, the last
/// `SrOverNum` picks of each draw come from that one. Picks that find nothing are left out.
List<Ptr<GachaLineupMst>> Draw(const GachaMst& gacha, u32 sets, RandomGenerator& random);

/// The account's record of one gacha, made on first use.
GachaTally& TallyOf(Call& call, u32 gachaId);

/// Draws `sets` times, gives what was drawn and tells the client in the result and the history, which follow
/// the pushes of its gains. Refuses a draw that could overflow the card box.
void DeliverDraw(Call& call, const GachaMst& gacha, u32 sets);

/// A lineup's chances, as percentages of up to three decimals.
GachaRateDataP RatesOf(u32 lineupId);

} // namespace kelm::server
