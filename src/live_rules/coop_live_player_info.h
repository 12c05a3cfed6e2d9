#pragma once

#include "base/action.h"
#include "base/types.h"

namespace kelm {

/// Who this client is in a co-op live, and who the host is: the host sends the moves of the computer's
/// seats and of the rival, and the voltage rates.
class CoopLivePlayerInfo {
public:
    CoopLivePlayerInfo(u64 myUserId, u64 hostUserId) : m_myUserId(myUserId), m_hostUserId(hostUserId) {}

    u64 MyUserId() const { return m_myUserId; }
    u64 HostUserId() const { return m_hostUserId; }
    bool IsHost() const { return m_myUserId == m_hostUserId; }
    bool IsGest() const { return !IsHost(); }

    /// Run after every change of host.
    void OnChangedForHost(Action<> onChanged) { m_onChangedForHost = std::move(onChanged); }
    /// Whether `nextHostUserId` differs from the host is the caller's to ask.
    void ChangeHost(u64 nextHostUserId) {
        m_hostUserId = nextHostUserId;
        m_onChangedForHost();
    }

private:
    u64 m_myUserId;
    u64 m_hostUserId;
    Action<> m_onChangedForHost;
};

} // namespace kelm
