#pragma once

#include "master/cards/master_skill.h"
#include "master/charas/chara.h"
#include "protocol/records/card_records.h"
#include "userdata/record.h"

namespace kelm {

/// A master skill that an idol holds.
class MasterSkillData : public Wrapper<MasterSkillDataP> {
public:
    explicit MasterSkillData(const MasterSkillDataP& data) { Set(data); }
    void Set(const MasterSkillDataP& data);

    u32 Id() const { return m_data.master_skill_id; }
    u32 MasterSkillId() const { return m_data.master_skill_id; }
    u32 CharaId() const { return m_data.chara_id; }
    u16 MasterSkillLevel() const { return m_data.master_skill_level; }

    /// Null for an unknown skill.
    const Ptr<MasterSkillMst>& Mst() const { return m_mst; }
    KELM_FORWARD(OrEmpty(m_mst), MasterSkillName, SkillTarget, SkillEffect, MasterSkillLevelTableId,
                 BaseSpriteName, IconSpriteName, MaxLevel)
    string MasterSkillDetail() const;
    string MasterSkillDetailSimple() const;
    Ptr<kelm::CharaMst> CharaMst() const;
    KELM_FORWARD(OrEmpty(CharaMst()), CharaImageId)

private:
    Ptr<MasterSkillMst> m_mst;
};

/// 1 for null.
u16 GetLevelIfNotNull(const Ptr<MasterSkillData>& skill);

} // namespace kelm
