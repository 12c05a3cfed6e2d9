/*
 * Turns the payload of a produce course, and of the events in its lessons, into records with their
 * table rows, and words the result and event texts. The LessonData constructors first take hold of
 * a payload and then run Build, which makes the five member records and finds the turn's live and
 * story. Event records look up their members by position in the course that MngLessonData holds,
 * so that course has to be in place before an event record is made. Event texts grow from effect
 * to member to event, and repeats are dropped at both joins.
 */
#include "userdata/quests/lesson_data.h"

#include "core/kelm_utils.h"
#include "core/strings.h"
#include "master/items/item.h"
#include "master/player/const.h"
#include "master/texts/enum_string.h"
#include "master/texts/system_text.h"
#include "userdata/managers/mng_card_data.h"
#include "userdata/managers/mng_item_data.h"
#include "userdata/managers/mng_lesson_data.h"
#include "userdata/managers/mng_quest_data.h"
#include "userdata/quests/lesson_event_data.h"

namespace kelm {

namespace {

using enum SYSTEM_TEXT_ID;

/// The text with the count in it; nothing for a count of 0.
string TextIfAny(SYSTEM_TEXT_ID id, u32 count) {
    return count == 0 ? "" : FormatWith(id, count);
}

/// Blank texts are dropped, and a text that has come before. A text keeps its own trailing line feeds: only
/// the whole detail is trimmed.
string JoinLines(const List<string>& lines) {
    return ConcatWith(Distinct(FindAll(lines, IsNotNullOrWhiteSpace)), "\n");
}

/// The lines as they stand, one under another.
string JoinAll(const List<string>& lines) {
    return TrimEnd(ConcatWith(lines, "\n"));
}

/// The details, each once, as the first line; none when they say nothing.
List<string> FirstLineOf(const List<string>& details) {
    // The result is a list so that callers can push further lines after it; an empty list, unlike
    // a blank first line, leaves no gap at the top.
    const string text = JoinLines(details);
    return IsNotNullOrWhiteSpace(text) ? List<string>{text} : List<string>{};
}

} // namespace

// The initialisers read m_data and m_cardData, so those two must stay declared ahead of the fields
// that are worked out from them.
LessonMemberData::LessonMemberData(int index, Ptr<LessonMemberDataP> data)
    : m_index(index), m_data(std::move(data)), m_lessonMst(LessonTable::FindAtLessonId(m_data->lesson_id)),
      m_starData(New<kelm::StarData>(m_data->star_data.Shared())),
      m_cardData(MngCardData::Find(m_data->card_uniqid)),
      m_charaMst(m_cardData ? m_cardData->CharaMst() : CharaTable::First()) {}

/// The menu is the one this member had before the lesson; `allLessonMst` is not read.
string LessonMemberData::GetResultLessonMenuText(const LessonData& old, const Ptr<kelm::LessonMst>&) const {
    // The same index is used in both courses, so this relies on the members keeping their
    // positions from one step to the next.
    const Ptr<kelm::LessonMst> lesson = old.MemberList()[m_index]->LessonMst();
    return FormatWith(LESSON_RESULT_WINDOW_LESSON_MENU, CharaName(),
                      lesson ? ToNameWithColorTag(lesson->LessonMenuType()) : "");
}

string LessonMemberData::GetResultAddStarText() const {
    const auto [vocal, dance, style] = *m_data->star_data;
    // The empty text makes GetResultText drop the line. With stars of 3, 0 and 0 the line does
    // appear, and the dance and style places are filled with empty texts.
    if (vocal == 0 && dance == 0 && style == 0) return {};
    return FormatWith(LESSON_RESULT_WINDOW_ADD_STAR, TextIfAny(LESSON_RESULT_WINDOW_ADD_VOCAL_STAR, vocal),
                      TextIfAny(LESSON_RESULT_WINDOW_ADD_DANCE_STAR, dance),
                      TextIfAny(LESSON_RESULT_WINDOW_ADD_STYLE_STAR, style));
}

string LessonMemberData::GetResultAddStackrText(u32 addItemNum, u32 addCardNum) const {
    if (addItemNum == 0 && addCardNum == 0) return {};
    return FormatWith(LESSON_RESULT_WINDOW_ADD_STACK, TextIfAny(LESSON_RESULT_WINDOW_ADD_ITEM, addItemNum),
                      TextIfAny(LESSON_RESULT_WINDOW_ADD_CARD, addCardNum));
}

string LessonMemberData::GetResultText(const LessonData& old, const Ptr<kelm::LessonMst>& allLessonMst,
                                       u32 addItemNum, u32 addCardNum) const {
    // The menu line stands even when blank; the other two only when they say something.
    List<string> lines = {GetResultLessonMenuText(old, allLessonMst)};
    for (string line : {GetResultAddStarText(), GetResultAddStackrText(addItemNum, addCardNum)})
        if (IsNotNullOrWhiteSpace(line)) lines.push_back(std::move(line));
    return TrimEnd(ConcatWith(lines, "\n"));
}

// The pointers lead into `lesson` itself and must not outlive it.
List<SharedValue<LessonMemberDataP>*> MemberSlotsOf(LessonDataP& lesson) {
    return {&lesson.member_data1, &lesson.member_data2, &lesson.member_data3, &lesson.member_data4,
            &lesson.member_data5};
}

List<LessonMemberDataP*> MembersOf(LessonDataP& lesson) {
    // The first star reaches the holder and the second the payload in it, so the pointers bypass
    // the slots. They own nothing: a slot that is given another member later does not change a
    // pointer already taken.
    return Select(MemberSlotsOf(lesson), [](SharedValue<LessonMemberDataP>* slot) { return &**slot; });
}

// Build runs even for no course, so that MemberList and QuestMst have objects to hand out; callers
// tell this record apart by IsInvalid.
LessonData::LessonData() : SharedWrapper(LessonDataP()) {
    Build();
    m_isInvalid = true;
}

LessonData::LessonData(Ptr<LessonDataP> data) : SharedWrapper() {
    Bind(std::move(data));
    Build();
}

// Only the payload is shared. The next live, the story and the other derived values are worked out
// anew from the payload as it stands now, so they can differ from those in `other`.
LessonData::LessonData(const LessonData& other) : SharedWrapper() {
    Share(other);
    Build();
}

void LessonData::Build() {
    m_memberData1 = New<LessonMemberData>(0, m_data->member_data1.Shared());
    m_memberData2 = New<LessonMemberData>(1, m_data->member_data2.Shared());
    m_memberData3 = New<LessonMemberData>(2, m_data->member_data3.Shared());
    m_memberData4 = New<LessonMemberData>(3, m_data->member_data4.Shared());
    m_memberData5 = New<LessonMemberData>(4, m_data->member_data5.Shared());
    // The row is dereferenced below and in LessonCount without a null check, which is why an empty
    // row stands in for an unknown quest.
    m_questMst = QuestTable::FindOrEmpty(&kelm::QuestMst::QuestId, QuestId());
    m_memberList = {m_memberData1, m_memberData2, m_memberData3, m_memberData4, m_memberData5};
    m_addStarData = ToAggregatedStarData(
        Select(m_memberList, [](const Ptr<LessonMemberData>& member) { return *member->Data().star_data; }));
    const auto isNow = [this](const auto& entry) { return entry->Turn() == Turn(); };
    const auto lives = QuestLiveTurnList(*m_questMst);
    m_currentLive = Find(lives, isNow);
    // Against the offline server type, a live turn that follows an earlier live turn reads its live as not
    // yet ended.
    if (KelmUtils::IsOffline() && IsLiveEnd() && m_currentLive &&
        Any(lives, [this](const auto& live) { return live->Turn() < Turn(); }))
        m_data->live_end_flag = 0;
    // Read only after the flag may have been cleared above; an earlier reading would pass over the
    // live that is still to be played. The clearing writes to the shared payload, so other records
    // over it see it too.
    const bool isLiveEnd = IsLiveEnd();
    // With lives on turns 4 and 8, turn 4 finds the live of turn 4 until it has ended, and then
    // that of turn 8. The first match is taken, so the nearest live is found only if the list runs
    // in turn order.
    m_nextLive =
        Find(lives, [&](const auto& live) { return live->Turn() > Turn() || (isNow(live) && !isLiveEnd); });
    m_isExistNextLive = static_cast<bool>(m_nextLive);
    // The live found is never on an earlier turn, so the subtraction cannot wrap. No live left
    // also gives 0, which is why the live turn check below asks for existence as well.
    m_untilNextLiveTurn = m_nextLive ? m_nextLive->Turn() - Turn() : 0;
    m_isLiveTurn = m_untilNextLiveTurn == 0 && m_isExistNextLive;
    m_story = Find(QuestStoryTurnList(*m_questMst), isNow);
}

Ptr<QuestData> LessonData::QuestData() const {
    // Searched for on each call, so it follows the manager's list, unlike the values that Build
    // keeps.
    return FindAtId(MngQuestData::List(), QuestId());
}

PtrList<MasterSkillData> LessonData::ActiveMasterSkillList() const {
    return ToList(MasterSkillDataExt::ToWithMst(m_data->active_master_skill_list));
}

PtrList<ItemData> LessonData::LiveBuffItemList() const {
    return ToList(NotNull(ToListFromIdList(MngItemData::List(), m_data->live_buff_item_list)));
}

PtrList<QuestContinueBuffMst> LessonData::BuffMstList() const {
    // One row for each id, nulls included, so positions match those in BuffIdList.
    return Select(BuffIdList(), QuestContinueBuffTable::FindAtContinueBuffId);
}

PtrList<CardData> LessonData::RewardCardList() const {
    return ToWithMst<CardData>(m_data->card_list);
}

PtrList<ItemData> LessonData::RewardItemList() const {
    PtrList<ItemData> items;
    // Repeated ids are not merged: known ids 7, 7 and 9 give three records with an amount of 1
    // each.
    for (const u32 id : m_data->item_list)
        if (const Ptr<ItemMst> row = ItemMstListExtensions::FindAtItemId(ItemTable::List(), id))
            items.push_back(New<ItemData>(ItemDataP{.item_id = row->ItemId(), .amount = 1}));
    return items;
}

float LessonData::ConditionAmount() const {
    const u32 max = ConditionMax();
    // Comparisons such as `<` and `==` are false for a NaN, so a caller has to test for it
    // explicitly.
    return max == 0 ? std::numeric_limits<float>::quiet_NaN()
                    : static_cast<float>(Condition()) / static_cast<float>(max);
}

u32 LessonData::ConditionMax() const {
    // Should the constant be 0, IsConditionMax holds, since a condition of 0 reaches it.
    return GetValue(CONST_ID::MAX_LESSON_CONDITION);
}

QUEST_CONDITION_TYPE LessonData::ConditionType() const {
    return QuestConditionMstExtensions::GetConditionType(QuestConditionTable::List(), Condition(),
                                                         ConditionMax());
}

QUEST_PARAM_BONUS_TYPE LessonData::ParamBonusType() const {
    return QuestParamBonusMstExtensions::GetParamBonusType(QuestParamBonusTable::List(), TotalBonus());
}

string LessonData::TotalBonusSpriteName() const {
    // The label colour comes from the same bonus type, so sprite and colour change together.
    return ToBaseSpriteName(ParamBonusType());
}

/// The member's card and her idol, or null for a member not known.
static std::pair<Ptr<CardData>, Ptr<CharaMst>> CardAndCharaOf(const Ptr<LessonMemberData>& member) {
    return member ? std::pair(member->CardData(), member->CharaMst()) : std::pair(nullptr, nullptr);
}

// The base takes the payload first, so Data() can be read for the row. The body uses m_memberData
// because `member` has been moved from by then.
LessonEffectData::LessonEffectData(Ptr<LessonEffectDataP> data, Ptr<LessonMemberData> member)
    : SharedWrapper(std::move(data)), m_mst(LessonEventEffectTable::FindAtEffectId(Data().effect_id)),
      m_memberData(std::move(member)) {
    std::tie(m_cardData, m_charaMst) = CardAndCharaOf(m_memberData);
}

string LessonEffectData::GetDetail() const {
    return Replace(OrEmpty(m_mst).EffectDetail(), "$chara_name$", OrEmpty(m_charaMst).FullName());
}

LessonEventEffectData::LessonEventEffectData(Ptr<LessonEventEffectDataP> data, int index)
    : SharedWrapper(std::move(data)),
      m_memberData(ElementAtOrDefault(MngLessonData::Data()->MemberList(), index)) {
    // The member is fixed here: a record that is kept goes on naming her after the manager's
    // course is replaced. An index with no member leaves card and idol null.
    std::tie(m_cardData, m_charaMst) = CardAndCharaOf(m_memberData);
    for (const Ptr<LessonEffectDataP>& effect : PartsOf(m_data, m_data->effect_data))
        m_effectList.push_back(New<LessonEffectData>(effect, m_memberData));
}

string LessonEventEffectData::GetDetail() const {
    const string name = OrEmpty(m_charaMst).FullName();
    List<string> lines = FirstLineOf(
        Select(m_effectList, [](const Ptr<LessonEffectData>& effect) { return effect->GetDetail(); }));
    // A change of 0 adds no line. The sign picks the text and stays in the number, so a loss of 5
    // is passed on as -5.
    if (const int stamina = Data().change_stamina)
        lines.push_back(FormatWith(
            stamina > 0 ? LESSON_EVENT_MEMBER_STAMINA_UP : LESSON_EVENT_MEMBER_STAMINA_DOWN, name, stamina));
    // An id of 0 means no change of lesson. An unknown id ends the same way, as its menu name
    // stays blank and the line is left out.
    const Ptr<LessonMst> lesson =
        Data().change_lesson ? LessonTable::FindAtLessonId(Data().change_lesson) : nullptr;
    if (const string menu = lesson ? ToName(lesson->LessonMenuType()) : ""; IsNotNullOrWhiteSpace(menu))
        lines.push_back(FormatWith(LESSON_EVENT_MEMBER_CHANGE_LESSON, name, menu));
    return JoinAll(lines);
}

LessonEventData::LessonEventData(const LessonEventDataP& data)
    : LessonEventData(New<LessonEventDataP>(data)) {}

LessonEventData::LessonEventData(Ptr<LessonEventDataP> data) : SharedWrapper(std::move(data)) {
    // The index has to match the payload's position, because it alone decides which member the
    // effects are shown for.
    const auto position = [](const SharedValue<LessonEventEffectDataP>& effect, int index) {
        return New<LessonEventEffectData>(effect.Shared(), index);
    };
    m_memberEffectData1 = position(m_data->member_effect_data1, 0);
    m_memberEffectData2 = position(m_data->member_effect_data2, 1);
    m_memberEffectData3 = position(m_data->member_effect_data3, 2);
    m_memberEffectData4 = position(m_data->member_effect_data4, 3);
    m_memberEffectData5 = position(m_data->member_effect_data5, 4);
    m_memberEffectList = {m_memberEffectData1, m_memberEffectData2, m_memberEffectData3, m_memberEffectData4,
                          m_memberEffectData5};
    m_starData = New<kelm::StarData>(m_data->star_data.Shared());
}

string LessonEventData::GetDetail() const {
    // Whole member texts are compared, not their lines: two members with "A" collapse into one,
    // while "A, B" and "A, C" both stay and show A twice.
    List<string> lines =
        FirstLineOf(Select(m_memberEffectList,
                           [](const Ptr<LessonEventEffectData>& position) { return position->GetDetail(); }));
    // The text already tells the direction, so the number goes in without its sign: -30 picks the
    // down text with 30.
    if (const i64 change = Data().change_condition)
        lines.push_back(FormatWith(change > 0 ? LESSON_EVENT_CONDITION_UP : LESSON_EVENT_CONDITION_DOWN,
                                   std::abs(change)));
    const auto [vocal, dance, style] = *Data().star_data;
    // Stars of 2, 0 and 1 give a vocal line and a style line, and nothing for dance.
    for (const auto& [id, count] :
         {std::pair(LESSON_EVENT_OBTAIN_VOCAL_STAR, vocal), std::pair(LESSON_EVENT_OBTAIN_DANCE_STAR, dance),
          std::pair(LESSON_EVENT_OBTAIN_STYLE_STAR, style)})
        if (count != 0) lines.push_back(FormatWith(id, count));
    return JoinAll(lines);
}

} // namespace kelm
