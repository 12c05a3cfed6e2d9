#pragma once

#include "platform/scene/component.h"
#include "userdata/record.h"

namespace kelm {
class FreeLiveBattleUserData;
class FriendPointResultUI;
class FriendRequestUI;
} // namespace kelm

namespace kelm::free_live_battle_result {

/// What OK sets going: the friend points won, the friend request, and the way back to the set-up.
class EndTask : public Component {
public:
    /// `stopBgm` silences the result before the set-up loads.
    void Play(const Ptr<FreeLiveBattleUserData>& user, u32 beforeFriendPoint, u32 addFriendPoint,
              Action<> stopBgm, Action<> onCompleted = {});

    /// Only when something was won.
    void OpenFriendPointResultUI(Action<> onCompleted);
    /// Only for an opponent who is not a friend yet.
    void OpenFriendRequestUI(Action<> onCompleted);
    /// The chain's last step on its own.
    static void MoveToFreeLiveBattleSetupScene(Action<> onCompleted);

private:
    Ref<FriendPointResultUI> m_friendPointResultUI;
    Ref<FriendRequestUI> m_friendRequestUI;

    Ptr<FreeLiveBattleUserData> m_userData;
    u32 m_beforeFriendPoint = 0;
    u32 m_addFriendPoint = 0;
    Action<> m_stopBgm;
    KELM_FIELDS(m_friendPointResultUI, m_friendRequestUI)
};

} // namespace kelm::free_live_battle_result
