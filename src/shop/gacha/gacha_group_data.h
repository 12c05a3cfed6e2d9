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

    // Every member is worked out once by the constructor, in this order, and is read-only afterwards.
    const u32 GachaGroupId;
    /// The first row of the group, and its first ten-draw row, whether or not the player holds a record of
    /// it.
    const Ptr<GachaMst> Mst, MultiMst;
    const GACHA_TYPE GachaType;
    /// Paths of the list banner and of the large banner.
    const string BannerSpriteNameM, BannerSpriteNameL;
    /// A page name for the in-app help page.
    const string HelpUrl;
    const string m_name;

private:
    PtrList<GachaData> m_gachaList;

public:
    const Ptr<GachaData> NormalGachaData, PremiumSingleGachaData, PremiumMultiGachaData, FreeGachaData,
        SingleGachaData, MultiGachaData, SingleTicketGachaData, MultiTicketGachaData, EventGachaData,
        ExpireGachaData;
    const bool IsExpire, IsTutorial, IsNormal, IsPremium;
    const List<u32> SingleTicketIdList, MultiTicketIdList;
    const u32 SinglePrice, MultiPrice, TicketPrice, SortId;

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
};

} // namespace kelm::gacha
