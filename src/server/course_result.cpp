// What a finished course gives and unlocks.

#include "core/list_helpers.h"
#include "master/cards/ability.h"
#include "master/cards/card_memorial.h"
#include "master/cards/costume.h"
#include "master/cards/master_skill.h"
#include "master/player/const.h"
#include "master/quests/quest_reward.h"
#include "master/story/story.h"
#include "protocol/messages/card.h"
#include "server/course.h"
#include "server/events.h"
#include "server/missions.h"
#include "server/player.h"
#include "server/tables.h"
#include "userdata/cards/card_data.h"
#include "userdata/quests/lesson_data.h"

namespace kelm::server {
namespace {

/// The event points of a cleared course of the easiest grade, before its fans are added.
constexpr u32 EVENT_POINT_BASE = 100;

/// Where a quest stands on the way through the story.
std::tuple<u32, u32> EpisodeOf(const QuestMst& quest) {
    // Tuples compare the chapter first, so episode 1 of chapter 2 comes after episode 9 of chapter
    // 1.
    return {quest.ChapterNumber(), quest.EpisodeNumber()};
}

// Opens at most one quest: the earliest episode among `quests`, at its lowest difficulty. Does
// nothing if there are none or if that quest is already listed, so no entry is doubled or marked
// new again.
void OpenEasiest(Call& call, const QuestTable::Rows& quests) {
    const Ptr<QuestMst> quest = FindMin(
        quests, [](const Ptr<QuestMst>& row) { return std::tuple(EpisodeOf(*row), row->DifficultType()); });
    if (quest && !FindBy(call.State().quest_list, &QuestDataP::quest_id, quest->QuestId()))
        call.State().quest_list.push_back({.quest_id = quest->QuestId(), .new_flag = 1});
}

// Clearing an episode opens its next difficulty up and, within the same quest type, the next
// episode at its lowest difficulty. Clearing episode 1-2 at the lowest, say, opens 1-2 one step
// harder and 1-3 at the lowest.
void UnlockWhatFollows(Call& call, const QuestMst& quest) {
    OpenEasiest(call, QuestTable::FindAllIf([&](const QuestMst& row) {
                    return row.EpisodeId() == quest.EpisodeId() &&
                           row.DifficultType() > quest.DifficultType();
                }));
    OpenEasiest(call, QuestTable::FindAllIf([&](const QuestMst& row) {
                    return row.QuestType() == quest.QuestType() && EpisodeOf(row) > EpisodeOf(quest);
                }));

    UnlockStory(call, quest.LessonBeforeStoryId());
    for (const u32 id :
         Concat(quest.StoryIdList(), quest.LiveBeforeStoryIdList(), quest.LiveAfterStoryIdList()))
        UnlockStory(call, id);
    // Episodes of every quest type and difficulty count here, so a chapter ends only with the
    // highest episode number in it.
    const bool endsChapter = !QuestTable::FindIf([&](const QuestMst& row) {
        return row.ChapterId() == quest.ChapterId() && row.EpisodeNumber() > quest.EpisodeNumber();
    });
    if (endsChapter)
        for (const auto& after : StoryAfterTable::FindAllAtChapterId(quest.ChapterId()))
            UnlockStory(call, after->StoryId());
}

} // namespace

void GainFans(Call& call, u32 charaId, u32 fans) {
    CharaDataP* chara = FindBy(call.State().chara_list, &CharaDataP::chara_id, charaId);
    // Fans of an idol the player lacks are lost, for the producer's total as well.
    if (!chara) return;
    const u32 before = chara->sum_fan_number;
    chara->sum_fan_number = AddUpTo(before, fans, GetValue(CONST_ID::MAX_CHARA_FAN_NUMBER));
    // Adds only what the idol really gained: at 95 of at most 100, 10 more fans add 5 to both.
    call.Player().total_fan += chara->sum_fan_number - before;
    for (const Ptr<StoryCharaMst>& story : StoryCharaTable::FindAllAtCharaId(charaId))
        if (chara->sum_fan_number >= story->FanNumber()) UnlockStory(call, story->StoryId());
}

namespace {

/// Adds `learnt` to the list, or raises the level of the idol's entry of that id.
template <class T>
void Learn(List<T>& known, const T& learnt, u32 T::*id, u16 T::*level, u32 maxLevel) {
    // The idol must match too, so two idols learn the same ability separately. A known entry rises
    // by one level, whatever level `learnt` has; only a new one is added as given.
    for (T& entry : known) {
        if (entry.chara_id != learnt.chara_id || entry.*id != learnt.*id) continue;
        entry.*level = static_cast<u16>(AddUpTo(entry.*level, 1, maxLevel));
        return;
    }
    known.push_back(learnt);
}

/// A costume that is mastered teaches its wearer its ability and its master skill.
void WearCostume(Call& call, u32 charaId, u32 costumeId, u32 exp) {
    CostumeDataP* costume = FindCostume(call, charaId, costumeId);
    const Ptr<CostumeMst> row = CostumeTable::FindAtCostumeId(costumeId);
    // A costume already at its maximum stops here, so it teaches only once. With a maximum of 100,
    // going from 90 by 20 ends at 100 and teaches; the next course changes nothing.
    if (!costume || !row || costume->costume_exp >= row->CostumeExpMax()) return;
    costume->costume_exp = AddUpTo(costume->costume_exp, exp, row->CostumeExpMax());
    if (costume->costume_exp < row->CostumeExpMax()) return;

    // A second costume with the same ability raises the idol's level in it, up to the ability's
    // maximum.
    if (const Ptr<AbilityMst> ability = AbilityTable::FindAtAbilityId(row->AbilityId()))
        Learn(call.State().ability_list, {row->AbilityId(), charaId, 1, call.now}, &AbilityDataP::ability_id,
              &AbilityDataP::ability_level, ability->MaxLevel());
    if (const Ptr<MasterSkillMst> skill = MasterSkillTable::FindAtMasterSkillId(row->MasterSkillId()))
        Learn(call.State().master_skill_list, {row->MasterSkillId(), charaId, 1},
              &MasterSkillDataP::master_skill_id, &MasterSkillDataP::master_skill_level, skill->MaxLevel());
}

} // namespace

void GrowCard(Call& call, CardDataP& card, u32 exp, u32 dear) {
    const CardData view(card);
    // Experience stops at what the card's own `max_level` needs, and any excess is lost.
    card.exp = AddUpTo(card.exp, exp, CardLevelTable::GetExp(view.GrowthTableId(), card.max_level));
    const u32 reached =
        std::min<u32>(CardLevelTable::GetLevel(view.GrowthTableId(), card.exp), card.max_level);
    card.level = std::max(card.level, static_cast<u16>(reached));
    card.dear = AddUpTo(card.dear, dear, view.DearMax());
    UnlockMemorials(call, card);
}

CardParamDataP ParamsOf(const CardDataP& card) {
    return {.card_uniqid = card.card_uniqid,
            .level = card.level,
            .exp = card.exp,
            .vocal = card.vocal,
            .dance = card.dance,
            .style = card.style,
            .dear = card.dear,
            .chance_rank = card.chance_rank};
}

// Nothing here clears the saved course or its ledger, so this must run once per course. The gains
// are credited first, then the members grow by the totals in `result`, and `MarkCleared` adds its
// flags before the result is returned.
RecvQuestResultInfoR Course::PayOut() {
    const LessonDataP& lesson = Lesson();
    // With 10 stamina and 10 more for hot mode the effort is 20: 200 experience, 1000 coins, and
    // 200 card experience on top of what the lives earned.
    const u32 effort = m_quest->UseStamina() + (lesson.hot_flag ? m_quest->HotModeUseStamina() : 0);
    RecvQuestResultInfoR result;
    result.exp = 10 * effort;
    result.coin = 50 * effort;
    result.card_exp = Ledger().cardExp + 10 * effort;
    result.dear = Ledger().dear;
    result.fan_number = Ledger().fans;
    result.star_data = *lesson.star_data;

    GainExp(m_call, result.exp);
    GainCurrency(m_call, CURRENCY_TYPE::FREE, result.coin);
    GainStars(m_call, *result.star_data);
    for (const auto& [itemId, drops] : GroupBy(lesson.item_list, std::identity())) {
        // Drops 7, 7, 9 become two of item 7 and one of item 9. The amount is a `u8`, so it stops
        // at 255; the grant below reads it back, so the player gets what the result shows.
        result.item_list->push_back({itemId, static_cast<u8>(std::min(drops.Count(), 255))});
        GainItem(m_call, itemId, result.item_list->back().amount);
    }
    for (const u32 cardId : lesson.card_list) result.card_list->push_back(GainCard(m_call, cardId));
    for (const SupportUserDataP& supporter : m_saved.support_user_data)
        GainCurrency(m_call, CURRENCY_TYPE::FRIEND, supporter.support_point);

    GrowMembers(result);
    MarkCleared(result);
    EarnEventPoints(m_call, m_quest->QuestId(), EVENT_POINT_BASE * Grade() + result.fan_number);
    // Appends to `quest_list`, which may move its entries, so it comes after `MarkCleared`, which
    // holds a reference into that list.
    UnlockWhatFollows(m_call, *m_quest);
    CountMission(m_call, MISSION_GOAL::COURSE_CLEAR);
    // The first course ends that part of the tutorial; offline the game marks it itself.
    FinishTutorialStep(m_call, TUTORIAL_FLAG::LESSON_PLAY);
    return result;
}

void Course::GrowMembers(const RecvQuestResultInfoR& result) {
    // The result screen shows a row for each card of this push, grown or not.
    RecvCardUpdateParamR push;
    // Each member gets the full amounts, not a share, so the producer's total grows by the fans of
    // every member.
    for (const LessonMemberDataP* member : MembersOf(Lesson())) {
        CardDataP& card = OwnCard(m_call, member->card_uniqid);
        GrowCard(m_call, card, result.card_exp, result.dear);
        GainFans(m_call, CharaIdOf(card), result.fan_number);
        for (const u32 id :
             {card.costume_bodyid, card.costume_headid, card.costume_faceid, card.costume_backid})
            WearCostume(m_call, CharaIdOf(card), id, m_quest->UseStamina());
        push.card_list.push_back(ParamsOf(card));
    }
    m_call.Send(push);
}

void Course::MarkCleared(RecvQuestResultInfoR& result) {
    const u32 questId = m_quest->QuestId();
    // A quest missing from the list refuses the request, which drops everything paid so far.
    QuestDataP& record = Required(FindBy(m_call.State().quest_list, &QuestDataP::quest_id, questId));
    const auto isComplete = [&] {
        return record.mission1_clear_flag && record.mission2_clear_flag && record.mission3_clear_flag;
    };
    const auto judge = [&](u32 missionId, u8& isCleared) {
        // A mission pays once: one cleared in an earlier course keeps its flag and is not judged
        // again. The returned flag thus tells whether it was ever cleared, not whether this course
        // did it.
        if (!isCleared && missionId != 0 && IsMissionMet(missionId)) {
            isCleared = 1;
            GainRewards(m_call, QuestMissionRewardTable::FindAllAtQuestMissionId(missionId));
        }
        return isCleared;
    };

    // Must be read before the flag is set below, or no first clear would be rewarded.
    if (!record.clear_flag) {
        GainRewards(m_call, QuestFirstClearRewardTable::FindAllAtQuestId(questId));
        for (const Ptr<TitleGoalMst>& goal : TitleGoalTable::FindAllAtQuestId(questId))
            if (!Contains(m_call.State().title_list, goal->TitleId()))
                m_call.State().title_list.push_back(goal->TitleId());
    }
    result.clear_flag = record.clear_flag = 1;
    // Taken before the judging, so the bonus goes only to the course that clears the last open
    // mission: with 1 and 2 done earlier, meeting 3 now pays it.
    const bool wasComplete = isComplete();
    result.mission1_clear_flag = judge(m_quest->MissionId1(), record.mission1_clear_flag);
    result.mission2_clear_flag = judge(m_quest->MissionId2(), record.mission2_clear_flag);
    result.mission3_clear_flag = judge(m_quest->MissionId3(), record.mission3_clear_flag);
    if (!wasComplete && isComplete())
        GainRewards(m_call, QuestMissionCompleteRewardTable::FindAllAtQuestId(questId));
}

bool Course::IsMissionMet(u32 missionId) const {
    const auto goal = QuestMissionGoalTable::FindOrEmpty(&QuestMissionGoalMst::QuestMissionId, missionId);
    const StarDataP& stars = *Lesson().star_data;
    // Stars are the course's totals, while `feats` holds the best of a single live: two lives of
    // 600 do not meet a score goal of 1000.
    const LiveFeats& feats = Ledger().feats;
    using enum QUEST_MISSION_TYPE;
    switch (goal->MissionType()) {
    case NONE: return true;
    case VOCAL_STAR_OBTAIN: return stars.vocal_star >= goal->Value();
    case DANCE_STAR_OBTAIN: return stars.dance_star >= goal->Value();
    case STYLE_STAR_OBTAIN: return stars.style_star >= goal->Value();
    case ALL_STAR_OBTAIN: return stars.vocal_star + stars.dance_star + stars.style_star >= goal->Value();
    case NO_CONTINUE: return !Ledger().hasContinued;
    case LIVE_TOTAL_SCORE: return feats.total_score >= goal->Value();
    case LIVE_VOCAL_SCORE: return feats.vocal_score >= goal->Value();
    case LIVE_DANCE_SCORE: return feats.dance_score >= goal->Value();
    case LIVE_STYLE_SCORE: return feats.style_score >= goal->Value();
    case LIVE_GAUGE_BREAK: return feats.gauge_break >= goal->Value();
    case LIVE_APPEAL_COUNT: return feats.appeal_count >= goal->Value();
    case LIVE_SPECIAL_APPEAL_COUNT: return feats.special_appeal_count >= goal->Value();
    default: return false; // A course has neither a condition nor a guest's affection.
    }
}

} // namespace kelm::server
