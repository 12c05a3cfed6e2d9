#pragma once

#include "master/events/login_bonus.h"
#include "protocol/records/reward_records.h"
#include "userdata/record.h"

namespace kelm {

/// Whether there is any bonus to show.
bool ExistLoginBonusData(const LoginBonusDataP& data);

/// A campaign that rewards the first, second, third ... login.
class CountLoginBonusData : public Wrapper<CountLoginBonusDataP> {
public:
    using Wrapper::Wrapper;
    u32 LoginBonusId() const { return m_data.login_bonus_id; }
    /// This login's reward included.
    u8 ReceiveCount() const { return m_data.receive_count; }
    /// Null for an unknown bonus.
    Ptr<kelm::LoginBonusMst> LoginBonusMst() const;
    PtrList<LoginCountRewardMst> RewardMstList() const;
    KELM_FORWARD(OrEmpty(LoginBonusMst()), EventBackgroundFilename)
    bool IsEvent() const { return OrEmpty(LoginBonusMst()).EventFlag == 1; }
    bool IsNotEvent() const { return !IsEvent(); }
};

/// A campaign with a reward for each day of the month.
class DateLoginBonusData : public Wrapper<DateLoginBonusDataP> {
public:
    using Wrapper::Wrapper;
    u32 LoginBonusId() const { return m_data.login_bonus_id; }
    /// The days, from 1, whose rewards the player has had.
    const List<u8>& ReceiveDayList() const { return m_data.receive_day; }
    /// Null for an unknown bonus.
    Ptr<kelm::LoginBonusMst> LoginBonusMst() const;
    PtrList<LoginDateRewardMst> RewardMstList() const;
};

} // namespace kelm
