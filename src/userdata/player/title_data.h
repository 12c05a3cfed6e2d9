#pragma once

#include "master/player/title.h"
#include "userdata/cards/card_interfaces.h"
#include "userdata/record.h"
#include "userdata/sort_data.h"

namespace kelm {

KELM_ENUM(TITLE_FILTER_FLAG, HAVE, NOT_HAVE);
KELM_ENUM(TitleSortType);
using TitleSortData = SortData<TITLE_FILTER_FLAG, TitleSortType, TitleSortType{}, Ascending, ShowsFilter>;

/// An honour that a producer wears on her profile.
class TitleData : public IId {
public:
    explicit TitleData(u32 titleId);
    explicit TitleData(const TitleMst& mst) : TitleData(mst.TitleId()) {}

    u32 Id() const override { return m_titleId; }
    u32 TitleId() const { return m_titleId; }
    /// Null for an unknown title.
    const Ptr<TitleMst>& Mst() const { return m_mst; }
    KELM_FORWARD(OrEmpty(m_mst), TitleName, SpriteName, TitleDetail, SortId)

private:
    u32 m_titleId;
    Ptr<TitleMst> m_mst;
};

} // namespace kelm
