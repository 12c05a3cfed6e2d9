#pragma once

#include "master/cards/master_skill.h"
#include "master/charas/chara.h"
#include "protocol/records/card_records.h"
#include "userdata/record.h"

namespace kelm {

/// A master skill that an idol holds.
class MasterSkillData : public SharedWrapper<MasterSkillDataP> {
public:
    explicit MasterSkillData(const MasterSkillDataP& data) { Set(data); }
    /// Over the payload handed in, such as a login's own record.
    explicit MasterSkillData(Ptr<MasterSkillDataP> data) { Set(std::move(data)); }
    /// The row at level 1, held by the first idol of the table.
    explicit MasterSkillData(const MasterSkillMst& row);
    /// The level and the row follow the new payload; the idol's row found before stays.
    void Set(const MasterSkillDataP& data) { Set(New<MasterSkillDataP>(data)); }
    void Set(Ptr<MasterSkillDataP> data);

    u32 Id() const { return m_data->master_skill_id; }
    u32 MasterSkillId() const { return m_data->master_skill_id; }
    u32 CharaId() const { return m_data->chara_id; }
    u16 MasterSkillLevel() const { return m_data->master_skill_level; }

    /// Null for an unknown skill.
    const Ptr<MasterSkillMst>& Mst() const { return m_mst; }
    KELM_FORWARD(OrEmpty(m_mst), MasterSkillName, SkillTarget, SkillEffect, MasterSkillLevelTableId,
                 BaseSpriteName, IconSpriteName, MaxLevel)
    string MasterSkillDetail() const;
    string MasterSkillDetailSimple() const;
    /// Found on the first read that finds it, and kept.
    Ptr<kelm::CharaMst> CharaMst() const;
    KELM_FORWARD(OrEmpty(CharaMst()), CharaImageId)

private:
    Ptr<MasterSkillMst> m_mst;
    mutable Ptr<kelm::CharaMst> m_charaMst;
};

/// 1 for null.
u16 GetLevelIfNotNull(const Ptr<MasterSkillData>& skill);

namespace MasterSkillDataExt {

/// One record per wire record, in order, made anew on every walk: copy it into a list once.
inline auto ToWithMst(const List<MasterSkillDataP>& payloads) {
    return ToWithMstOnDemand<MasterSkillData>(payloads);
}
/// The same over wire records held elsewhere: each record shares its wire record with the list.
inline auto ToWithMst(const List<Ptr<MasterSkillDataP>>& payloads) {
    return ToWithMstOnDemand<MasterSkillData>(payloads);
}
/// The first of an idol's master skills in list order, or null.
inline Ptr<MasterSkillData> FindAtCharaId(const PtrList<MasterSkillData>& list, u32 charaId) {
    return Find(list, [=](const Ptr<MasterSkillData>& skill) { return skill->CharaId() == charaId; });
}
inline PtrList<MasterSkillData> FindAllAtCharaId(const PtrList<MasterSkillData>& list, u32 charaId) {
    return kelm::FindAllAtCharaId(list, charaId);
}
inline Ptr<MasterSkillData> FindAtCharaIdAndMasterSkillId(const PtrList<MasterSkillData>& list, u32 charaId,
                                                          u32 masterSkillId) {
    return FindAtCharaIdAndId(list, charaId, masterSkillId);
}
inline u16 GetLevelIfNotNull(const Ptr<MasterSkillData>& skill) {
    return kelm::GetLevelIfNotNull(skill);
}

} // namespace MasterSkillDataExt

} // namespace kelm
