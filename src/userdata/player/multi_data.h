#pragma once

#include "protocol/records/player_records.h"
#include "userdata/pointing_wrapper.h"

namespace kelm {

/// A producer's record of co-op lives.
class MultiCoopData : public PointingWrapper<MultiCoopDataP> {
public:
    using PointingWrapper::PointingWrapper;
    u32 Win() const { return m_data->win; }
};

/// A producer's record of battle lives.
class MultiBattleData : public PointingWrapper<MultiBattleDataP> {
public:
    using PointingWrapper::PointingWrapper;
    u32 Win() const { return m_data->win; }
    u32 Rank() const { return m_data->rank; }
    u32 Point() const { return m_data->point; }
    bool IsRankMax() const;
};

} // namespace kelm
