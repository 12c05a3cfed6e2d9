#pragma once

#include "base/action.h"
#include "protocol/records/reward_records.h"

namespace kelm::title {

/// Leads a logged-in player through the login bonus, if there is one, to the home screen.
class MoveToMenuTask : public Object {
public:
    /// `onCompleted` is for the caller's chain: the home screen replaces the caller, and it is never called.
    void Play(Action<> onCompleted = {});

private:
    /// The login bonus answer of this start.
    LoginBonusDataP m_loginBonusData;
};

} // namespace kelm::title
