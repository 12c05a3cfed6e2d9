/*
 * Works out what the quest tables' rows and lists answer: related rows, stars for points, bands
 * for a value, and continue buffs merged by kind. Related rows are looked up on first read and
 * kept in the row. A cache that is a plain pointer tries again after a miss, while one wrapped in
 * an optional keeps even a null or empty result. A guest's record points back at its row and takes
 * its name through it.
 */
#include "master/quests/quest.h"

#include "core/format.h"
#include "master/player/const.h"
#include "master/quests/quest_condition.h"
#include "master/quests/quest_continue_buff.h"
#include "master/quests/quest_live.h"

#include <map>

namespace kelm {

// Takes as many of each size as fit, then passes the remainder on, so the rows have to run from
// largest to smallest. With sizes 100 and 10, 235 points give 2, then 3, and the last 5 points add
// one more: 6 stars. Points of 0 or less give none.
int LessonAcquireEffectStarTable::CountStars(const Rows& rows, int points) {
    int count = 0;
    for (const auto& row : rows) {
        // Skipping thresholds of 0 or less also keeps the division below from dividing by zero.
        if (row->EffectStarThreshold() <= 0 || points < row->EffectStarThreshold()) continue;
        count += points / row->EffectStarThreshold();
        points %= row->EffectStarThreshold();
    }
    return points > 0 && !rows.empty() ? count + 1 : count;
}

Ptr<StageMst> QuestLiveMst::StageMst() const {
    if (!m_stageMst) m_stageMst = StageTable::FindAtStageId(StageId());
    return m_stageMst;
}

Ptr<RivalUnitMst> QuestLiveMst::RivalUnitMst() const {
    if (!m_rivalUnitMst) m_rivalUnitMst = RivalUnitTable::FindAtRivalUnitId(RivalUnitId());
    return m_rivalUnitMst;
}

Ptr<CharaMst> QuestGuestCharaMst::CharaMst() const {
    if (!m_charaMst) m_charaMst = CharaTable::FindOrFirst(&kelm::CharaMst::CharaId, CharaId());
    return m_charaMst;
}

string QuestGuestCharaMst::FullName() const {
    auto chara = CharaMst();
    return chara ? chara->FullName() : "";
}

const QuestGuestCharaData& QuestGuestCharaMst::Data() const {
    // The record keeps this row's address, so it must not be used after the row is gone.
    if (!m_data.value) m_data.value.emplace(*this);
    return *m_data.value;
}

u32 QuestGuestCharaData::CharaId() const {
    return m_mst->CharaId();
}

string QuestGuestCharaData::Name() const {
    return m_mst->FullName();
}

Ptr<QuestChapterMst> QuestMst::QuestChapterMst() const {
    if (!m_questChapterMst) m_questChapterMst = QuestChapterTable::FindAtQuestChapterId(ChapterId());
    return m_questChapterMst;
}

u32 QuestMst::ChapterNumber() const {
    auto chapter = QuestChapterMst();
    return chapter ? chapter->ChapterNumber() : 0;
}

Ptr<QuestGuestCharaMst> QuestMst::QuestGuestCharaMst() const {
    // This tests whether the look-up has been made, not whether it found a guest, so a null result
    // is kept too.
    if (!m_questGuestCharaMst)
        m_questGuestCharaMst =
            QuestGuestCharaTable::FindOrFirst(&kelm::QuestGuestCharaMst::GuestCharaId, GuestCharaId());
    return *m_questGuestCharaMst;
}

const List<Ptr<LessonMst>>& QuestMst::LessonMenuMstList() const {
    if (!m_lessonMenuMstList)
        m_lessonMenuMstList = LessonTable::FindEach(&LessonMst::LessonId, LessonCommandList());
    return *m_lessonMenuMstList;
}

const List<Ptr<LessonMst>>& QuestMst::AllLessonMstList() const {
    if (!m_allLessonMstList)
        m_allLessonMstList = LessonTable::FindEach(&LessonMst::LessonId, LessonAllCommandList());
    return *m_allLessonMstList;
}

Ptr<QuestConditionMst> QuestConditionMstExtensions::FindAtCondition(const List<Ptr<QuestConditionMst>>& self,
                                                                    i32 condition, u32 conditionMax) {
    if (conditionMax == 0) return {};
    // The product wraps in 32 bits instead of overflowing a signed type, and the cast back
    // restores a negative condition's sign. Dividing in 64 bits keeps that sign, which an unsigned
    // maximum would otherwise destroy. The result is a whole percent cut toward zero: 50 of 120 is
    // 5000 / 120 = 41, so bands ending at 40 and starting at 41 leave no gap.
    i64 percent = static_cast<i32>(static_cast<u32>(condition) * 100u) / i64{conditionMax};
    for (const Ptr<QuestConditionMst>& row : self)
        if (row->Min() <= percent && percent <= row->Max()) return row;
    return {};
}

QUEST_CONDITION_TYPE QuestConditionMstExtensions::GetConditionType(const List<Ptr<QuestConditionMst>>& self,
                                                                   i32 condition, u32 conditionMax) {
    auto row = FindAtCondition(self, condition, conditionMax);
    return row ? row->QuestConditionType() : QUEST_CONDITION_TYPE::NONE;
}

QUEST_CONDITION_TYPE QuestConditionMstExtensions::GetConditionType(const List<Ptr<QuestConditionMst>>& self,
                                                                   i32 condition) {
    return GetConditionType(self, condition, GetValue(CONST_ID::MAX_LESSON_CONDITION));
}

Ptr<QuestParamBonusMst>
QuestParamBonusMstExtensions::FindAtTotalBonus(const List<Ptr<QuestParamBonusMst>>& self, i32 totalBonus) {
    for (const Ptr<QuestParamBonusMst>& row : self)
        if (row->Min() <= totalBonus && totalBonus <= row->Max()) return row;
    return {};
}

QUEST_PARAM_BONUS_TYPE
QuestParamBonusMstExtensions::GetParamBonusType(const List<Ptr<QuestParamBonusMst>>& self, i32 totalBonus) {
    auto row = FindAtTotalBonus(self, totalBonus);
    return row ? row->QuestParamBonusType() : QUEST_PARAM_BONUS_TYPE::NONE;
}

string QuestContinueBuffMst::BuffDetail() const {
    return Format(BuffDetailFormat(), EffectValue());
}

List<Ptr<QuestContinueBuffMst>>
QuestContinueBuffMstExt::ToPlaneList(const List<Ptr<QuestContinueBuffMst>>& self) {
    // Each kind's first row and its summed value, in kind order.
    std::map<CONTINUE_BUFF_TYPE, std::pair<Ptr<QuestContinueBuffMst>, u32>> sums;
    for (const auto& pick : self) {
        // When the kind is already there, emplace changes nothing and returns the existing entry,
        // whose sum then grows; the first row of the kind stays the model for the merged one.
        auto [sum, isFirst] = sums.emplace(pick->ContinueBuffType(), std::pair(pick, pick->EffectValue()));
        if (!isFirst) sum->second.second += pick->EffectValue();
    }
    List<Ptr<QuestContinueBuffMst>> merged;
    for (const auto& [type, sum] : sums) {
        const QuestContinueBuffMst& first = *sum.first;
        // A new row carries the total, so the rows passed in keep their own values and the merged
        // row's detail text shows the sum. The first row's maximum caps it after adding: 10 and 15
        // with a maximum of 20 give 20.
        merged.push_back(New<QuestContinueBuffMst>(
            first.ContinueBuffId(), first.ContinueBuffType(), std::min(sum.second, first.EffectValueMax()),
            first.EffectValueMax(), first.BuffName(), first.BuffDetailFormat(), first.SpriteName()));
    }
    return merged;
}

} // namespace kelm
