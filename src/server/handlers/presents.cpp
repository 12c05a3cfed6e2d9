// The present box.

#include "server/presents.h"
#include "protocol/messages/present.h"
#include "server/player.h"

namespace kelm::server {
namespace {

StoredPresent* FindPresent(Call& call, u64 uniqId) {
    const auto found = std::ranges::find(call.account.presents, uniqId, [](const StoredPresent& stored) {
        return stored.present.present_uniqid;
    });
    return found == call.account.presents.end() ? nullptr : &*found;
}

void PresentGetList(Call& call, const RecvPresentGetList&) {
    call.Send(RecvPresentGetListInfoR{PresentsInBox(call)});
}

void PresentGetHistory(Call& call, const RecvPresentGetHistory&) {
    call.Send(RecvPresentGetHistoryInfoR{PresentHistory(call)});
}

void PresentRead(Call& call, const RecvPresentRead& request) {
    for (const u64 id : request.present_uniqid_list)
        if (StoredPresent* stored = FindPresent(call, id)) stored->present.read_flag = 1;
}

/// Takes what it can of the chosen presents. One that is gone, spent or past its time, or that there is no
/// room for, stays where it is, and the reply says that some were left.
void PresentReceive(Call& call, const RecvPresentReceive& request) {
    RecvPresentReceiveInfoR reply;
    const List<PresentDataP> box = PresentsInBox(call);
    for (const u64 id : request.present_uniqid_list) {
        const bool isWaiting = FindBy(box, &PresentDataP::present_uniqid, id) != nullptr;
        StoredPresent* stored = isWaiting ? FindPresent(call, id) : nullptr;
        if (!stored || HasNoRoomFor(call, stored->present.reward_data)) {
            reply.unable_receive_flag = 1;
            continue;
        }
        PresentDataP& present = stored->present;
        const RewardDataP& reward = present.reward_data;
        if (reward.reward_type == REWARD_TYPE::COSTUME) {
            const u32 charaId = reward.chara_id != 0 ? reward.chara_id : call.Player().favorite_chara_id;
            const u32 costumeId = static_cast<u32>(reward.reward_id);
            if (FindCostume(call, charaId, costumeId))
                reply.already_get_costume_list.push_back({costumeId, charaId, 0});
            GainCostume(call, charaId, costumeId);
        } else {
            GainReward(call, reward.reward_type, reward.reward_id, reward.reward_amount);
        }
        present.receive_flag = 1;
        present.read_flag = 1;
        present.receive_time = call.now;
        reply.receive_present_uniqid_list.push_back(id);
    }
    call.Send(reply);
}

} // namespace

void AddPresentRoutes(Routes& routes) {
    routes.Add(PresentGetList);
    routes.Add(PresentGetHistory);
    routes.Add(PresentRead);
    routes.Add(PresentReceive);
}

} // namespace kelm::server
