#pragma once

#include "master/events/login_bonus.h"
#include "protocol/records/reward_records.h"
#include "userdata/events/login_bonus_reader.h"

namespace kelm {

/// Whether there is any bonus to show.
bool ExistLoginBonusData(const LoginBonusDataP& data);

/// A campaign that rewards the first, second, third ... login.
class CountLoginBonusData : public LoginBonusReader<CountLoginBonusDataP, LoginCountRewardTable> {
public:
    using LoginBonusReader::LoginBonusReader;
    /// This login's reward included.
    u8 ReceiveCount() const { return m_data.receive_count; }
    KELM_FORWARD(OrEmpty(LoginBonusMst()), EventBackgroundFilename)
    bool IsEvent() const { return OrEmpty(LoginBonusMst()).EventFlag() == 1; }
    bool IsNotEvent() const { return !IsEvent(); }
};

/// A campaign with a reward for each day of the month.
class DateLoginBonusData : public LoginBonusReader<DateLoginBonusDataP, LoginDateRewardTable> {
public:
    using LoginBonusReader::LoginBonusReader;
    /// The days, from 1, whose rewards the player has had.
    const List<u8>& ReceiveDayList() const { return m_data.receive_day; }
};

} // namespace kelm
