#pragma once

#include "userdata/cards/costume_data.h"

namespace kelm {

/// A saved outfit of one idol. An invalid one stands for an empty slot.
class CostumeSetData : public SharedWrapper<CostumeSetDataP> {
public:
    /// Over the payload handed in, not a copy of it: a rename shows in whoever shares it.
    explicit CostumeSetData(Ptr<CostumeSetDataP> data, bool isInvalid = false);
    /// Over a payload of its own.
    explicit CostumeSetData(const CostumeSetDataP& data, bool isInvalid = false)
        : CostumeSetData(New<CostumeSetDataP>(data), isInvalid) {}

    bool IsValid() const { return !m_isInvalid; }
    bool IsInvalid() const { return m_isInvalid; }
    void Delete() { m_isInvalid = true; }

    u32 CharaId() const { return m_data->chara_id; }
    u8 SetNum() const { return m_data->set_num; }
    const string& SetName() const { return m_data->set_name; }
    void SetSetName(string name) { m_data->set_name = std::move(name); }

    u32 CostumeBodyId() const { return m_data->costume_bodyid; }
    u32 CostumeHeadId() const { return m_data->costume_headid; }
    u32 CostumeFaceId() const { return m_data->costume_faceid; }
    u32 CostumeBackId() const { return m_data->costume_backid; }
    bool IsCostumeHeadDisp() const { return m_data->costume_head_disp_flag == 1; }
    bool IsCostumeFaceDisp() const { return m_data->costume_face_disp_flag == 1; }
    bool IsCostumeBackDisp() const { return m_data->costume_back_disp_flag == 1; }
    bool IsDisp(COSTUME_TYPE type) const;

    /// Body, head, face, back; null for a part that the idol does not own.
    const PtrList<CostumeData>& CostumeList() const { return m_costumeList; }
    const Ptr<CostumeData>& CostumeBodyData() const { return m_costumeBodyData; }
    const Ptr<CostumeData>& CostumeHeadData() const { return m_costumeHeadData; }
    const Ptr<CostumeData>& CostumeFaceData() const { return m_costumeFaceData; }
    const Ptr<CostumeData>& CostumeBackData() const { return m_costumeBackData; }

    /// Summed over the owned parts when the set is built.
    u32 TotalVocalPercent() const { return m_totalVocalPercent; }
    u32 TotalDancePercent() const { return m_totalDancePercent; }
    u32 TotalStylePercent() const { return m_totalStylePercent; }
    u32 TotalParamPercent() const { return m_totalParamPercent; }

private:
    Ptr<CostumeData> m_costumeBodyData, m_costumeHeadData, m_costumeFaceData, m_costumeBackData;
    PtrList<CostumeData> m_costumeList;
    u32 m_totalVocalPercent = 0;
    u32 m_totalDancePercent = 0;
    u32 m_totalStylePercent = 0;
    u32 m_totalParamPercent = 0;
    bool m_isInvalid;
};

Ptr<CostumeSetData> FindAtSetNum(const PtrList<CostumeSetData>& list, u8 setNum);

} // namespace kelm
