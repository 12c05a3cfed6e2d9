#include "userdata/cards/costume_set_data.h"

#include "userdata/managers/mng_costume_data.h"

namespace kelm {

CostumeSetData::CostumeSetData(CostumeSetDataP data, bool isInvalid)
    : Wrapper(std::move(data)), m_isInvalid(isInvalid) {
    for (u32 id : {CostumeBodyId(), CostumeHeadId(), CostumeFaceId(), CostumeBackId()})
        m_costumeList.push_back(isInvalid ? nullptr
                                          : FindAtCharaIdAndId(MngCostumeData::List(), CharaId(), id));
}

bool CostumeSetData::IsDisp(COSTUME_TYPE type) const {
    switch (type) {
    case COSTUME_TYPE::HEAD: return IsCostumeHeadDisp();
    case COSTUME_TYPE::FACE: return IsCostumeFaceDisp();
    case COSTUME_TYPE::BACK: return IsCostumeBackDisp();
    default: return true;
    }
}

Ptr<CostumeSetData> FindAtSetNum(const PtrList<CostumeSetData>& list, u8 setNum) {
    return Find(list, [=](const Ptr<CostumeSetData>& set) { return set->SetNum() == setNum; });
}

} // namespace kelm
