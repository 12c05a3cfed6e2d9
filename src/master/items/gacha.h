#pragma once

#include "core/enums/consume_type.h"
#include "core/enums/gacha_type.h"
#include "core/enums/rarity.h"
#include "core/sequence.h"
#include "master/table.h"

namespace kelm {

/// One kind of draw. The rows of a group share a banner and give its buttons.
struct GachaMst {
    KELM_ROW(GachaMst, "gacha", (u32, GachaId, gachaId), (u32, GachaGroupId, gachaGroupId),
             (string, GachaName, gachaName), (string, GachaDetail, gachaDetail),
             (GACHA_TYPE, GachaType, gachaType), (u32, LineupId, lineupId),
             (CONSUME_TYPE, ConsumeType, consumeType), (u32, Price, price),
             (u32, DischargeNum, dischargeNum), // cards in one draw
             (u32, SrOverNum, srOverNum), (u32, SrDecisionLineupId, srDecisionLineupId),
             (u32, CanBulk, canBulk), (u32, MaxBulkNum, maxBulkNum), // most cards in one friend point draw
             (u32, DailyOncePrice, dailyOncePrice), (List<u32>, TicketItemIdList, ticketItemIdList),
             (u32, StepUpId, stepUpId), (u32, BeginTime, beginTime), (u32, EndTime, endTime),
             (u32, SortId, sortId), (string, BannerSpriteNameM, bannerSpriteNameM),
             (string, BannerSpriteNameL, bannerSpriteNameL), (string, HelpUrl, helpUrl),
             (u32, TutorialFlag, tutorialFlag), (u32, UserExpireTime, userExpireTime));

    bool IsFriend() const { return ConsumeType() == CONSUME_TYPE::FRIEND; }
    bool IsNotFriend() const { return !IsFriend(); }
    bool IsSingle() const { return DischargeNum() == 1; }
    bool IsMulti() const { return DischargeNum() == 10; }
    bool IsTicket() const { return !TicketItemIdList().empty(); }
    bool IsTutorial() const { return TutorialFlag() == 1; }
    bool IsExpire() const { return UserExpireTime() != 0; }
    /// How many draws a balance pays for; none when the row has no price.
    u32 AffordableCount(u32 balance) const { return Price() == 0 ? 0 : balance / Price(); }
};
using GachaMstListExtensions = MstListExtensions<GachaMst>;

struct GachaTable : MasterTable<GachaMst> {
    /// The first row paid with friend points, and its price; 0 without one. The row found is kept until
    /// `Clear`, even when the table is loaded again; without one, each call looks again.
    static Ptr<GachaMst> FriendGachaMst();
    static u32 FriendGachaPrice();
    /// Forgets the friend point row; the return to the title does this before the tables are read again.
    static void Clear() { friendGachaMst = nullptr; }

private:
    static inline Ptr<GachaMst> friendGachaMst;
};

// The weights by which the reveal of a draw picks its look. They have no bearing on what is drawn.

/// How the reveal opens, by the best rarity drawn. IsResult 1 is the great form.
struct GachaSpecialEffectRateMst {
    KELM_ROW(GachaSpecialEffectRateMst, "gacha_special_effect_rate", (GACHA_TYPE, GachaType, gachaType),
             (u32, IsMulti, isMulti), (RARITY, Rare, rare), (u32, RarePattern, rarePattern),
             (u32, IsResult, isResult), (i32, Percent, percent));

    bool IsMultiBool() const { return IsMulti() == 1; }
    bool IsResultBool() const { return IsResult() == 1; }
};
using GachaSpecialEffectRateMstListExtensions = MstListExtensions<GachaSpecialEffectRateMst>;

struct GachaSpecialEffectRateTable : MasterTable<GachaSpecialEffectRateMst> {};

/// Whether a card is first shown one rarity lower and then rises (IsResult 1).
struct GachaRiseupEffectRateMst {
    KELM_ROW(GachaRiseupEffectRateMst, "gacha_riseup_effect_rate", (GACHA_TYPE, GachaType, gachaType),
             (u32, IsMulti, isMulti), (RARITY, Rare, rare), (u32, RarePattern, rarePattern),
             (u32, IsSpecial, isSpecial), (u32, IsResult, isResult), (i32, Percent, percent));

    bool IsMultiBool() const { return IsMulti() == 1; }
    bool IsSpecialBool() const { return IsSpecial() == 1; }
    bool IsResultBool() const { return IsResult() == 1; }
};
using GachaRiseupEffectRateMstListExtensions = MstListExtensions<GachaRiseupEffectRateMst>;

struct GachaRiseupEffectRateTable : MasterTable<GachaRiseupEffectRateMst> {};

/// Selections over rows of either reveal table, in the order given.
namespace GachaRateMstExt {

template <class Row>
List<Ptr<Row>> FindAllAtMulti(const List<Ptr<Row>>& rows) {
    return FindAll(rows, [](const Ptr<Row>& row) { return row->IsMultiBool(); });
}
/// Every row whose `IsMulti` is not 1.
template <class Row>
List<Ptr<Row>> FindAllAtSingle(const List<Ptr<Row>>& rows) {
    return FindAll(rows, [](const Ptr<Row>& row) { return !row->IsMultiBool(); });
}
/// The openings for a best rarity.
List<Ptr<GachaSpecialEffectRateMst>> FindAllAtLottery(const List<Ptr<GachaSpecialEffectRateMst>>& rows,
                                                      RARITY rare);
/// The rise-ups of a card of `rare` in a reveal that opened with `rarePattern`, great or not.
List<Ptr<GachaRiseupEffectRateMst>> FindAllAtLottery(const List<Ptr<GachaRiseupEffectRateMst>>& rows,
                                                     u32 rarePattern, bool isSpecial, RARITY rare);
/// One row drawn by its `Percent` weight (a negative one weighs 0); none when all weigh 0.
Ptr<GachaSpecialEffectRateMst> PickByPercent(const List<Ptr<GachaSpecialEffectRateMst>>& rows);
Ptr<GachaRiseupEffectRateMst> PickByPercent(const List<Ptr<GachaRiseupEffectRateMst>>& rows);

} // namespace GachaRateMstExt

} // namespace kelm
