#pragma once

#include "userdata/cards/costume_data.h"

namespace kelm {

/// A saved outfit of one idol. An invalid one stands for an empty slot.
class CostumeSetData : public Wrapper<CostumeSetDataP> {
public:
    explicit CostumeSetData(CostumeSetDataP data, bool isInvalid = false);

    bool IsValid() const { return !m_isInvalid; }
    bool IsInvalid() const { return m_isInvalid; }
    void Delete() { m_isInvalid = true; }

    u32 CharaId() const { return m_data.chara_id; }
    u8 SetNum() const { return m_data.set_num; }
    const string& SetName() const { return m_data.set_name; }
    void SetSetName(string name) { m_data.set_name = std::move(name); }

    u32 CostumeBodyId() const { return m_data.costume_bodyid; }
    u32 CostumeHeadId() const { return m_data.costume_headid; }
    u32 CostumeFaceId() const { return m_data.costume_faceid; }
    u32 CostumeBackId() const { return m_data.costume_backid; }
    bool IsCostumeHeadDisp() const { return m_data.costume_head_disp_flag == 1; }
    bool IsCostumeFaceDisp() const { return m_data.costume_face_disp_flag == 1; }
    bool IsCostumeBackDisp() const { return m_data.costume_back_disp_flag == 1; }
    bool IsDisp(COSTUME_TYPE type) const;

    /// Body, head, face, back; null for a part that the idol does not own.
    const PtrList<CostumeData>& CostumeList() const { return m_costumeList; }
    Ptr<CostumeData> CostumeBodyData() const { return m_costumeList[0]; }
    Ptr<CostumeData> CostumeHeadData() const { return m_costumeList[1]; }
    Ptr<CostumeData> CostumeFaceData() const { return m_costumeList[2]; }
    Ptr<CostumeData> CostumeBackData() const { return m_costumeList[3]; }

    u32 TotalVocalPercent() const { return SumOf(m_costumeList, &CostumeData::VocalParamPercent); }
    u32 TotalDancePercent() const { return SumOf(m_costumeList, &CostumeData::DanceParamPercent); }
    u32 TotalStylePercent() const { return SumOf(m_costumeList, &CostumeData::StyleParamPercent); }
    u32 TotalParamPercent() const { return TotalVocalPercent() + TotalDancePercent() + TotalStylePercent(); }

private:
    PtrList<CostumeData> m_costumeList;
    bool m_isInvalid;
};

Ptr<CostumeSetData> FindAtSetNum(const PtrList<CostumeSetData>& list, u8 setNum);

} // namespace kelm
