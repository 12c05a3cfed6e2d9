#pragma once

#include "core/enums/consume_type.h"
#include "core/enums/gacha_type.h"
#include "core/enums/rarity.h"
#include "core/sequence.h"
#include "master/table.h"

namespace kelm {

/// One kind of draw. The rows of a group share a banner and give its buttons.
struct GachaMst {
    KELM_ROW(GachaMst, "gacha", (u32, GachaId), (u32, GachaGroupId), (string, GachaName),
             (string, GachaDetail), (GACHA_TYPE, GachaType), (u32, LineupId), (CONSUME_TYPE, ConsumeType),
             (u32, Price), (u32, DischargeNum), // cards in one draw
             (u32, SrOverNum), (u32, SrDecisionLineupId), (u32, CanBulk),
             (u32, MaxBulkNum), // most cards in one friend point draw
             (u32, DailyOncePrice), (List<u32>, TicketItemIdList), (u32, StepUpId), (u32, BeginTime),
             (u32, EndTime), (u32, SortId), (string, BannerSpriteNameM), (string, BannerSpriteNameL),
             (string, HelpUrl), (u32, TutorialFlag), (u32, UserExpireTime));

    bool IsFriend() const { return ConsumeType == CONSUME_TYPE::FRIEND; }
    bool IsNotFriend() const { return !IsFriend(); }
    bool IsSingle() const { return DischargeNum == 1; }
    bool IsMulti() const { return DischargeNum == 10; }
    bool IsTicket() const { return !TicketItemIdList.empty(); }
    bool IsTutorial() const { return TutorialFlag == 1; }
    bool IsExpire() const { return UserExpireTime != 0; }
    /// How many draws a balance pays for; none when the row has no price.
    u32 AffordableCount(u32 balance) const { return Price == 0 ? 0 : balance / Price; }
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
    KELM_ROW(GachaSpecialEffectRateMst, "gacha_special_effect_rate", (GACHA_TYPE, GachaType), (u32, IsMulti),
             (RARITY, Rare), (u32, RarePattern), (u32, IsResult), (i32, Percent));

    bool IsMultiBool() const { return IsMulti == 1; }
    bool IsResultBool() const { return IsResult == 1; }
};
using GachaSpecialEffectRateMstListExtensions = MstListExtensions<GachaSpecialEffectRateMst>;

struct GachaSpecialEffectRateTable : MasterTable<GachaSpecialEffectRateMst> {};

/// Whether a card is first shown one rarity lower and then rises (IsResult 1).
struct GachaRiseupEffectRateMst {
    KELM_ROW(GachaRiseupEffectRateMst, "gacha_riseup_effect_rate", (GACHA_TYPE, GachaType), (u32, IsMulti),
             (RARITY, Rare), (u32, RarePattern), (u32, IsSpecial), (u32, IsResult), (i32, Percent));

    bool IsMultiBool() const { return IsMulti == 1; }
    bool IsSpecialBool() const { return IsSpecial == 1; }
    bool IsResultBool() const { return IsResult == 1; }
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
