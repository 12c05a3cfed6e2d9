#pragma once

#include "master/cards/card.h"
#include "master/charas/chara.h"
#include "master/quests/rival.h"
#include "userdata/cards/card_interfaces.h"

namespace kelm {

/// A computer-played idol, who stands in a live like a card but has no skills, costumes or best position.
class RivalCharaData final : public ICardData, public IUICardIconData {
public:
    RivalCharaData(Ptr<RivalUnitMst> unit, Ptr<RivalCharaMst> mst);

    u32 CardId() const override { return m_mst->EffectCardId; }
    Ptr<kelm::CardMst> CardMst() const override { return m_cardMst; }
    bool IsAwaked() const override { return m_mst->AwakeFlag != 0; }
    u32 CharaId() const override { return m_charaMst->CharaId; }
    u32 CharaImageId() const override { return m_charaMst->CharaImageId; }
    u32 UnitId() const override { return m_charaMst->UnitId; }
    PARAM_TYPE ParamType() const override { return m_mst->ParamType; }
    u32 LiveAppealId() const override { return m_mst->LiveAppealId; }
    u32 SpecialAppealId() const override { return m_mst->SpecialAppealId; }
    string SpriteName() const override { return m_mst->CardIconId; }
    u16 Level() const override { return 0; }
    RARITY Rarity() const override { return m_mst->Rarity; }

    /// Her share of the unit's total.
    u32 GetParam(PARAM_TYPE type) const;
    u32 Vocal() const override { return GetParam(PARAM_TYPE::VOCAL); }
    u32 Dance() const override { return GetParam(PARAM_TYPE::DANCE); }
    u32 Style() const override { return GetParam(PARAM_TYPE::STYLE); }
    u32 TotalParam() const { return Vocal() + Dance() + Style(); }

    Ptr<SkillData> CenterSkillData() const override { return nullptr; }
    PtrList<SkillData> SkillList() const override { return {}; }
    PtrList<AbilityData> AbilityList() const override { return {}; }
    PtrList<CostumeData> CostumeList() const override { return {}; }
    u16 GetPositionLevel(POSITION_TYPE) const override { return 0; }

private:
    Ptr<RivalUnitMst> m_unitMst;
    Ptr<RivalCharaMst> m_mst;
    Ptr<kelm::CardMst> m_cardMst;
    Ptr<kelm::CharaMst> m_charaMst;
};

/// A computer-played unit. An idol whose row is missing leaves a null entry.
class RivalUnitData {
public:
    /// Null gives a unit without idols.
    explicit RivalUnitData(const Ptr<RivalUnitMst>& mst);

    const Ptr<RivalUnitMst>& Mst() const { return m_mst; }
    KELM_FORWARD(*m_mst, RivalUnitId, RivalUnitName)
    const PtrList<RivalCharaData>& CharaList() const { return m_charaList; }
    const PtrList<RivalCharaData>& UnderCharaList() const { return m_underCharaList; }
    PtrList<RivalCharaData> AllCharaList() const { return Concat(m_charaList, m_underCharaList); }

    /// Under idols included.
    u32 Vocal() const { return SumOf(AllCharaList(), &RivalCharaData::Vocal); }
    u32 Dance() const { return SumOf(AllCharaList(), &RivalCharaData::Dance); }
    u32 Style() const { return SumOf(AllCharaList(), &RivalCharaData::Style); }
    u32 TotalParam() const { return Vocal() + Dance() + Style(); }

private:
    Ptr<RivalUnitMst> m_mst;
    PtrList<RivalCharaData> m_charaList;
    PtrList<RivalCharaData> m_underCharaList;
};

} // namespace kelm
