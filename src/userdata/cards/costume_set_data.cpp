/*
 * Looks up a saved outfit's four part ids among the costumes its idol owns and sums their bonus
 * percentages. This happens once, in the constructor, so the parts and totals stay as found even
 * if the payload's ids change later. The display flags are read from the payload on each call
 * instead.
 */
#include "userdata/cards/costume_set_data.h"

#include "userdata/managers/mng_costume_data.h"

namespace kelm {

CostumeSetData::CostumeSetData(Ptr<CostumeSetDataP> data, bool isInvalid)
    : SharedWrapper(std::move(data)), m_isInvalid(isInvalid) {
    // An empty slot keeps null parts, an empty list and totals of 0.
    if (isInvalid) return;
    const auto owned = [this](u32 costumeId) {
        return FindAtCharaIdAndCostumeId(MngCostumeData::List(), CharaId(), costumeId);
    };
    m_costumeBodyData = owned(CostumeBodyId());
    m_costumeHeadData = owned(CostumeHeadId());
    m_costumeFaceData = owned(CostumeFaceId());
    m_costumeBackData = owned(CostumeBackId());
    // A missing part keeps its place as null, so the head is at index 1 whatever is owned.
    m_costumeList = {m_costumeBodyData, m_costumeHeadData, m_costumeFaceData, m_costumeBackData};
    m_totalVocalPercent = SumOf(m_costumeList, &CostumeData::VocalParamPercent);
    m_totalDancePercent = SumOf(m_costumeList, &CostumeData::DanceParamPercent);
    m_totalStylePercent = SumOf(m_costumeList, &CostumeData::StyleParamPercent);
    m_totalParamPercent = m_totalStylePercent + m_totalVocalPercent + m_totalDancePercent;
}

bool CostumeSetData::IsDisp(COSTUME_TYPE type) const {
    switch (type) {
    case COSTUME_TYPE::HEAD: return IsCostumeHeadDisp();
    case COSTUME_TYPE::FACE: return IsCostumeFaceDisp();
    case COSTUME_TYPE::BACK: return IsCostumeBackDisp();
    // The body has no display flag, so it counts as shown.
    default: return true;
    }
}

Ptr<CostumeSetData> FindAtSetNum(const PtrList<CostumeSetData>& list, u8 setNum) {
    return Find(list, [=](const Ptr<CostumeSetData>& set) { return set->SetNum() == setNum; });
}

} // namespace kelm
