#pragma once

#include "core/enums/friend_status.h"
#include "core/game_id.h"
#include "protocol/records/load_records.h"
#include "protocol/records/shop_records.h"

namespace kelm::server {

/// The best that the lives of a course reached, under the keys of the client's live report.
KELM_RECORD(LiveFeats, (u32, total_score), (u32, vocal_score), (u32, dance_score), (u32, style_score),
            (u32, gauge_break), (u32, appeal_count), (u32, special_appeal_count));

/// What the server remembers of a running course beyond what the client is shown.
KELM_RECORD(CourseLedger, (bool, hasContinued), (u32, liveContinueCount), (u32, unpickedBuffs), (u32, fans),
            (u32, dear), (u32, cardExp), (LiveFeats, feats));

/// The claims of one login bonus. `days` are days of the month.
KELM_RECORD(BonusProgress, (u32, bonusId), (u32, lastClaimTime), (u32, count), (List<u8>, days));

/// How often a player has drawn one gacha, and when its once-a-day draw was last taken.
KELM_RECORD(GachaTally, (u32, gachaId), (u32, count), (u32, lastOnceTime));

/// How many of one goods a player has bought.
KELM_RECORD(GoodsTally, (u32, goodsId), (u32, count));
/// One side of a relation between two producers; the other producer keeps the mirror of it.
KELM_RECORD(FriendLink, (u64, userId), (FRIEND_STATUS, status), (u32, requestTime), (u32, registTime));
/// A present in the box or its history, with the time after which it can no longer be received (0: never).
KELM_RECORD(StoredPresent, (PresentDataP, present), (u32, expireTime));

/// The free battle under way, against this opponent (0: none), and the rewarded battles of the day.
KELM_RECORD(FreeBattleLedger, (u64, opponentId), (u32, lastRewardTime), (u32, rewardCount));
/// The campus event of an area that the player last watched, and the game day on which it ran.
KELM_RECORD(CampusView, (u32, areaId), (u32, eventId), (u32, time));

/// The votes that a player has given one idol in one election.
KELM_RECORD(ElectionVote, (u32, rankingId), (u32, charaId), (u64, votes));

/// The points that a player has earned in one round of an event, which began at `begin`, and whether its
/// ranking rewards have been sent.
KELM_RECORD(EventTally, (u32, eventId), (u32, begin), (u64, point), (bool, settled));

/// All that is kept of one user. It is stored as JSON, so a field may be added without converting old data.
/// `rankingWeek` is the start of the producer ranking's week in which she was last settled (0: never).
struct Account {
    KELM_MEMBERS((u64, userId), (LoadDataP, state), (CourseLedger, course), (List<BonusProgress>, bonuses),
                 (List<FriendLink>, friends), (u32, lastPlayTime), (u32, uniqIdCount), (u32, rollCount),
                 (u32, lastShareTime), (List<GachaTally>, gachas), (List<GachaHistoryDataP>, gachaHistory),
                 (List<GoodsTally>, goods), (List<StoredPresent>, presents), (List<MissionDataP>, missions),
                 (FreeBattleLedger, freeBattle, "freeBattle"), (List<CampusView>, campusViews),
                 (List<ElectionVote>, votes), (List<EventTally>, eventPoints),
                 (List<u32>, electionResultsShown), (List<CostumeSetDataP>, costumeSets), (u32, rankingWeek))

    /// False from the creation of the user until the producer has a name.
    bool HasPlayer() const { return state.player_data.user_id != 0; }
    /// An id for a card or a stack that no other account uses.
    u64 NextUniqId() { return userId << 32 | ++uniqIdCount; }
};

/// The first record whose field has this value, or null.
template <class Records, class Record, class T>
auto* FindBy(Records& records, T Record::*field, const std::type_identity_t<T>& value) {
    const auto found = std::ranges::find(records, value, field);
    return found == records.end() ? nullptr : &*found;
}

} // namespace kelm::server
