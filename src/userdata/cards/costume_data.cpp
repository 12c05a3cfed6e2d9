/*
 * Joins an idol's costume record to its master rows, works out her progress in it and filters
 * costume lists. `Set` looks up the costume and idol rows once and keeps them; skills, ability and
 * master skill are looked up on each call from ids in the costume row. Mastery, the percentage and
 * the experience filter all rest on `IsMaster`.
 */
#include "userdata/cards/costume_data.h"

#include "base/numeric.h"

namespace kelm {

void CostumeSortData::ResetFilter() {
    ParamFilterList = List<COSTUME_PARAM_FILTER_FLAG>();
    ExpFilterList = List<COSTUME_EXP_FILTER_FLAG>();
}

void CostumeData::Set(Ptr<CostumeDataP> data) {
    Bind(std::move(data));
    m_mst = CostumeTable::FindAtCostumeId(Data().costume_id);
    // Idol 0 means that nobody owns the costume, so there is no row to look for.
    m_charaMst = Data().chara_id == 0 ? nullptr : CharaTable::FindAtCharaId(Data().chara_id);
}

u32 CostumeData::GetParam(PARAM_TYPE type) const {
    return SelectParam(type, VocalParam(), DanceParam(), StyleParam());
}

float CostumeData::CostumeExpAmount() const {
    // Experience can exceed the maximum: 150 of 100 gives 1, not 1.5.
    return std::min(Ratio(CostumeExp(), CostumeExpMax()), 1.0f);
}

int CostumeData::CostumeExpPercent() const {
    // The cap at 99 keeps rounding from showing mastery early: 996 of 1000 is 99.6, which would
    // round to 100.
    return IsMaster() ? 100 : std::min(RoundToInt(CostumeExpAmount() * 100), 99);
}

PtrList<SkillMst> CostumeData::SkillMstList() const {
    // Zeros are dropped before the lookup, so places can shift: {7, 0, 9} gives two entries.
    return Select(FindAll(SkillIdList(), [](u32 id) { return id != 0; }), SkillTable::FindAtSkillId);
}

Ptr<AbilityMst> CostumeData::AbilityMst() const {
    return AbilityId() == 0 ? nullptr : AbilityTable::FindAtAbilityId(AbilityId());
}

Ptr<MasterSkillMst> CostumeData::MasterSkillMst() const {
    return MasterSkillTable::FindAtMasterSkillId(MasterSkillId());
}

bool CostumeData::IsFilter(const List<COSTUME_PARAM_FILTER_FLAG>& paramFilterList,
                           const List<COSTUME_EXP_FILTER_FLAG>& expFilterList) const {
    // Any rate above 0 meets its flag: with vocal 500 and dance 0, VOCAL matches and DANCE does
    // not.
    return PassesAny(paramFilterList,
                     [&](auto flag) { return GetParam(FlagTarget<PARAM_TYPE>(flag)) != 0; }) &&
           Passes(expFilterList,
                  IsMaster() ? COSTUME_EXP_FILTER_FLAG::MAX : COSTUME_EXP_FILTER_FLAG::NOT_MAX);
}

inline namespace CostumeDataExt {

Ptr<CostumeData> FindAtCostumeType(const PtrList<CostumeData>& list, COSTUME_TYPE type) {
    // With several of the type, the first in list order is taken.
    return ElementAtOrDefault(FindAllAtCostumeType(list, type), 0);
}

PtrList<CostumeData> FindAllAtCostumeType(const PtrList<CostumeData>& list, COSTUME_TYPE type) {
    return FindAll(
        list, [=](const Ptr<CostumeData>& costume) { return costume && costume->CostumeType() == type; });
}

u32 GetModelIdIfNotNull(const Ptr<CostumeData>& costume) {
    return costume ? costume->ModelId() : 0;
}

CostumeDataP CreateCostumeDataP(const CostumeMst& mst) {
    return {.costume_id = mst.CostumeId()};
}

Ptr<CostumeData> CreateCostumeData(const CostumeMst& mst) {
    // Only the id is carried over; the new costume finds its row again through the table.
    return New<CostumeData>(CreateCostumeDataP(mst));
}

PtrList<CostumeData> SortAtData(const PtrList<CostumeData>& list, const CostumeSortData& data) {
    return FilterAndReverse(list, data, [&](const CostumeData& costume) {
        return costume.IsFilter(*data.ParamFilterList, *data.ExpFilterList);
    });
}

} // namespace CostumeDataExt

} // namespace kelm
