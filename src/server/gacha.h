#pragma once

#include "master/items/gacha.h"
#include "platform/scene/random.h"
#include "protocol/records/shop_records.h"
#include "server/call.h"
#include "server/tables.h"

// What a gacha draws, by the weights of its lineup in config/server/gacha_lineup.csv.
namespace kelm::server {

/// Which rows of a lineup may be drawn; unset, all of them.
using LineupFilter = Func<bool(const GachaLineupMst&)>;

/// One pick by weight among the rows that the filter lets through. Null for a lineup without such rows or
/// without weight.
Ptr<GachaLineupMst> DrawFrom(u32 lineupId, RandomGenerator& random, const LineupFilter& isDrawn = {});

/// `sets` draws of the gacha, each of its `DischargeNum` picks. Where the row names a second lineup, the last
/// `SrOverNum` picks of each draw come from that one. Picks that find nothing are left out.
List<Ptr<GachaLineupMst>> Draw(const GachaMst& gacha, u32 sets, RandomGenerator& random,
                               const LineupFilter& isDrawn = {});

/// The account's record of one gacha, made on first use.
GachaTally& TallyOf(Call& call, u32 gachaId);

/// Draws `sets` times, gives what was drawn and tells the client in the result and the history, which follow
/// the pushes of its gains. Refuses a draw that could overflow the card box. The tutorial's gacha draws only
/// cards that the player does not own, as it promises a new face.
void DeliverDraw(Call& call, const GachaMst& gacha, u32 sets);

/// A lineup's chances, as percentages of up to three decimals.
GachaRateDataP RatesOf(u32 lineupId);

} // namespace kelm::server
