/*
 * Binds skill, ability and master skill records to their master rows and answers from the two
 * together. The payload gives the id and level, and the row found by that id gives the texts and
 * filter flags. An id without a row leaves the row pointer null, and the readers here go through
 * OrEmpty instead of testing for it.
 */
#include "core/natural_comparer.h"
#include "userdata/cards/ability_data.h"
#include "userdata/cards/master_skill_data.h"
#include "userdata/cards/skill_data.h"

namespace kelm {

SkillData::SkillData(SkillDataP data) : SkillData(New<SkillDataP>(std::move(data))) {}

// The base is built before m_mst, so the id is read from m_data; the parameter has already been
// moved from.
SkillData::SkillData(Ptr<SkillDataP> data)
    : SharedWrapper(std::move(data)), m_mst(SkillTable::FindAtSkillId(m_data->skill_id)) {}

string SkillData::SkillDetail() const {
    return OrEmpty(m_mst).GetDetail(SkillLevel());
}

void AbilityData::Set(Ptr<AbilityDataP> data) {
    // Bind comes first because the lookup reads the new id through Data().
    Bind(std::move(data));
    m_mst = AbilityTable::FindAtAbilityId(Data().ability_id);
}

Ptr<CharaMst> AbilityData::CharaMst() const {
    // A failed lookup is not remembered: while the result is null, the next call searches again.
    if (!m_charaMst) m_charaMst = CharaTable::FindAtCharaId(CharaId());
    return m_charaMst;
}

string AbilityData::AbilityDetail() const {
    return OrEmpty(m_mst).GetDetail(Level());
}

bool AbilityData::IsFilter(const List<ABILITY_FILTER_FLAG>& filterList) const {
    return PassesAny(filterList, [&](ABILITY_FILTER_FLAG flag) {
        return Contains(OrEmpty(m_mst).AbilityFilterFlagList(), flag);
    });
}

inline namespace AbilityDataExt {

// Sorts its own copy of the pointer list, so the caller's order stays. A type outside the three
// cases returns the list as it came.
PtrList<AbilityData> OrderByAtType(PtrList<AbilityData> list, AbilitySortType type) {
    switch (type) {
    case AbilitySortType::TYPE: SortBy(list, &AbilityData::SortId); break;
    case AbilitySortType::DATE_TIME: SortByDescending(list, &AbilityData::Created); break;
    case AbilitySortType::NAME: NaturalComparer().Sort(list, &AbilityData::HuriganaName); break;
    }
    return list;
}

PtrList<AbilityData> SortAtData(const PtrList<AbilityData>& list, const AbilitySortData& data) {
    return FilterAndReverse(OrderByAtType(list, data.SortType()), data);
}

} // namespace AbilityDataExt

MasterSkillData::MasterSkillData(const MasterSkillMst& row) {
    const Ptr<kelm::CharaMst> first = CharaTable::First();
    // The values are skill id, idol id and level; with an empty idol table the idol id is 0.
    Set({row.MasterSkillId(), first ? first->CharaId() : 0, 1});
}

void MasterSkillData::Set(Ptr<MasterSkillDataP> data) {
    Bind(std::move(data));
    m_mst = MasterSkillTable::FindAtMasterSkillId(Data().master_skill_id);
}

string MasterSkillData::MasterSkillDetail() const {
    return OrEmpty(m_mst).GetDetail(MasterSkillLevel());
}

string MasterSkillData::MasterSkillDetailSimple() const {
    return OrEmpty(m_mst).GetDetailSimple(MasterSkillLevel());
}

Ptr<CharaMst> MasterSkillData::CharaMst() const {
    if (!m_charaMst) m_charaMst = CharaTable::FindAtCharaId(CharaId());
    return m_charaMst;
}

inline namespace AbilityDataExt {
u16 GetLevelIfNotNull(const Ptr<AbilityData>& ability) {
    return ability ? ability->Level() : 1;
}
} // namespace AbilityDataExt

u16 GetLevelIfNotNull(const Ptr<MasterSkillData>& skill) {
    return skill ? skill->MasterSkillLevel() : 1;
}

} // namespace kelm
