#pragma once

#include "master/events/login_bonus.h"
#include "protocol/records/reward_records.h"
#include "userdata/record.h"

namespace kelm {

/// A campaign that rewards a login within certain hours. Its rows are looked up once, when it is made.
class TimeLoginBonusData : public Wrapper<TimeLoginBonusDataP> {
public:
    TimeLoginBonusData() = default;
    explicit TimeLoginBonusData(TimeLoginBonusDataP data)
        : Wrapper(std::move(data)), m_loginBonusMst(LoginBonusTable::FindAtLoginBonusId(LoginBonusId())),
          m_rewardMstList(LoginTimeRewardTable::FindAllAtLoginBonusId(LoginBonusId())) {}

    u32 LoginBonusId() const { return m_data.login_bonus_id; }
    u32 LastTimeBonusId() const { return m_data.last_time_bonus_id; }
    /// Null for an unknown bonus.
    const Ptr<kelm::LoginBonusMst>& LoginBonusMst() const { return m_loginBonusMst; }
    /// Its windows, in table order.
    const PtrList<LoginTimeRewardMst>& RewardMstList() const { return m_rewardMstList; }

private:
    Ptr<kelm::LoginBonusMst> m_loginBonusMst;
    PtrList<LoginTimeRewardMst> m_rewardMstList;
};

namespace TimeLoginBonusDataExt {
/// One record for each entry, in order.
inline PtrList<TimeLoginBonusData> ToWithMst(const List<TimeLoginBonusDataP>& list) {
    return kelm::ToWithMst<TimeLoginBonusData>(list);
}
} // namespace TimeLoginBonusDataExt

} // namespace kelm
