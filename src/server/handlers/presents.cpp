// The present box.

#include "server/presents.h"
#include "protocol/messages/present.h"
#include "server/player.h"

#include <unordered_map>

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
    std::unordered_map<u64, StoredPresent*> waiting;
    for (StoredPresent& stored : call.account.presents)
        if (IsWaiting(stored, call.now)) waiting.emplace(stored.present.present_uniqid, &stored);

    RecvPresentReceiveInfoR reply;
    for (const u64 id : request.present_uniqid_list) {
        const auto found = waiting.find(id);
        if (found == waiting.end() || HasNoRoomFor(call, found->second->present.reward_data)) {
            reply.unable_receive_flag = 1;
            continue;
        }
        PresentDataP& present = found->second->present;
        waiting.erase(found);
        HandOut(call, present.reward_data, reply.already_get_costume_list);
        present.receive_flag = 1;
        present.read_flag = 1;
        present.receive_time = call.now;
        reply.receive_present_uniqid_list.push_back(id);
    }
    ForgetOldPresents(call);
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
