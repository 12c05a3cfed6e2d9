#pragma once

#include "protocol/records/player_records.h"
#include "userdata/record.h"

namespace kelm {

/// A producer's record of co-op lives.
class MultiCoopData : public Wrapper<MultiCoopDataP> {
public:
    using Wrapper::Wrapper;
    u32 Win() const { return m_data.win; }
};

/// A producer's record of battle lives.
class MultiBattleData : public Wrapper<MultiBattleDataP> {
public:
    using Wrapper::Wrapper;
    u32 Win() const { return m_data.win; }
    u32 Rank() const { return m_data.rank; }
    u32 Point() const { return m_data.point; }
    bool IsRankMax() const;
};

} // namespace kelm
