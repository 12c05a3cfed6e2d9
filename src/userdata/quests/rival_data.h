#pragma once

#include "master/cards/card.h"
#include "master/charas/chara.h"
#include "master/quests/rival.h"
#include "userdata/cards/card_interfaces.h"

namespace kelm {

/// A computer-played idol, who stands in a live like a card but has no skills, costumes or best position.
class RivalCharaData final : public ICardData, public IUICardIconData {
public:
    /// Without an idol row, only the character and card rows (empty ones) can be read.
    RivalCharaData(Ptr<RivalUnitMst> unit, Ptr<RivalCharaMst> mst);

    u32 CardId() const override { return m_mst->EffectCardId(); }
    Ptr<kelm::CardMst> CardMst() const override { return m_cardMst; }
    bool IsAwaked() const override { return m_mst->AwakeFlag() != 0; }
    u32 CharaId() const override { return m_charaMst->CharaId(); }
    u32 CharaImageId() const override { return m_charaMst->CharaImageId(); }
    u32 UnitId() const override { return m_charaMst->UnitId(); }
    PARAM_TYPE ParamType() const override { return m_mst->ParamType(); }
    u32 LiveAppealId() const override { return m_mst->LiveAppealId(); }
    u32 SpecialAppealId() const override { return m_mst->SpecialAppealId(); }
    string SpriteName() const override { return m_mst->CardIconId(); }
    u16 Level() const override { return 0; }
    RARITY Rarity() const override { return m_mst->Rarity(); }

    /// Her share of the unit's total; 0 for a type that is no parameter.
    u32 GetParam(PARAM_TYPE type) const;
    /// Her share of a unit total, in 32 bits that wrap before the division.
    u32 GetVocalParam(u32 unitVocal) const { return unitVocal * m_mst->Vocal() / 10000; }
    u32 GetDanceParam(u32 unitDance) const { return unitDance * m_mst->Dance() / 10000; }
    u32 GetStyleParam(u32 unitStyle) const { return unitStyle * m_mst->Style() / 10000; }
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
    Ptr<RivalCharaMst> m_mst;
    Ptr<RivalUnitMst> m_unitMst;
    Ptr<kelm::CardMst> m_cardMst;
    Ptr<kelm::CharaMst> m_charaMst;
};

/// Sums over the idols that are there.
inline namespace RivalCharaDataExt {
u32 GetTotalParam(const PtrList<RivalCharaData>& charas);
u32 GetVocalParam(const PtrList<RivalCharaData>& charas);
u32 GetDanceParam(const PtrList<RivalCharaData>& charas);
u32 GetStyleParam(const PtrList<RivalCharaData>& charas);
} // namespace RivalCharaDataExt

/// A computer-played unit. An idol whose row is missing leaves a null entry.
class RivalUnitData {
public:
    /// Null gives a unit without idols.
    explicit RivalUnitData(const Ptr<RivalUnitMst>& mst);

    const Ptr<RivalUnitMst>& Mst() const { return m_mst; }
    KELM_FORWARD(*m_mst, RivalUnitId, RivalUnitName)
    const PtrList<RivalCharaData>& CharaList() const { return m_charaList; }
    const PtrList<RivalCharaData>& UnderCharaList() const { return m_underCharaList; }
    /// The main idols, then the under idols.
    const PtrList<RivalCharaData>& AllCharaList() const { return m_allCharaList; }

    /// Under idols included.
    u32 Vocal() const { return GetVocalParam(AllCharaList()); }
    u32 Dance() const { return GetDanceParam(AllCharaList()); }
    u32 Style() const { return GetStyleParam(AllCharaList()); }
    u32 TotalParam() const { return GetTotalParam(AllCharaList()); }
    /// One of this unit's idols; none for no row.
    Ptr<RivalCharaData> ToCharaData(const Ptr<RivalCharaMst>& mst) const;

private:
    Ptr<RivalUnitMst> m_mst;
    PtrList<RivalCharaData> m_charaList;
    PtrList<RivalCharaData> m_underCharaList;
    PtrList<RivalCharaData> m_allCharaList;
};

} // namespace kelm
