#pragma once

#include "master/events/login_bonus.h"
#include "protocol/records/reward_records.h"
#include "userdata/record.h"

namespace kelm {

/// A campaign that rewards a login within certain hours.
class TimeLoginBonusData : public Wrapper<TimeLoginBonusDataP> {
public:
    using Wrapper::Wrapper;
    u32 LoginBonusId() const { return m_data.login_bonus_id; }
    u32 LastTimeBonusId() const { return m_data.last_time_bonus_id; }
    /// Null for an unknown bonus.
    Ptr<kelm::LoginBonusMst> LoginBonusMst() const {
        return LoginBonusTable::FindAtLoginBonusId(LoginBonusId());
    }
    /// Its windows.
    PtrList<LoginTimeRewardMst> RewardMstList() const {
        return LoginTimeRewardTable::FindAllAtLoginBonusId(LoginBonusId());
    }
};

namespace TimeLoginBonusDataExt {
/// One record for each entry, in order.
inline PtrList<TimeLoginBonusData> ToWithMst(const List<TimeLoginBonusDataP>& list) {
    return kelm::ToWithMst<TimeLoginBonusData>(list);
}
} // namespace TimeLoginBonusDataExt

} // namespace kelm
