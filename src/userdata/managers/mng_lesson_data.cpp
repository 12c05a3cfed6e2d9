#include "userdata/managers/mng_lesson_data.h"

#include "userdata/quests/lesson_event_data.h"

#include "core/kelm_utils.h"
#include "core/random_utils.h"
#include "net/server_errors.h"
#include "protocol/messages/album.h"
#include "protocol/messages/card.h"
#include "protocol/messages/costume.h"
#include "protocol/messages/free_live.h"
#include "protocol/messages/player.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/managers/mng_player_data.h"
#include "userdata/managers/subscribe.h"

namespace kelm::MngLessonData {

namespace {

// None until the first `Clear` or login; an invalid one stands for no course, or no supporter.
Ptr<LessonData> g_data;
Ptr<kelm::SupportUserData> g_support;

/// Offline, makes the change to the course that the server would push: in the held record itself, so that
/// whoever holds it sees the change, then wrapped anew so that what is worked out from it is worked out
/// again.
void EditIfOffline(const Action<LessonDataP&>& edit) {
    if (KelmUtils::IsOnline()) return;
    const Ptr<LessonData> held = Data();
    edit(held->Data());
    g_data = New<LessonData>(*held);
}

u32 RandomLessonId(const QuestMst& quest) {
    return OrEmpty(ElementAtRandom(quest.LessonMenuMstList())).LessonId();
}

void StartOffline(const QuestData& quest) {
    LessonDataP lesson{.quest_id = quest.QuestId()};
    const List<u64>& cards = MngDeckData::MainDeckData()->CardUniqIdList();
    int position = 0;
    for (LessonMemberDataP* member : MembersOf(lesson))
        *member = {.card_uniqid = ElementAtOrDefault(cards, position++),
                   .lesson_id = RandomLessonId(OrEmpty(quest.Mst()))};
    g_data = New<LessonData>(New<LessonDataP>(std::move(lesson)));

    if (PlayerHooks::IsProduceTest()) return;
    // A cost above the stored stamina takes it to 0.
    u16& stamina = MngPlayerData::Data().stamina;
    stamina = static_cast<u16>(stamina - std::min<u32>(stamina, quest.UseStamina()));
}

void PlayTurnOffline(LessonDataP& lesson) {
    ++lesson.turn;
    // The flags belong to the live of the turn that is over: left set, a later live reads as played and the
    // course passes it by.
    lesson.live_play_flag = lesson.live_end_flag = lesson.live_clear_flag = 0;
    // New members and stars, as a push brings them: a snapshot of the turn before shares the old ones.
    for (SharedValue<LessonMemberDataP>* slot : MemberSlotsOf(lesson)) {
        LessonMemberDataP member = **slot;
        member.star_data = {RandomUtils::Range(30u), RandomUtils::Range(30u), RandomUtils::Range(30u)};
        member.lesson_id = RandomLessonId(OrEmpty(Data()->QuestMst()));
        member.lesson_success_type = ElementAtRandom({SUCCESS_TYPE::NORMAL, SUCCESS_TYPE::FAILURE});
        lesson.star_data = *lesson.star_data + *member.star_data;
        *slot = std::move(member);
    }
    lesson.item_add_num = RandomUtils::Flag();
    lesson.card_add_num = RandomUtils::Flag();
}

void EndLiveIfOffline(bool isClear) {
    EditIfOffline([=](LessonDataP& lesson) {
        lesson.live_end_flag = 1;
        lesson.live_clear_flag = isClear;
    });
}

/// The success callback of a request that spends a turn.
Action<> AfterTurn(Action<Ptr<LessonData>> onCompleted) {
    return [=, before = New<LessonData>(New<LessonDataP>(Data()->Data()))] {
        EditIfOffline(PlayTurnOffline);
        onCompleted(before);
    };
}

/// The success callback of a request that may bring a lesson event.
Action<> AfterEvent(Action<Ptr<LessonEventData>> onCompleted) {
    const auto event = New<Ptr<LessonEventData>>();
    Protocol::recv_quest_lesson_event_info_r_once +=
        [event](const auto& item) { *event = New<LessonEventData>(item.lesson_event_data.Shared()); };
    return [=] { onCompleted(*event); };
}

Action<> InitThen(Action<> onCompleted) {
    return [=] {
        Init();
        onCompleted();
    };
}

/// Catches the items of the reply to a cleared course, and makes the result of them and of `before` once
/// the reply is in.
Action<> CollectResult(QUEST_RESULT_TYPE type, const Ptr<QuestData>& quest, const QuestResultBefore& before,
                       bool isFirstClear, Action<Ptr<QuestResultData>> onCompleted) {
    using namespace Protocol;
    // The quest takes its new clear and mission marks as the result arrives.
    // Empty unless the reply brings the item; made of it, it shares the item's stars and lists.
    const auto info = New<RecvLiveResultInfo>();
    recv_quest_result_info_r_once += [info, quest](const RecvQuestResultInfoR& received) {
        *info = RecvLiveResultInfo(received);
        quest->SetResultInfo(received);
    };
    // A reply without these pushes leaves the level and exp as they were.
    const auto level = Collect(recv_player_update_level_r_once, {.level = MngPlayerData::Level()});
    const auto exp = Collect(recv_player_update_exp_r_once, {.exp = MngPlayerData::Exp()});
    const auto cards = Collect(recv_card_update_param_r_once);
    const auto costumes = Collect(recv_costume_update_r_once);
    const auto points = Collect(recv_event_update_point_r_once);
    const auto songs = Collect(recv_free_live_music_insert_r_once);
    const auto stages = Collect(recv_free_live_stage_insert_r_once);
    const auto stories = Collect(recv_album_story_insert_r_once);
    const auto quests = Collect(recv_quest_occur_r_once);
    return [=] {
        const auto& costumesBefore = before.m_costumeList;
        onCompleted(New<QuestResultData>(
            false, type, *info, before.m_questData, quest, before.m_level, level->level, before.m_exp,
            exp->exp, ToList(CardParamDataExt::ToWithMst(cards->card_list)), before.m_cardList,
            costumesBefore[0], costumesBefore[1], costumesBefore[2], costumesBefore[3], costumesBefore[4],
            FindAll(ToWithMst<CostumeData>(costumes->costume_list), &CostumeData::IsMaster),
            before.m_abilityList, before.m_masterSkillList, isFirstClear, EventUpdatePoint(points),
            ToList(MusicDataExt::ToWithMst(PartsOf(songs, songs->music_list))),
            ToWithMst<StageData>(stages->stage_list), ToWithMst<StoryData>(stories->story_list),
            ToWithMst<QuestData>(quests->quest_list), before.m_charaList, before.m_currencyList));
    };
}

} // namespace

Ptr<LessonData> Data() {
    return g_data ? g_data : New<LessonData>();
}

Ptr<kelm::SupportUserData> SupportUserData() {
    return g_support ? g_support : New<kelm::SupportUserData>();
}

void OnRecvLoadData(const Ptr<LoadDataP>& data) {
    Init();
    if (data->suspend_data.empty()) return;
    QuestSuspendDataP& course = data->suspend_data[0];
    g_data = New<LessonData>(course.lesson_data.Shared());
    if (!course.support_user_data.empty())
        g_support = New<kelm::SupportUserData>(Ptr<SupportUserDataP>(data, &course.support_user_data[0]));
}

void SendQuestReceive(const Ptr<QuestData>& quest, const Ptr<kelm::SupportUserData>& support,
                      Action<> onCompleted) {
    if (KelmUtils::IsOffline()) {
        StartOffline(*quest);
        return onCompleted();
    }
    const auto onSuccess = [=] {
        g_support = support;
        onCompleted();
    };
    const u64 userId = support ? support->PlayerSummaryData()->UserId() : 0;
    const u64 cardUniqId = support ? support->CardData()->UniqId() : 0;
    Protocol::send_quest_receive(quest->QuestId(), userId, cardUniqId, onSuccess, ServerErrors::OnCardError);
}

void SendQuestSetLessonPolicy(LESSON_POLICY_TYPE policy, bool isHot, Action<> onCompleted) {
    Protocol::send_quest_set_lesson_policy(policy, isHot, onCompleted);
}

void SendQuestLessonChange(int memberIndex, u32 lessonId, Action<> onCompleted) {
    // The wire takes the low 8 bits; offline the same member is meant, and one past the five changes nothing.
    const auto member = static_cast<u8>(memberIndex);
    if (KelmUtils::IsOffline()) {
        EditIfOffline([=](LessonDataP& lesson) {
            const List<SharedValue<LessonMemberDataP>*> slots = MemberSlotsOf(lesson);
            if (!slots.HasIndex(member)) return;
            LessonMemberDataP changed = **slots[member];
            changed.lesson_id = lessonId;
            *slots[member] = std::move(changed);
        });
        return onCompleted();
    }
    Protocol::send_quest_lesson_change(member, lessonId, onCompleted);
}

void SendQuestLesson(Action<Ptr<LessonData>> onCompleted) {
    // Offline the turn is played here instead of a request.
    if (KelmUtils::IsOffline()) return AfterTurn(onCompleted)();
    Protocol::send_quest_lesson(AfterTurn(onCompleted));
}

void SendQuestLessonAll(u32 lessonId, Action<Ptr<LessonData>> onCompleted) {
    if (KelmUtils::IsOffline()) return AfterTurn(onCompleted)();
    Protocol::send_quest_lesson_all(lessonId, AfterTurn(onCompleted));
}

void SendQuestLessonRest(Action<Ptr<LessonData>> onCompleted) {
    if (KelmUtils::IsOffline()) return AfterTurn(onCompleted)();
    Protocol::send_quest_lesson_rest(AfterTurn(onCompleted));
}

void SendQuestLessonConditionAdjust(Action<Ptr<LessonData>> onCompleted) {
    if (KelmUtils::IsOffline()) return AfterTurn(onCompleted)();
    Protocol::send_quest_lesson_condition_adjust(AfterTurn(onCompleted));
}

void SendQuestLessonCharaEvent(int selectNum, Action<Ptr<LessonEventData>> onCompleted) {
    if (KelmUtils::IsOffline()) return onCompleted(nullptr);
    Protocol::send_quest_lesson_chara_event(static_cast<u8>(selectNum), AfterEvent(onCompleted));
}

void SendQuestLessonGuestEvent(Action<Ptr<LessonEventData>> onCompleted) {
    if (KelmUtils::IsOffline()) return onCompleted(nullptr);
    Protocol::send_quest_lesson_guest_event(AfterEvent(onCompleted));
}

void SendQuestLiveRehearsal(u32 liveId, Action<> onCompleted) {
    const auto onSuccess = [=] {
        EditIfOffline([](LessonDataP&) {});
        onCompleted();
    };
    Protocol::send_quest_live_rehearsal(liveId, onSuccess, ServerErrors::OnCardError);
}

void SendQuestLiveStart(u32 liveId, u32 musicId, const List<u64>& buffItemUniqIds, Action<> onCompleted) {
    const auto onSuccess = [=] {
        EditIfOffline([](LessonDataP& lesson) { lesson.live_play_flag = 1; });
        onCompleted();
    };
    Protocol::send_quest_live_start(liveId, musicId, buffItemUniqIds, onSuccess, ServerErrors::OnCardError);
}

void SendQuestLiveSkip(u32 liveId, u32 musicId, Action<Ptr<ProduceLiveSkipData>> onCompleted) {
    const auto scores = Protocol::Collect(Protocol::recv_quest_live_score_info_r_once);
    const auto rewards = Protocol::Collect(Protocol::recv_quest_live_result_info_r_once);
    const auto onSuccess = [=] {
        EndLiveIfOffline(true);
        onCompleted(New<ProduceLiveSkipData>(*scores, *rewards));
    };
    Protocol::send_quest_live_skip(liveId, musicId, onSuccess, ServerErrors::OnCardError);
}

void SendQuestLiveEnd(u32 score, const PlayerResultData& result, bool isClear,
                      Action<Ptr<QuestLiveResultData>> onCompleted) {
    // An empty result unless the reply brings one.
    const auto rewards = New<Ptr<QuestLiveResultData>>(New<QuestLiveResultData>());
    Protocol::recv_quest_live_result_info_r_once += [=, questId = Data()->QuestId()](const auto& push) {
        *rewards = New<QuestLiveResultData>(questId, *push.live_result_data);
    };
    const auto onSuccess = [=] {
        EndLiveIfOffline(isClear);
        onCompleted(*rewards);
    };
    Protocol::send_quest_live_end(score, isClear, result.ToJson(), onSuccess, ServerErrors::OnCardError);
}

void SendQuestContinue(Action<> onCompleted) {
    Protocol::send_quest_continue(onCompleted, ServerErrors::OnCardError);
}

void SendQuestContinueBuff(u32 continueBuffId, Action<> onCompleted) {
    const auto onSuccess = [=] {
        if (g_data) {
            // A new list, so that whoever holds the old one keeps it as it was.
            List<u32> buffs = g_data->Data().live_continue_buff_list;
            buffs.push_back(continueBuffId);
            g_data->Data().live_continue_buff_list = std::move(buffs);
        }
        onCompleted();
    };
    Protocol::send_quest_continue_buff(continueBuffId, onSuccess, ServerErrors::OnCardError);
}

void SendQuestResultClear(Action<Ptr<QuestResultData>> onCompleted) {
    Ptr<QuestData> quest = Data()->QuestData();
    // An event quest may have left the list while its course was suspended.
    if (!quest) quest = New<QuestData>(QuestDataP{.quest_id = Data()->QuestId()});
    const QUEST_RESULT_TYPE type = ToQuestResultType(quest->QuestType());
    if (KelmUtils::IsOffline()) {
        Init();
        return onCompleted(New<QuestResultData>(type));
    }
    // The reply does not say; a quest that was not cleared before this result is cleared for the first time.
    const Action<> makeResult =
        CollectResult(type, quest, QuestResultBefore::Take(quest, MngDeckData::MainDeckData()->CardList()),
                      quest->IsNotClear(), onCompleted);
    Protocol::send_quest_result(1, [makeResult] {
        makeResult();
        Init();
    });
}

void SendQuestResultFailure(Action<> onCompleted) {
    if (KelmUtils::IsOffline()) return InitThen(onCompleted)();
    Protocol::send_quest_result(0, InitThen(onCompleted));
}

void SendQuestSuspendDelete(Action<> onCompleted) {
    Protocol::send_quest_suspend_delete(InitThen(onCompleted));
}

void Init() {
    g_data = New<LessonData>();
    g_support = New<kelm::SupportUserData>();
}

void Clear() {
    Init();
}

void RegisterNotify() {
    OnLoadDataShared(OnRecvLoadData);
    Protocol::recv_quest_lesson_data_r +=
        [](const auto& push) { g_data = New<LessonData>(push.lesson_data.Shared()); };
}

} // namespace kelm::MngLessonData
