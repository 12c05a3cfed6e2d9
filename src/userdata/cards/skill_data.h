#pragma once

#include "master/cards/skill.h"
#include "protocol/records/card_records.h"
#include "userdata/record.h"

namespace kelm {

/// One skill of a card, over the card's own skill record: a level set here is the card's. Id 0 is "no skill".
class SkillData : public SharedWrapper<SkillDataP> {
public:
    explicit SkillData(SkillDataP data = {});
    explicit SkillData(Ptr<SkillDataP> data);

    u32 Id() const { return m_data->skill_id; }
    u32 SkillId() const { return m_data->skill_id; }
    u16 SkillLevel() const { return m_data->skill_level; }
    void SetSkillLevel(u32 level) { m_data->skill_level = static_cast<u16>(level); }

    /// Null for an unknown skill.
    const Ptr<SkillMst>& Mst() const { return m_mst; }
    KELM_FORWARD(OrEmpty(m_mst), MaxLevel, SkillType, SkillName, BaseSpriteName, IconSpriteName)
    string SkillDetail() const;

private:
    Ptr<SkillMst> m_mst;
};

} // namespace kelm
