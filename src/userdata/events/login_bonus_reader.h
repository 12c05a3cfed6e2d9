#pragma once

#include "master/events/login_bonus.h"
#include "userdata/record.h"

namespace kelm {

/// A server's bonus record with the rows that it names, taken when it is made: the bonus row and the bonus's
/// reward rows of `RewardTable`, in file order.
template <class Payload, class RewardTable>
class LoginBonusReader : public Wrapper<Payload> {
public:
    using RewardMstList_t = decltype(RewardTable::FindAllAtLoginBonusId(0u));

    explicit LoginBonusReader(Payload data)
        : Wrapper<Payload>(std::move(data)),
          m_loginBonusMst(LoginBonusTable::FindAtLoginBonusId(LoginBonusId())),
          m_rewardMstList(RewardTable::FindAllAtLoginBonusId(LoginBonusId())) {}

    u32 LoginBonusId() const { return this->m_data.login_bonus_id; }
    /// Null for an unknown bonus.
    const Ptr<kelm::LoginBonusMst>& LoginBonusMst() const { return m_loginBonusMst; }
    const RewardMstList_t& RewardMstList() const { return m_rewardMstList; }

private:
    Ptr<kelm::LoginBonusMst> m_loginBonusMst;
    RewardMstList_t m_rewardMstList;
};

} // namespace kelm
