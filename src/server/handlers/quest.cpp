// The steps of a produce course, and which may follow which.

#include "core/sequence.h"
#include "master/items/item_buff.h"
#include "master/quests/quest_continue_buff.h"
#include "protocol/messages/friend.h"
#include "protocol/messages/player.h"
#include "server/course.h"
#include "server/events.h"
#include "server/player.h"
#include "server/supporters.h"

namespace kelm::server {
namespace {

using enum RESULT_CODE;

void PlayerGetSupportList(Call& call, const RecvPlayerGetSupportList&) {
    call.Send(RecvPlayerGetSupportListInfoR{ListSupporters(call)});
}

void QuestReceive(Call& call, const RecvQuestReceive& request) {
    // One course at a time: suspend data that is not empty means a course is under way, until
    // QuestResult or QuestSuspendDelete clears it.
    Require(call.State().suspend_data.empty(), ERROR_ALREADY_DO);
    Required(FindBy(call.State().quest_list, &QuestDataP::quest_id, request.quest_id), ERROR_QUEST_NOT_OPEN)
        .new_flag = 0;
    Require(IsQuestOnNow(request.quest_id, call.now), ERROR_EVENT_NOT_OPEN);
    List<SupportUserDataP> supporters;
    // Id 0 means that no supporter was chosen, and the course begins with an empty list.
    if (request.support_user_id != 0) {
        supporters.push_back(Required(FindSupporter(call, request.support_user_id), ERROR_PLAYER_NOT_FOUND));
        // The supporter may have changed cards since the client showed the list. Comparing the
        // card's unique id keeps the course from starting with a card that the player did not
        // pick.
        Require(supporters[0].support_card_data->card_uniqid == request.support_card_uniqid,
                ERROR_PLAYER_SUPPORT_CARD_CHANGED);
    }
    const Course course = Course::Begin(call, request.quest_id, supporters);
    SpendStamina(call, course.Quest().UseStamina());
    course.Push();
}

void QuestSetLessonPolicy(Call& call, const RecvQuestSetLessonPolicy& request) {
    Course course(call);
    // The policy can be chosen again until the first lesson moves the turn off 0, and not after.
    Require(course.Lesson().turn == 0, ERROR_ALREADY_DO);
    Require(Contains(LessonPolicyTypeUtils::ListWithoutNone(), request.lesson_policy_type));
    // A course that is resumed before its first lesson asks again. What has been paid for stays.
    if (request.hot_flag && !course.Lesson().hot_flag) {
        SpendStamina(call, course.Quest().HotModeUseStamina());
        course.Lesson().hot_flag = 1;
    }
    course.Lesson().policy_type = request.lesson_policy_type;
    course.AssignLessons();
    course.Push();
}

void QuestLesson(Call& call, const RecvQuestLesson&) {
    Course course(call);
    const u8 turn = course.Lesson().turn;
    // With a LessonCount of 4, turns 0 to 3 pass and 4 is refused. Turn 0 has nothing before it to
    // finish; from turn 1 on, the current turn must be done first.
    Require(turn < course.Quest().LessonCount() && (turn == 0 || course.IsTurnDone()));
    course.TakeLessons();
    course.Push();
}

/// Refuses unless that live is due, and may be played to that song.
void ChooseLive(Call& call, const Course& course, u32 liveId, u32 musicId) {
    const Ptr<QuestLiveMst> live = course.Live();
    // A live that has ended cannot be chosen again. QuestContinue clears the end flag when the
    // player pays for another try.
    Require(live && live->LiveId() == liveId && !course.Lesson().live_end_flag);
    // A live open to any music takes a song from the player's own list. Otherwise the live's own
    // list decides, and the player need not hold the song.
    Require(live->IsAnyMusic() ? FindBy(call.State().music_list, &MusicDataP::music_id, musicId) != nullptr
                               : Contains(live->MusicIdList(), musicId));
    course.Lesson().live_id = liveId;
    course.Lesson().live_music_id = musicId;
}

void QuestLiveStart(Call& call, const RecvQuestLiveStart& request) {
    const Course course(call);
    ChooseLive(call, course, request.live_id, request.music_id);
    // The request names stacks by unique id, while the lesson keeps item ids, which SpendItem
    // returns. An item without a row in the buff table is refused.
    for (const u64 stack : request.buff_item_uniqid_list) {
        const u32 itemId = SpendItem(call, stack);
        Required(ItemBuffTable::FindAtItemId(itemId), ERROR_ITEM_USE_UNABLE);
        course.Lesson().live_buff_item_list.push_back(itemId);
    }
    // QuestLiveEnd refuses a result unless this flag is set.
    course.Lesson().live_play_flag = 1;
    course.Push();
}

/// The live is played on the client, so its word is taken for the outcome.
void QuestLiveEnd(Call& call, const RecvQuestLiveEnd& request) {
    Course course(call);
    Require(course.Lesson().live_play_flag);
    LiveFeats feats;
    Routes::Read(request.json_live_data, &feats, TypeOf<LiveFeats>());
    // Set after the JSON is read, so that the request's score replaces any total in the live data.
    feats.total_score = request.score;
    call.Send(RecvQuestLiveResultInfoR{course.EndLive(request.is_clear != 0, feats)});
    course.Push();
}

// Settles the due live without playing it: the same checks as QuestLiveStart, then estimated
// scores in place of the client's report. No play flag is needed, and no buff items are spent.
RecvQuestLiveSkipR QuestLiveSkip(Call& call, const RecvQuestLiveSkip& request) {
    Course course(call);
    ChooseLive(call, course, request.live_id, request.music_id);
    const RecvQuestLiveScoreInfoR scores = course.EstimateScores();
    // Both references point into `scores`, which has to stay alive while they are used.
    const ScoreDataP &own = *scores.user_score_data, &rival = *scores.rival_score_data;
    // Two of the three categories win, and a tie counts for the player. Own 100, 80, 50 against
    // 100, 90, 40 gives 1 + 0 + 1 = 2, a win, with a total of 230.
    const bool isWon =
        (own.vocal >= rival.vocal) + (own.dance >= rival.dance) + (own.style >= rival.style) >= 2;
    const LiveFeats feats{own.vocal + own.dance + own.style, own.vocal, own.dance, own.style};
    call.Send(scores);
    call.Send(RecvQuestLiveResultInfoR{course.EndLive(isWon, feats)});
    course.Push();
    return {SUCCESS, isWon ? LIVE_RESULT_TYPE::WIN : LIVE_RESULT_TYPE::LOSE};
}

void QuestContinue(Call& call, const RecvQuestContinue&) {
    const Course course(call);
    CourseLedger& ledger = course.Ledger();
    // With a ContinueCountMax of 3, counts 0 to 2 may continue and 3 may not. All of this is
    // checked before any gems are paid.
    Require(course.IsLiveLost() && course.Quest().CanLiveContinue() &&
            ledger.liveContinueCount < course.Quest().ContinueCountMax());
    PayGems(call, BILLING_ACTION_ID::LIVE_CONTINUE);
    ledger.hasContinued = true;
    ++ledger.liveContinueCount;
    // Each paid continue earns one buff, which QuestContinueBuff takes off this count when it is
    // picked.
    ++ledger.unpickedBuffs;
    // The two flags put the live back in play, so QuestLiveEnd accepts a second result.
    course.Lesson().live_play_flag = 1;
    course.Lesson().live_end_flag = 0;
    course.Push();
}

/// Pushes nothing: the client adds the pick to its own list.
void QuestContinueBuff(Call& call, const RecvQuestContinueBuff& request) {
    const Course course(call);
    // The row itself is not used; the lookup is there to refuse an unknown id before a pick is
    // spent.
    Required(QuestContinueBuffTable::FindAtContinueBuffId(request.continue_buff_id));
    Require(course.Ledger().unpickedBuffs > 0, ERROR_ALREADY_DO);
    --course.Ledger().unpickedBuffs;
    course.Lesson().live_continue_buff_list.push_back(request.continue_buff_id);
}

void QuestResult(Call& call, const RecvQuestResult& request) {
    Course course(call);
    if (request.is_clear) {
        // The pay-out needs every lesson turn taken and the last one done. A course that was not
        // cleared skips this and ends without pay.
        Require(course.Lesson().turn >= course.Quest().LessonCount() && course.IsTurnDone());
        call.Send(course.PayOut());
    }
    // Cleared for both outcomes, so that QuestReceive can start the next course.
    call.State().suspend_data.clear();
}

// Gives the course up at any point, with no pay-out and no stamina returned.
void QuestSuspendDelete(Call& call, const RecvQuestSuspendDelete&) {
    call.State().suspend_data.clear();
}

} // namespace

void AddQuestRoutes(Routes& routes) {
    routes.Add(PlayerGetSupportList);
    routes.Add(QuestReceive);
    routes.Add(QuestSetLessonPolicy);
    routes.Add(QuestLesson);
    routes.Add(QuestLiveStart);
    routes.Add(QuestLiveEnd);
    routes.Add(QuestLiveSkip);
    routes.Add(QuestContinue);
    routes.Add(QuestContinueBuff);
    routes.Add(QuestResult);
    routes.Add(QuestSuspendDelete);
}

} // namespace kelm::server
