#include "server/presents.h"

#include "core/sequence.h"
#include "master/player/const.h"
#include "server/player.h"

namespace kelm::server {
namespace {

bool IsWaiting(const StoredPresent& stored, u32 now) {
    return stored.present.receive_flag == 0 && (stored.expireTime == 0 || now < stored.expireTime);
}

} // namespace

void SendPresent(Call& call, const RewardDataP& reward, string message, u32 lifetime) {
    PresentDataP present{.present_uniqid = call.account.NextUniqId(),
                         .reward_data = reward,
                         .message_body = std::move(message),
                         .created = call.now};
    call.account.presents.push_back({std::move(present), lifetime == 0 ? 0 : call.now + lifetime});
}

List<PresentDataP> PresentsInBox(const Call& call) {
    List<PresentDataP> box;
    for (const StoredPresent& stored : call.account.presents)
        if (IsWaiting(stored, call.now)) box.push_back(stored.present);
    std::ranges::reverse(box);
    return box;
}

List<PresentDataP> PresentHistory(const Call& call) {
    List<PresentDataP> history;
    for (const StoredPresent& stored : call.account.presents)
        if (stored.present.receive_flag != 0) history.push_back(stored.present);
    std::ranges::stable_sort(history, std::greater{}, &PresentDataP::receive_time);
    if (history.size() > GetValue(CONST_ID::MAX_PRESENT_HISTORY))
        history.resize(GetValue(CONST_ID::MAX_PRESENT_HISTORY));
    return history;
}

bool HasNoRoomFor(Call& call, const RewardDataP& reward) {
    return !HasRoomFor(call, reward.reward_type, reward.reward_id, reward.reward_amount);
}

} // namespace kelm::server
