/*
 * Sorts a flat list of gacha records into groups and works out for each what its banner and its
 * ways to draw need. `Build` collects the group ids, gives each group its own records and orders
 * the groups; the constructor joins those records with the master rows. The queries at the end
 * look through the group's records again at each call.
 */
#include "shop/gacha/gacha_group_data.h"

#include "core/sequence.h"
#include "master/texts/system_text.h"

namespace kelm::gacha {

namespace {

template <class Test>
Ptr<GachaData> First(const PtrList<GachaData>& list, Test test) {
    // `std::invoke` lets `test` be a lambda or a member function such as
    // `&GachaData::IsDailyFree`. The helpers below take a null result as no such record and give
    // no tickets or a price of 0.
    return Find(list, [&](const Ptr<GachaData>& gacha) { return std::invoke(test, *gacha); });
}

bool IsType(const GachaData& gacha, GACHA_TYPE type) {
    return gacha.GachaType() == type;
}

List<u32> TicketIds(const Ptr<GachaData>& gacha) {
    return gacha ? gacha->TicketItemIdList() : List<u32>{};
}

u32 PriceOf(const Ptr<GachaData>& gacha) {
    return gacha ? gacha->Price() : 0;
}

} // namespace

// Members are initialized in the order the class declares them, and later ones read earlier ones:
// `m_gachaList` has to precede the records found in it, and those the prices and ticket lists. One
// record can fill several members: a ticket for one draw, if listed first, is both
// `SingleGachaData` and `SingleTicketGachaData`.
GachaGroupData::GachaGroupData(u32 gachaGroupId, PtrList<GachaData> gachaList)
    : GachaGroupId(gachaGroupId), Mst(GachaTable::FindAtGachaGroupId(gachaGroupId)),
      MultiMst(Find(GachaTable::FindAllAtGachaGroupId(gachaGroupId),
                    [](const Ptr<GachaMst>& row) { return row->DischargeNum() == 10; })),
      GachaType(OrEmpty(Mst).GachaType()),
      BannerSpriteNameM(FormatWith(SYSTEM_TEXT_ID::BANNER_GACHA_M_PATH, OrEmpty(Mst).BannerSpriteNameM())),
      BannerSpriteNameL(FormatWith(SYSTEM_TEXT_ID::BANNER_GACHA_L_PATH, OrEmpty(Mst).BannerSpriteNameL())),
      HelpUrl(OrEmpty(Mst).HelpUrl()), m_name(OrEmpty(Mst).GachaName()), m_gachaList(std::move(gachaList)),
      NormalGachaData(First(m_gachaList, [](const GachaData& g) { return IsType(g, GACHA_TYPE::NORMAL); })),
      PremiumSingleGachaData(
          First(m_gachaList,
                [](const GachaData& g) { return IsType(g, GACHA_TYPE::PREMIUM) && g.DischargeNum() == 1; })),
      PremiumMultiGachaData(
          First(m_gachaList,
                [](const GachaData& g) { return IsType(g, GACHA_TYPE::PREMIUM) && g.DischargeNum() == 10; })),
      FreeGachaData(First(m_gachaList, &GachaData::IsDailyFree)),
      SingleGachaData(First(m_gachaList, [](const GachaData& g) { return g.DischargeNum() == 1; })),
      MultiGachaData(First(m_gachaList, [](const GachaData& g) { return g.DischargeNum() == 10; })),
      SingleTicketGachaData(
          First(m_gachaList, [](const GachaData& g) { return g.DischargeNum() == 1 && g.IsTicket(); })),
      MultiTicketGachaData(
          First(m_gachaList, [](const GachaData& g) { return g.DischargeNum() == 10 && g.IsTicket(); })),
      EventGachaData(First(m_gachaList, [](const GachaData& g) { return IsType(g, GACHA_TYPE::EVENT); })),
      ExpireGachaData(First(m_gachaList, &GachaData::IsExpire)), IsExpire(OrEmpty(Mst).IsExpire()),
      IsTutorial(OrEmpty(Mst).IsTutorial()), IsNormal(GachaType == GACHA_TYPE::NORMAL),
      IsPremium(GachaType == GACHA_TYPE::PREMIUM || IsTutorial),
      SingleTicketIdList(TicketIds(SingleTicketGachaData)),
      MultiTicketIdList(TicketIds(MultiTicketGachaData)), SinglePrice(PriceOf(SingleGachaData)),
      MultiPrice(PriceOf(MultiGachaData)), TicketPrice(SingleTicketGachaData ? 1 : 0),
      SortId(OrEmpty(Mst).SortId()) {}

// Records of groups 7, 3, 7 give the ids 7, 3; if their sort ids are 20 and 10, group 3 comes
// first in the result.
List<Ptr<GachaGroupData>> GachaGroupData::Build(const PtrList<GachaData>& list, bool isTutorial) {
    List<u32> ids;
    for (const Ptr<GachaData>& gacha : list)
        if (!Contains(ids, gacha->GachaGroupId())) ids.push_back(gacha->GachaGroupId());
    List<Ptr<GachaGroupData>> groups;
    for (const u32 id : ids) {
        auto group = New<GachaGroupData>(
            id, FindAll(list, [id](const Ptr<GachaData>& gacha) { return gacha->GachaGroupId() == id; }));
        // The tutorial flag comes from the master row, so a group has to be built before it can be
        // left out.
        if (!isTutorial || group->IsTutorial) groups.push_back(std::move(group));
    }
    return OrderBy(groups, [](const Ptr<GachaGroupData>& group) { return group->SortId; });
}

bool GachaGroupData::IsUseTicket() const {
    return kelm::Any(m_gachaList, &GachaData::IsTicket);
}

// Asks the records' own flag, whereas `SingleGachaData` is chosen by a draw count of 1.
bool GachaGroupData::IsSingle() const {
    return kelm::Any(m_gachaList, &GachaData::IsSingle);
}

bool GachaGroupData::IsMulti() const {
    return kelm::Any(m_gachaList, &GachaData::IsMulti);
}

bool GachaGroupData::Any(CONSUME_TYPE type) const {
    // The qualifier is needed: inside the class, plain `Any` names this member function and hides
    // the free one.
    return kelm::Any(m_gachaList,
                     [type](const Ptr<GachaData>& gacha) { return gacha->ConsumeType() == type; });
}

} // namespace kelm::gacha
