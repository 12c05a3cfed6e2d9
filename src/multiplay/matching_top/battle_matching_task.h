#pragma once

#include "base/action.h"
#include "base/ptr.h"
#include "base/ref.h"

namespace kelm {

class BattleRoomData;
class BattleUserData;
class SearchWaitUI;

namespace matching_top {

/// Finds an opponent for a rank or a free match and takes the player into the room: the link is opened to
/// the matching server, the search waits in `SearchWaitUI` until the server pairs two producers, and the one
/// who was paired second joins the room of the one who waited. Cancelling tells the server and ends the
/// chain.
class BattleMatchingTask {
public:
    /// With the room and the opponent.
    using Matched = Action<Ptr<BattleRoomData>, Ptr<BattleUserData>>;

    void Play(const Ref<SearchWaitUI>& wait, bool isRankMatch, Matched onMatched);
    void Cancel();

private:
    Ref<SearchWaitUI> m_wait;
    bool m_isRankMatch = false;
    /// Shared with the chain that runs, so that a cancel stops it whenever its answer comes.
    Ptr<bool> m_isCancel = New<bool>(false);
};

} // namespace matching_top
} // namespace kelm
