// Free battles: the player's unit against a stored one, played on the device. The server chooses who can be
// battled, lends the master skills of both sides, and pays friend points for a few battles a day. The
// client's word is taken for the outcome, which the end does not even carry.

#include "master/player/const.h"
#include "protocol/messages/free_live.h"
#include "protocol/messages/player.h"
#include "server/opponents.h"
#include "server/player.h"

namespace kelm::server {
namespace {

void FreeLiveBattleGetPoint(Call& call, const RecvFreeLiveBattleGetPoint&) {
    call.Send(RecvFreeLiveBattleGetPointInfoR{FreeBattlePointsLeft(call)});
}

void FreeLiveBattleGetUser(Call& call, const RecvFreeLiveBattleGetUser&) {
    call.Send(RecvFreeLiveBattleGetUserInfoR{ListOpponents(call)});
}

void FreeLiveBattleStart(Call& call, const RecvFreeLiveBattleStart& request) {
    Required(FindBy(call.State().music_list, &MusicDataP::music_id, request.music_id)).new_flag = 0;
    Required(FindBy(call.State().stage_list, &StageDataP::stage_id, request.stage_id)).new_flag = 0;
    Required(FindOpponent(call, request.battle_user_id), RESULT_CODE::ERROR_PLAYER_NOT_FOUND);

    List<MasterSkillDataP> theirs;
    if (request.battle_user_id >= AccountStore::FIRST_USER_ID)
        theirs = ActiveMasterSkills(Required(call.store.Load(request.battle_user_id)).state);
    call.account.freeBattle.opponentId = request.battle_user_id;
    call.Send(RecvFreeLiveBattleStartInfoR{ActiveMasterSkills(call.State()), std::move(theirs)});
}

/// Only a started battle ends, once; a retired one is simply replaced by the next start.
void FreeLiveBattleEnd(Call& call, const RecvFreeLiveBattleEnd&) {
    FreeBattleLedger& ledger = call.account.freeBattle;
    Require(std::exchange(ledger.opponentId, 0) != 0, RESULT_CODE::ERROR_NOT_EXISTS);
    u32 friendPoint = 0;
    if (FreeBattlePointsLeft(call) > 0) {
        friendPoint = static_cast<u32>(GetValue(CONST_ID::FREE_LIVE_BATTLE_FRIEND_POINT));
        ledger.rewardCount = IsToday(call, ledger.lastRewardTime) ? ledger.rewardCount + 1 : 1;
        ledger.lastRewardTime = call.now;
        GainCurrency(call, CURRENCY_TYPE::FRIEND, friendPoint);
    }
    call.Send(RecvFreeLiveBattleEndInfoR{friendPoint});
    call.Send(RecvPlayerUpdateFreeLiveBattlePointR{FreeBattlePointsLeft(call)});
}

} // namespace

void AddFreeBattleRoutes(Routes& routes) {
    routes.Add(FreeLiveBattleGetPoint);
    routes.Add(FreeLiveBattleGetUser);
    routes.Add(FreeLiveBattleStart);
    routes.Add(FreeLiveBattleEnd);
}

} // namespace kelm::server
