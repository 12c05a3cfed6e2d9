#pragma once

#include "protocol/messages/lobby.h"
#include "userdata/record.h"

namespace kelm {

/// Which multiplayer modes are closed for now. By default all are open.
class MultiplayCheckStatus : public Wrapper<RecvMultiplayCheckStatusR> {
public:
    using Wrapper::Wrapper;

    bool IsCoopClose() const { return m_data.coop_close == 1; }
    bool IsRankBattleClose() const { return m_data.rank_battle_close == 1; }
    bool IsFreeBattleClose() const { return m_data.free_battle_close == 1; }
    bool IsPlayerIdBattleClose() const { return m_data.player_id_battle_close == 1; }
    bool IsBattleClose() const {
        return IsRankBattleClose() && IsFreeBattleClose() && IsPlayerIdBattleClose();
    }
};

} // namespace kelm
