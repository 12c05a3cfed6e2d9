#pragma once

#include "userdata/shop/gacha_data.h"

namespace kelm::gacha {

/// The gachas of one group: one banner in the list, one panel of ways to draw. Worked out once, from the
/// records in the order of the scene's list; what is read through the records (the once-a-day flag, the
/// runnable count) stays current after a draw.
class GachaGroupData {
public:
    GachaGroupData(u32 gachaGroupId, PtrList<GachaData> gachaList);

    /// The scene's groups, in the order of their first record, then by sort id. In the tutorial only the
    /// tutorial groups.
    static List<Ptr<GachaGroupData>> Build(const PtrList<GachaData>& list, bool isTutorial);

    u32 GachaGroupId;
    /// The first row of the group, and its first ten-draw row, whether or not the player holds a record of
    /// it.
    Ptr<GachaMst> Mst, MultiMst;
    GACHA_TYPE GachaType = GACHA_TYPE::NONE;
    string m_name, HelpUrl, BannerSpriteNameM, BannerSpriteNameL;
    bool IsTutorial = false, IsExpire = false, IsNormal = false, IsPremium = false;
    Ptr<GachaData> NormalGachaData, PremiumSingleGachaData, PremiumMultiGachaData, FreeGachaData,
        SingleGachaData, MultiGachaData, SingleTicketGachaData, MultiTicketGachaData, EventGachaData,
        ExpireGachaData;
    List<u32> SingleTicketIdList, MultiTicketIdList;
    u32 SinglePrice = 0, MultiPrice = 0, TicketPrice = 0, SortId = 0;

    bool IsNotTutorial() const { return !IsTutorial; }
    bool IsUseBilling() const { return Any(CONSUME_TYPE::BILLING); }
    bool IsUseBillingPay() const { return Any(CONSUME_TYPE::BILLING_PAY); }
    bool IsUseFriendPoint() const { return Any(CONSUME_TYPE::FRIEND); }
    bool IsUseTicket() const;
    bool IsSingle() const;
    bool IsMulti() const;
    const PtrList<GachaData>& GachaList() const { return m_gachaList; }

private:
    bool Any(CONSUME_TYPE type) const;

    PtrList<GachaData> m_gachaList;
};

} // namespace kelm::gacha
