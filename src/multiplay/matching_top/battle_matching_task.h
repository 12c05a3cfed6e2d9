#pragma once

#include "base/action.h"
#include "base/ptr.h"
#include "base/ref.h"
#include "platform/scene/component.h"

namespace kelm {

class BattleRoomData;
class BattleUserData;
class SearchWaitUI;

namespace matching_top {

/// Finds an opponent for a battle and takes the player into the room: the link is opened to the matching
/// server, the search waits in `SearchWaitUI` until the server pairs two producers, and the one who was
/// paired second moves to the room's server and joins the room of the one who waited. Offline the search
/// succeeds after a wait, with neither room nor opponent. The two kinds of match differ only in their
/// messages.
class BattleSearchBaseTask : public Component {
public:
    /// With the room and the opponent.
    using Matched = Action<Ptr<BattleRoomData>, Ptr<BattleUserData>>;

    void Play(Matched onCompleted);
    /// Also the wait panel's cancel button. The step under way finishes, and the search then ends there.
    void Cancel(Action<> onCompleted = {});

protected:
    /// The search, until the server has paired two producers.
    virtual void DoSendGetMatchingUser(Action<Ptr<BattleRoomData>> onCompleted) = 0;
    /// The guest's join, with the host.
    virtual void DoSendJoinHostRoom(u32 roomId, Action<Ptr<BattleUserData>> onCompleted) = 0;
    virtual void DoSendCancelSearch(Action<> onCompleted) = 0;

private:
    void DoPlay(Matched onCompleted);
    /// The guest's part of the join: she moves to the room's server and joins there.
    void JoinHostRoom(Action<> onCompleted);
    /// The link went down while searching.
    void OnClose();
    /// A step's answer goes on only while the search has not been cancelled.
    Action<> UnlessCancelled(Action<> next);

    Ref<SearchWaitUI> m_searchWaitUI;
    /// Seconds that an offline search waits.
    float m_offlineWaitTime = 1;
    string m_serverUrl;
    Ptr<BattleUserData> m_userData;
    Ptr<BattleRoomData> m_roomData;
    /// Set by `Cancel`, cleared when a search starts.
    bool m_isCancel = false;
    KELM_FIELDS(m_searchWaitUI, m_offlineWaitTime)
};

class RankMatchSearchTask : public BattleSearchBaseTask {
    void DoSendGetMatchingUser(Action<Ptr<BattleRoomData>> onCompleted) override;
    void DoSendJoinHostRoom(u32 roomId, Action<Ptr<BattleUserData>> onCompleted) override;
    void DoSendCancelSearch(Action<> onCompleted) override;
};

class FreeMatchSearchTask : public BattleSearchBaseTask {
    void DoSendGetMatchingUser(Action<Ptr<BattleRoomData>> onCompleted) override;
    void DoSendJoinHostRoom(u32 roomId, Action<Ptr<BattleUserData>> onCompleted) override;
    void DoSendCancelSearch(Action<> onCompleted) override;
};

} // namespace matching_top
} // namespace kelm
