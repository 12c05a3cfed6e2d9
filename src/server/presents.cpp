/*
 * Keeps the presents of an account in one list, in the order of sending, where the receive flag
 * parts the waiting from the received. The box and the history are copies filtered from that list,
 * so changing them leaves the account as it was. Handing out a reward does not mark a present as
 * received; that is left to the caller.
 */
#include "server/presents.h"

#include "core/sequence.h"
#include "master/player/const.h"
#include "server/player.h"

#include <unordered_set>

namespace kelm::server {
bool IsWaiting(const StoredPresent& stored, u32 now) {
    // The end is exclusive: with an expiry of 100, a present can be taken at 99 and no longer at
    // 100.
    return stored.present.receive_flag == 0 && (stored.expireTime == 0 || now < stored.expireTime);
}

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
    // Stable, so receipts of the same second keep the order in which they were sent.
    std::ranges::stable_sort(history, std::greater{}, &PresentDataP::receive_time);
    if (history.size() > GetValue(CONST_ID::MAX_PRESENT_HISTORY))
        history.resize(GetValue(CONST_ID::MAX_PRESENT_HISTORY));
    return history;
}

bool HasNoRoomFor(Call& call, const RewardDataP& reward) {
    return !HasRoomFor(call, reward.reward_type, reward.reward_id, reward.reward_amount);
}

void ForgetOldPresents(Call& call) {
    std::unordered_set<u64> shown;
    // Collected before anything is erased, since the history is read from the very list that
    // shrinks below.
    for (const PresentDataP& present : PresentHistory(call)) shown.insert(present.present_uniqid);
    std::erase_if(call.account.presents, [&](const StoredPresent& stored) {
        return stored.present.receive_flag == 0 ? !IsWaiting(stored, call.now)
                                                : !shown.contains(stored.present.present_uniqid);
    });
}

void HandOut(Call& call, const RewardDataP& reward, List<CostumeDataP>& alreadyOwned) {
    if (reward.reward_type != REWARD_TYPE::COSTUME)
        return GainReward(call, reward.reward_type, reward.reward_id, reward.reward_amount);
    const u32 charaId = reward.chara_id != 0 ? reward.chara_id : call.Player().favorite_chara_id;
    const u32 costumeId = static_cast<u32>(reward.reward_id);
    // Asked before the gain, after which the costume would be found whether or not she had it.
    if (FindCostume(call, charaId, costumeId)) alreadyOwned.push_back({costumeId, charaId, 0});
    GainCostume(call, charaId, costumeId);
}

} // namespace kelm::server
