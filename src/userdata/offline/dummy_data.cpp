/*
 * Fills the callers' lists and payloads with made-up data so the game can run offline. Each
 * overload takes payloads from Samples or rows from the master tables, turns them into records
 * where needed, and writes them into the argument. Most return at once while online, which leaves
 * real server data alone. Overloads are picked by the list's element type, and whether one
 * replaces or appends decides what a repeated call does.
 */
#include "userdata/offline/dummy_data.h"

#include "core/kelm_utils.h"
#include "master/events/event.h"
#include "userdata/offline/samples.h"

namespace kelm::Protocol {

namespace {

/// The list becomes one record for each sample payload.
template <class T, class Payload>
void Replace(PtrList<T>& list, const List<Payload>& payloads) {
    // Whatever the list held before is dropped, so repeated calls don't make it grow.
    list = ToWithMst<T>(payloads);
}

/// The records of the sample payloads go after what the list holds.
template <class T, class Payload>
void Append(PtrList<T>& list, const List<Payload>& payloads) {
    // Earlier entries stay, so calling twice without clearing the list gives the samples twice.
    AddRange(list, ToWithMst<T>(payloads));
}

} // namespace

void CreateDummyData(PtrList<CostumeSetData>& list, u32 charaId) {
    if (KelmUtils::IsOnline()) return;
    Append(list, Samples::CostumeSets(charaId));
}

void CreateDummyData(PtrList<EventData>& list) {
    if (KelmUtils::IsOnline()) return;
    Replace(list, Samples::Events());
}

EventDataP CreateDummyEventDataP(u32 eventId, EVENT_TYPE eventType) {
    // The ranking flag follows the table: 1 if the event has a ranking row, otherwise 0. Fields
    // not named here keep their defaults.
    return {.event_id = eventId,
            .event_type = eventType,
            .event_ranking_flag = static_cast<u8>(EventRankingTable::FindAtEventId(eventId) ? 1 : 0),
            .sprite_name = "banner_weekevent_001"};
}

void CreateDummyData(PtrList<RankingData>& list, u32 rankBase) {
    // There is no online check here, so the caller decides when to ask. Appending lets pages be
    // added one after another, each with its own base rank.
    Append(list, Samples::EventRanking(rankBase));
}

void CreateDummyData(PtrList<ExpeditionMst>& list) {
    if (KelmUtils::IsOnline()) return;
    // The list takes the table's rows directly; no sample payloads are involved.
    list = ExpeditionTable::List();
}

void CreateDummyData(PtrList<FreeLiveBattleUserData>& list) {
    if (KelmUtils::IsOnline()) return;
    Replace(list, Samples::FreeLiveBattleUsers());
}

void CreateDummyData(PtrList<FriendData>& list, const List<FRIEND_STATUS>& statusList) {
    if (KelmUtils::IsOnline()) return;
    Replace(list, Samples::Friends(100, statusList));
}

void CreateDummyData(PtrList<GachaData>& list, PtrList<GachaHistoryData>& historyList) {
    if (KelmUtils::IsOnline()) return;
    // Sampled once, so the gachas and the history come from the same payload.
    const RecvGachaGetListInfoR gachas = Samples::Gachas();
    Replace(list, gachas.gacha_list);
    Replace(historyList, gachas.gacha_history_list);
}

void GachaRunForOffline(u8 dischargeNum, const GachaData& gachaData, Ptr<GachaResultData>& resultData) {
    if (KelmUtils::IsOnline()) return;
    // Points the caller's pointer at a new result; an earlier result is not modified. Whether the
    // gacha is a friend one decides what is drawn.
    resultData = New<GachaResultData>(Samples::GachaDraw(dischargeNum, gachaData.IsFriend()));
}

void CreateDummyData(PtrList<LinkData>& list) {
    if (KelmUtils::IsOnline()) return;
    Replace(list, Samples::Links());
}

void CreateDummyData(bool isUseDummyData, LoadHomeDataP& data) {
    // Both conditions must hold: the caller asks for dummy data and the game is offline.
    if (!isUseDummyData || KelmUtils::IsOnline()) return;
    const LoadHomeDataP sample = Samples::Home();
    // Only these four fields are overwritten; the rest of the payload stays as the caller passed
    // it.
    data.new_friend_list = sample.new_friend_list;
    data.present_count = sample.present_count;
    data.friend_pending_count = sample.friend_pending_count;
    data.mission_receivable_count = sample.mission_receivable_count;
}

void CreateDummyData(LoginBonusDataP& data) {
    if (KelmUtils::IsOnline()) return;
    // Not const, so that the three lists can be moved out instead of copied.
    LoginBonusDataP sample = Samples::LoginBonus();
    data.count_login_bonus_list = std::move(sample.count_login_bonus_list);
    data.date_login_bonus_list = std::move(sample.date_login_bonus_list);
    data.time_login_bonus_list = std::move(sample.time_login_bonus_list);
}

void CreateDummyData(PtrList<PresentData>& list) {
    if (KelmUtils::IsOnline()) return;
    Replace(list, Samples::Presents());
}

void CreateDummyData(PtrList<IElectionRankingData>& list) {
    if (KelmUtils::IsOnline()) return;
    // The list holds pointers to the interface while the records are of a concrete type, so
    // Replace doesn't fit. The loop converts each pointer as it adds it, in the order of the
    // samples.
    list.clear();
    for (const Ptr<ElectionRankingData>& line : ToWithMst<ElectionRankingData>(Samples::ElectionRanking()))
        list.push_back(line);
}

void CreateDummyData(PtrList<ProducerRankingData>& list, u32 rankBase) {
    Append(list, Samples::ProducerRanking(rankBase));
}

void CreateDummyData(PtrList<CoopLiveData>& list) {
    if (KelmUtils::IsOnline()) return;
    // The payloads here are plain live ids taken from the table, one record for each row.
    Replace(list, Select(CoopLiveTable::List(), &CoopLiveMst::LiveId));
}

void CreateDummyData(PtrList<ShopCostumeData>& list) {
    if (KelmUtils::IsOnline()) return;
    // Appended, so offers already in the list stay in front of the samples.
    Append(list, Samples::ShopCostumes());
}

void CreateDummyData(PtrList<ShopGoodsData>& list) {
    if (KelmUtils::IsOnline()) return;
    Append(list, Samples::ShopGoods());
}

void CreateDummyData(PtrList<SupportUserData>& list) {
    if (KelmUtils::IsOnline()) return;
    Append(list, Samples::SupportUsers());
}

} // namespace kelm::Protocol
