/*
 * Keeps the player's quests, mission notices, expedition and campus areas in memory, one namespace
 * of static state for each. The RegisterNotify functions hook handlers onto protocol events; those
 * handlers fill the state, and the screens read it through the accessors. Send functions pass a
 * request on and run the caller's callback when it succeeds, while several of them take a shortcut
 * offline. Each Clear resets its own namespace's state but leaves the subscriptions in place.
 */
#include "core/kelm_utils.h"
#include "core/random_utils.h"
#include "core/scene/frame_wait_utils.h"
#include "core/settings/mng_server_info.h"
#include "net/server_errors.h"
#include "protocol/messages/campus.h"
#include "protocol/messages/expedition.h"
#include "protocol/messages/mission.h"
#include "protocol/messages/quest.h"
#include "userdata/managers/mng_campus_event_data.h"
#include "userdata/managers/mng_expedition_data.h"
#include "userdata/managers/mng_mission_data.h"
#include "userdata/managers/mng_quest_data.h"
#include "userdata/managers/subscribe.h"
#include "userdata/quests/ending_quest.h"
#include "userdata/requests/collect.h"

#include <cmath>

namespace kelm {

namespace MngQuestData {

// A load replaces the whole list, and the occur push only adds to its end.
static PtrList<QuestData> g_list;

/// Once, when the manager is first used. A quest's new mark redraws nothing: the screens that show it read
/// it as they draw.
static void SubscribeOnce() {
    [[maybe_unused]] static const EventToken token = QuestData::mChanged += [] {};
}

const PtrList<QuestData>& List() {
    SubscribeOnce();
    return g_list;
}

// One cleared quest on easy difficulty that matches the first ending row is enough. With no ending
// row the answer is false, and the row is tested before the lambda dereferences it.
bool CanPlayEnding() {
    SubscribeOnce();
    const Ptr<EndingStgMst> ending = EndingStgTable::First();
    return ending && Any(g_list, [&](const Ptr<QuestData>& quest) {
               return quest->IsClear() && quest->IsEasyDifficulty() &&
                      EndingStgMstExt::CheckEndingQuest(*ending, *quest);
           });
}

void Clear() {
    SubscribeOnce();
    g_list.clear();
}

void RegisterNotify() {
    SubscribeOnce();
    // The shared form of the subscription is used because the records refer to parts of the
    // payload, which must stay alive as long as they do.
    OnLoadDataShared([](const Ptr<LoadDataP>& data) {
        g_list = ToList(QuestDataExt::ToWithMst(PartsOf(data, data->quest_list)));
    });
    Protocol::recv_quest_occur_r +=
        [](const auto& push) { AddRange(g_list, ToList(QuestDataExt::ToWithMst(push.quest_list))); };
}

} // namespace MngQuestData

namespace MngMissionData {

// Achieved ids wait here until a dialog takes them. The two flags only hold dialogs back; they
// don't stop ids from being queued.
static struct {
    List<u32> achieved;
    bool isOpening = false;
    /// Seconds of game time before the next notice opens.
    float delay = 0;
    bool isDisabled = false;
} g_notices;

/// At once without a delay; otherwise after it, which then goes back to 0, so it holds for one notice only.
void OpenMissionNoticeUI(const Ptr<MissionMst>& mission, Action<> onCompleted) {
    // Captures by value, because with a delay the action runs after this function has returned.
    Action<> open = [=] { PlayerHooks::Show(PlayerHooks::OpenMissionNotice, mission, onCompleted); };
    // The tolerance stands in for an exact comparison of floats: 0.0005 opens at once, 0.5 waits
    // half a second.
    if (std::abs(g_notices.delay) <= 0.001f) return open();
    FrameWaitUtils::CallWaitForSeconds(g_notices.delay, [open] {
        // Reset before opening, so that a further notice requested while this one opens doesn't
        // wait again.
        g_notices.delay = 0;
        open();
    });
}

// Only queues the ids. Showing them takes a call of OpenMissionClearDialog.
void OnRecvMissionAchieve(const List<u32>& missionIds) {
    AddRange(g_notices.achieved, missionIds);
}

// Takes one id per call and shows one notice at a time. With ids 7 and 9 queued, the first call
// opens 7, a call while it is open does nothing, and 9 needs another call after 7 has completed.
void OpenMissionClearDialog() {
    if (g_notices.isDisabled || g_notices.isOpening || g_notices.achieved.empty()) return;
    const Ptr<MissionMst> mission = MissionTable::FindAtMissionId(Dequeue(g_notices.achieved));
    // Raised before the notice opens: if the callback ran at once and the flag were set
    // afterwards, it would stay up and block every later notice.
    g_notices.isOpening = true;
    OpenMissionNoticeUI(mission, [] { g_notices.isOpening = false; });
}

void SetDelay(float seconds) {
    g_notices.delay = seconds;
}

// Ids received while notices are disabled stay queued and can be shown once they are enabled
// again.
void SetIsEnable(bool isEnable) {
    g_notices.isDisabled = !isEnable;
}

void SendMissionGetList(Action<PtrList<MissionData>> onCompleted) {
    // The collector is set up before the request goes out, so the reply's list is already in it
    // when the completion reads it.
    const auto info = Protocol::Collect(Protocol::recv_mission_get_list_info_r_once);
    Protocol::send_mission_get_list(
        [=] { onCompleted(ToList(MissionDataExt::ToWithMst(info->mission_list))); });
}

void Clear() {
    // Drops the queued ids and the delay, and also enables notices again.
    g_notices = {};
}

void RegisterNotify() {
    KELM_ON_BOTH_LINKS(recv_mission_achieve_r,
                       [](const auto& push) { OnRecvMissionAchieve(push.mission_id_list); });
}

} // namespace MngMissionData

namespace MngExpeditionData {

static Ptr<ExpeditionData> g_data;

const Ptr<ExpeditionData>& Data() {
    return g_data;
}

bool IsExpedition(const CardData& card) {
    // The state is tested first, so the card list is read only when there is an expedition.
    return IsNotNone() && Contains(g_data->CardUniqidList(), card.UniqId());
}

void SendExpeditionCheck(Action<> onSuccess) {
    // Without an expedition there is nothing to ask. Offline, one whose time has passed also
    // succeeds at once: with a completion time of 1000, that holds from 1001 on, not yet at 1000.
    if (IsNone() || (KelmUtils::IsOffline() && g_data->CompleteTimeUt() < MngServerInfo::NowUt()))
        return onSuccess();
    Protocol::send_expedition_check(g_data->Id(), onSuccess, ServerErrors::OnCardError);
}

void SendExpeditionRun(u32 expeditionId, const string& /*deckName*/, const List<u64>& cardUniqIds,
                       Action<> onSuccess) {
    Protocol::send_expedition_run(expeditionId, cardUniqIds, onSuccess, ServerErrors::OnCardError);
}

void SendExpeditionImmediateComplete(const Ptr<ExpeditionData>& data, Action<> onSuccess) {
    if (KelmUtils::IsOffline()) return onSuccess();
    Protocol::send_expedition_immediate_complete(data->Id(), onSuccess, ServerErrors::OnCardError);
}

void SendExpeditionRewardReceiveCheck(const Ptr<ExpeditionData>& data, Action<bool> onSuccess) {
    Protocol::send_expedition_reward_receive_check(
        data->Id(),
        [=](const RecvExpeditionRewardReceiveCheckR& reply) { onSuccess(reply.present_over_flag == 1); });
}

// Works on the held expedition, not on the argument. The status changes only after the request
// succeeds, so a failed one leaves the expedition as it was.
void SendExpeditionRewardReceive(const Ptr<ExpeditionData>& /*data*/, Action<> onSuccess) {
    const auto onReceived = [=] {
        // Offline the gain is applied here, limited to the card's maximum: 95 plus 10 with a
        // maximum of 100 gives 100.
        if (KelmUtils::IsOffline())
            for (const Ptr<CardData>& card : NotNull(g_data->CardList()))
                card->Data().dear = std::min(card->Dear() + g_data->Dear(), card->DearMax());
        // Set before the callback, so the caller already sees the expedition as finished.
        g_data->Data().status = EXPEDITION_STATUS::NONE;
        onSuccess();
    };
    Protocol::send_expedition_reward_receive(g_data->Id(), onReceived, ServerErrors::OnCardError);
}

// Makes a new record around the given payload. A pointer taken from Data earlier still refers to
// the previous record.
void UpdateExpeditionData(Ptr<ExpeditionDataP> data) {
    g_data = New<ExpeditionData>(std::move(data));
}

// The caller keeps its payload, so the record gets a copy of its own.
void UpdateExpeditionData(const ExpeditionDataP& data) {
    UpdateExpeditionData(New<ExpeditionDataP>(data));
}

void Clear() {
    g_data = nullptr;
}

void RegisterNotify() {
    OnLoadDataShared([](const Ptr<LoadDataP>& data) {
        // Only the first entry is used. An empty list leaves the current expedition untouched.
        if (!data->expedition_data.empty()) UpdateExpeditionData(PartsOf(data, data->expedition_data)[0]);
    });
    Protocol::recv_expedition_data_r += [](const auto& push) { UpdateExpeditionData(push.expedition_data); };
}

} // namespace MngExpeditionData

namespace MngCampusEventData {

static PtrList<CampusAreaData> g_list;
// Derived from the list; any code that changes the list has to recount through UpdateNoticeCount.
static int g_noticeCount = 0;

static void Replace(PtrList<CampusAreaData> areas) {
    g_list = std::move(areas);
    UpdateNoticeCount();
}

void OnRecvUpdateCampusArea(const SharedValue<CampusAreaDataP>& data) {
    const auto area =
        Find(g_list, [&](const auto& held) { return held->CampusAreaId() == data->campus_area_id; });
    // An area that isn't held is ignored, without a recount or an event.
    if (!area) return;
    area->Set(data);
    UpdateNoticeCount();
}

const PtrList<CampusAreaData>& List() {
    return g_list;
}

int NoticeCount() {
    return g_noticeCount;
}

// Counts the open areas not yet viewed whose event has a nonzero id and an existing character. The
// check for a null event must come before the calls on it.
void UpdateNoticeCount() {
    g_noticeCount = Count(g_list, [](const Ptr<CampusAreaData>& area) {
        return area->IsOpen() && area->IsNotViewed() && area->EventMst() &&
               area->EventMst()->CampusEventId() != 0 && area->EventMst()->IsExistChara();
    });
    // Raised after the count is stored, so handlers that read NoticeCount get the new value. It is
    // raised even if the number stayed the same.
    PlayerEvents::OnCampusAreaDataChanged();
}

void SendCampusEventCheck(Action<> onCompleted) {
    Protocol::send_campus_event_check(onCompleted);
}

void SendCampusEventEnd(const Ptr<CampusAreaData>& area, Action<> onCompleted) {
    if (KelmUtils::IsOffline()) {
        // Offline no reply will come to mark the area, so it is marked as viewed here.
        area->Data().view_flag = 1;
        return onCompleted();
    }
    Protocol::send_campus_event_end(area->CampusAreaId(), onCompleted);
}

void SendCampusEventEndIfNotViewed(const Ptr<CampusAreaData>& area, Action<> onCompleted) {
    if (area->IsViewed()) return onCompleted();
    SendCampusEventEnd(area, onCompleted);
}

void CreateDummyData() {
    // Goes through Replace like a server list, so the count and the change event follow in the
    // same way.
    Replace(Select(CampusAreaTable::List(),
                   [](const Ptr<CampusAreaMst>& area) { return CampusAreaDataExt::CreateDummyData(*area); }));
}

void Clear() {
    g_list.clear();
    g_noticeCount = 0;
}

void RegisterNotify() {
    Protocol::recv_campus_event_list_r +=
        [](const auto& item) { Replace(ToList(CampusAreaDataExt::ToWithMst(item.campus_area_data_list))); };
    Protocol::recv_update_campus_area_r += [](const auto& push) { OnRecvUpdateCampusArea(push.campus_area); };
}

} // namespace MngCampusEventData

} // namespace kelm
