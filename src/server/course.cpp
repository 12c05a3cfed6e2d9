/*
 * Runs the turns of a produce course and works out what they earn. `Begin` replaces the saved
 * course and draws the first lessons; `TakeLessons` settles the drawn lessons, moves to the next
 * turn and draws again, and `EndLive` settles the live of a turn that has one. A `Course` keeps no
 * progress of its own, but works on the first entry of `suspend_data` and on the account's ledger.
 * Stars, items and cards gather in the lesson record; card experience, `dear` and fans gather in
 * the ledger.
 */
#include "server/course.h"

#include "core/random_utils.h"
#include "server/player.h"
#include "userdata/cards/card_data.h"
#include "userdata/quests/lesson_data.h"

namespace kelm::server {
namespace {

// Chances, in percent.
constexpr int FOLLOWS_POLICY = 70;
constexpr int LESSON_FAILS = 10;
constexpr int LESSON_IS_GREAT = 20;
constexpr int LESSON_DROPS_ITEM = 50;
constexpr int LESSON_DROPS_CARD = 10;
constexpr int LIVE_DROPS_RARE_ITEM = 30;

/// Places in the card box that drops leave free, for the cards of first clears.
constexpr size_t ROOM_FOR_REWARD_CARDS = 10;

/// `NONE` for a lesson that trains all three.
PARAM_TYPE TrainedBy(LESSON_MENU_TYPE menu) {
    using enum LESSON_MENU_TYPE;
    if (ContainsAny(menu, VOCAL, HARD_VOCAL)) return PARAM_TYPE::VOCAL;
    if (ContainsAny(menu, DANCE, HARD_DANCE)) return PARAM_TYPE::DANCE;
    return ContainsAny(menu, STYLE, HARD_STYLE) ? PARAM_TYPE::STYLE : PARAM_TYPE::NONE;
}

bool Suits(LESSON_MENU_TYPE menu, LESSON_POLICY_TYPE policy) {
    using enum LESSON_POLICY_TYPE;
    return policy ==
           SelectParam(TrainedBy(menu), VOCAL_EMPHASIS, DANCE_EMPHASIS, STYLE_EMPHASIS, BALANCE_EMPHASIS);
}

StarDataP StarsOf(PARAM_TYPE type, u32 count) {
    // Rounds up, so a balanced lesson never gives less than the count in all: 10 becomes 4 of
    // each.
    const u32 third = (count + 2) / 3;
    return SelectParam<StarDataP>(type, {count, 0, 0}, {0, count, 0}, {0, 0, count}, {third, third, third});
}

QuestSuspendDataP& Running(Call& call) {
    Require(!call.State().suspend_data.empty(), RESULT_CODE::ERROR_QUEST_LESSON_IS_NULL);
    return call.State().suspend_data.front();
}

} // namespace

// `m_saved` refers into `suspend_data`, so that list must not be replaced or cleared while a
// `Course` is in use.
Course::Course(Call& call)
    : m_call(call), m_saved(Running(call)),
      m_quest(QuestTable::FindAtQuestId(m_saved.lesson_data->quest_id)) {
    Required(m_quest, RESULT_CODE::ERROR_QUEST_NOT_OPEN);
}

Course Course::Begin(Call& call, u32 questId, List<SupportUserDataP> supporter) {
    LessonDataP lesson;
    lesson.quest_id = questId;
    for (int i = 0; LessonMemberDataP * member : MembersOf(lesson)) {
        const CardDataP& card = OwnCard(call, call.State().main_deck_data.card_uniqid_list[i++]);
        member->card_uniqid = card.card_uniqid;
        member->dear = card.dear;
        for (const MasterSkillDataP& skill : call.State().master_skill_list)
            if (skill.chara_id == CharaIdOf(card)) lesson.active_master_skill_list.push_back(skill);
    }
    // Must come before the `Course` below, which binds to this entry. Clearing the ledger keeps an
    // earlier course's earnings out of this one.
    call.State().suspend_data = {{lesson, std::move(supporter)}};
    call.account.course = {};

    Course course(call);
    course.AssignLessons();
    return course;
}

Ptr<QuestLiveMst> Course::Live() const {
    // The two lists run in parallel: with live turns 3 and 6, turn 6 has index 1 and so the second
    // live id. A turn without a live has no valid index and gives null.
    const int index = IndexOf(m_quest->LiveTurnList(), Lesson().turn);
    return m_quest->LiveIdList().HasIndex(index) ? QuestLiveTable::FindAtLiveId(m_quest->LiveIdList()[index])
                                                 : nullptr;
}

void Course::AssignLessons() {
    const List<Ptr<LessonMst>> all = m_quest->LessonMenuMstList();
    const auto suited = FindAll(
        all, [&](const Ptr<LessonMst>& row) { return Suits(row->LessonMenuType(), Lesson().policy_type); });
    for (LessonMemberDataP* member : MembersOf(Lesson())) {
        // The other 30 percent draw from all lessons, suited ones included. If 4 of 12 are suited,
        // a suited one comes up in 70 + 30 / 3 = 80 percent of draws.
        const auto& menu = !suited.empty() && Roll(100) < FOLLOWS_POLICY ? suited : all;
        member->lesson_id = menu.empty() ? 0 : menu[Roll(menu.Count())]->LessonId();
    }
}

void Course::TakeLessons() {
    LessonDataP& lesson = Lesson();
    const u32 heat = lesson.hot_flag ? 2 : 1;
    for (LessonMemberDataP* member : MembersOf(lesson)) {
        const int roll = Roll(100);
        const bool isFailure = roll < LESSON_FAILS;
        const bool isGreat = roll >= 100 - LESSON_IS_GREAT;
        member->lesson_success_type = isFailure ? SUCCESS_TYPE::FAILURE
                                      : isGreat ? SUCCESS_TYPE::GREAT
                                                : SUCCESS_TYPE::NORMAL;
        // A failure gives half the normal stars and a great success twice as many: at grade 1
        // without heat, 2, 4 or 8. Dividing last means rounding only once.
        const u32 stars = (3 + Grade()) * heat * (isFailure ? 1 : isGreat ? 4 : 2) / 2;
        const auto taken = LessonTable::FindOrEmpty(&LessonMst::LessonId, member->lesson_id);
        member->star_data = StarsOf(TrainedBy(taken->LessonMenuType()), stars);
        AddStars(*member->star_data);
    }

    lesson.item_add_num = 0;
    for (u32 i = 0; i < heat; ++i)
        lesson.item_add_num += Roll(100) < LESSON_DROPS_ITEM && DropItem(m_quest->ItemTableId());
    lesson.card_add_num = Roll(100) < LESSON_DROPS_CARD && DropCard();

    // `Live` goes by the turn number, so what follows describes the new turn. `hasContinued` is
    // not reset with the two counters below, since a mission asks about the whole course.
    ++lesson.turn;
    lesson.live_id = OrEmpty(Live()).LiveId();
    lesson.live_music_id = 0;
    lesson.live_play_flag = lesson.live_end_flag = lesson.live_clear_flag = 0;
    lesson.live_buff_item_list.clear();
    lesson.live_continue_buff_list.clear();
    Ledger().liveContinueCount = Ledger().unpickedBuffs = 0;
    AssignLessons();
}

RecvQuestLiveScoreInfoR Course::EstimateScores() const {
    const Ptr<QuestLiveMst> live = Live();
    // Only for a turn with a live: a null `live` is not handled here.
    const RivalUnitMst rival = OrEmpty(live->RivalUnitMst());
    const MainDeckDataP& deck = m_call.State().main_deck_data;
    ScoreDataP own;
    const auto add = [&](u32 vocal, u32 dance, u32 style) {
        own = {own.vocal + vocal, own.dance + dance, own.style + style};
    };
    for (const u64 id : Concat(deck.card_uniqid_list, deck.under_card_uniqid_list)) {
        if (id == 0) continue;
        const CardData card(OwnCard(m_call, id));
        add(card.Vocal(), card.Dance(), card.Style());
    }
    // A lent card carries its finished values.
    for (const SupportUserDataP& supporter : m_saved.support_user_data) {
        const CardDataP& card = *supporter.support_card_data;
        add(card.vocal, card.dance, card.style);
    }

    // The rival scores a B, and the player in proportion.
    const u32 rivalTotal =
        std::max(1u, rival.RivalUnitVocal() + rival.RivalUnitDance() + rival.RivalUnitStyle());
    // With a `ScoreB` of 10000 and a rival total of 500, a parameter of 300 scores 300 * 10000 /
    // 500 = 6000. The product is taken in 64 bits, since it can outgrow 32.
    const auto score = [&](u32 param) { return static_cast<u32>(u64{param} * live->ScoreB() / rivalTotal); };
    return {ScoreDataP{score(own.vocal), score(own.dance), score(own.style)},
            ScoreDataP{score(rival.RivalUnitVocal()), score(rival.RivalUnitDance()),
                       score(rival.RivalUnitStyle())}};
}

LiveResultDataP Course::EndLive(bool isWon, const LiveFeats& feats) {
    LessonDataP& lesson = Lesson();
    lesson.live_play_flag = 0;
    lesson.live_end_flag = 1;
    lesson.live_clear_flag = isWon;
    if (!isWon) return {};

    CourseLedger& ledger = Ledger();
    // Each feat keeps its own best over the lives won, so two may stem from different lives. The
    // casts require every field of `LiveFeats` to be a `u32`.
    for (const FieldInfo& field : TypeOf<LiveFeats>().fields()) {
        u32& best = *static_cast<u32*>(field.In(&ledger.feats));
        best = std::max(best, *static_cast<const u32*>(field.In(&feats)));
    }

    // One for winning, and one more for each rank reached.
    const Ptr<QuestLiveMst> live = Live();
    const std::array ranks{live->ScoreC(), live->ScoreB(), live->ScoreA(), live->ScoreS()};
    // With ranks at 1000, 2000, 3000 and 4000, a score of 2500 reaches two and gives a merit of 3;
    // at grade 1 that is 60 experience and 30 fans.
    const u32 merit = 1 + Count(ranks, [&](u32 score) { return feats.total_score >= score; });
    LiveResultDataP result;
    result.exp = 20 * Grade() * merit;
    result.dear = 1 + merit;
    result.fan_number = 10 * Grade() * merit;
    result.star_data = StarsOf(m_quest->ParamType(), 3 * Grade() * merit);
    result.item_number = Roll(100) < LIVE_DROPS_RARE_ITEM && DropItem(m_quest->RareItemTableId());

    ledger.cardExp += result.exp;
    ledger.dear += result.dear;
    ledger.fans += result.fan_number;
    AddStars(result.star_data);
    return result;
}

int Course::Roll(int sides) {
    return Dice(m_call).Range(0, sides);
}

void Course::AddStars(const StarDataP& stars) {
    StarDataP& total = *Lesson().star_data;
    total.vocal_star += stars.vocal_star;
    total.dance_star += stars.dance_star;
    total.style_star += stars.style_star;
}

bool Course::DropItem(u32 itemTableId) {
    const auto rows = QuestLessonItemTable::FindAllAtItemTableId(itemTableId);
    // A row with item id 0 is a blank draw: it counts as no drop.
    const u32 itemId = rows.empty() ? 0 : rows[Roll(rows.Count())]->ItemId();
    if (itemId != 0) Lesson().item_list.push_back(itemId);
    return itemId != 0;
}

/// Only cards of the lowest rarity drop, and none that would crowd the card box: an overfull one bars the
/// player from every course.
bool Course::DropCard() {
    const size_t owned = m_call.State().card_list.size() + Lesson().card_list.size();
    // Cards won earlier in this course count too. With a `max_card` of 100, one more drops at 89
    // but not at 90.
    if (owned + ROOM_FOR_REWARD_CARDS >= m_call.Player().max_card) return false;
    const auto cards = ToList(MinElementsBy(CardTable::ListWithoutTutorial(), &CardMst::Rarity));
    if (!cards.empty()) Lesson().card_list.push_back(cards[Roll(cards.Count())]->CardId());
    return !cards.empty();
}

} // namespace kelm::server
