/*
 * Scales a party's parameters for an expedition, reads its reward rows once per row, and filters
 * and sorts lists of expeditions.
 */
#include "master/quests/expedition.h"

#include "core/common_const.h"
#include "core/sequence.h"

namespace kelm {

u32 ExpeditionMst::GetVocalParam(u32 vocalParam) const {
    // Multiplying before dividing keeps the precision: 1234 at a correction of 11000 gives
    // 13574000 / 10000 = 1357, with the fraction dropped. The product is formed in 32 bits and has
    // to fit there.
    return vocalParam * VocalCorrection() / CommonConst::PARAM_RATE_BASE;
}

u32 ExpeditionMst::GetDanceParam(u32 danceParam) const {
    return danceParam * DanceCorrection() / CommonConst::PARAM_RATE_BASE;
}

u32 ExpeditionMst::GetStyleParam(u32 styleParam) const {
    return styleParam * StyleCorrection() / CommonConst::PARAM_RATE_BASE;
}

const List<Ptr<ExpeditionRewardMst>>& ExpeditionMst::NormalRewardMstList() const {
    if (!m_normalRewardMstList)
        m_normalRewardMstList = ExpeditionRewardTable::FindAllAtRewardTableId(NormalRewardTableId());
    return *m_normalRewardMstList;
}

const List<Ptr<ExpeditionRewardMst>>& ExpeditionMst::GreatRewardMstList() const {
    if (!m_greatRewardMstList)
        m_greatRewardMstList = ExpeditionRewardTable::FindAllAtRewardTableId(GreatRewardTableId());
    return *m_greatRewardMstList;
}

bool ExpeditionMst::IsFilter(const List<EXPEDITION_FILTER_FLAG>& filterList) const {
    using enum EXPEDITION_FILTER_FLAG;
    auto holds = [&](EXPEDITION_FILTER_FLAG flag) { return Contains(filterList, flag); };
    // Emptiness is tested first because with no flags listed all three answers would be false.
    return filterList.empty() || SelectParam(ParamType(), holds(VOCAL), holds(DANCE), holds(STYLE));
}

List<Ptr<ExpeditionMst>> ExpeditionMstExt::SortAtData(List<Ptr<ExpeditionMst>> rows,
                                                      const List<EXPEDITION_FILTER_FLAG>& filterList,
                                                      bool isDesc) {
    // The list came in by value, so dropping and reordering entries leaves the caller's list as it
    // was.
    std::erase_if(rows, [&](const auto& row) { return !row->IsFilter(filterList); });
    SortBy(rows, &ExpeditionMst::SortId);
    // Reversing the sorted list, unlike sorting by a descending key, also turns round rows that
    // share a SortId.
    if (isDesc) std::ranges::reverse(rows);
    return rows;
}

} // namespace kelm
