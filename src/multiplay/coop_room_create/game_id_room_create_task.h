#pragma once

#include "base/action.h"
#include "base/object.h"
#include "base/ptr.h"

namespace kelm {

class BattleRoomData;

namespace coop_room_create {

/// Makes a battle room that only a player who knows the host's game id can join: a fresh link to the
/// matching server, then the room. The last address and room stay until the next run. Its steps end with
/// their owner, the screen that holds the task.
class GameIDRoomCreateTask : public Object {
public:
    /// Calls back with the room once the server has made it; a refusal shows its error and calls nothing.
    void Play(Action<Ptr<BattleRoomData>> onCompleted);

private:
    string m_url;
    Ptr<BattleRoomData> m_roomData;
};

} // namespace coop_room_create
} // namespace kelm
