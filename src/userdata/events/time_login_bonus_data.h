#pragma once

#include "master/events/login_bonus.h"
#include "protocol/records/reward_records.h"
#include "userdata/events/login_bonus_reader.h"

namespace kelm {

/// A campaign that rewards a login within certain hours.
class TimeLoginBonusData : public LoginBonusReader<TimeLoginBonusDataP, LoginTimeRewardTable> {
public:
    using LoginBonusReader::LoginBonusReader;
    u32 LastTimeBonusId() const { return m_data.last_time_bonus_id; }
};

namespace TimeLoginBonusDataExt {
/// One record for each entry, in order, made anew on every walk: `list` must outlive the view.
inline auto ToWithMst(const List<TimeLoginBonusDataP>& list) {
    return ToWithMstOnDemand<TimeLoginBonusData>(list);
}
} // namespace TimeLoginBonusDataExt

} // namespace kelm
