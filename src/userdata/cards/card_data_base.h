#pragma once

#include "master/cards/card.h"
#include "master/cards/card_level.h"
#include "master/cards/initial.h"
#include "master/live/live_appeal.h"
#include "userdata/cards/chara_data.h"
#include "userdata/cards/skill_data.h"

namespace kelm {

/// What an owned card and another player's card have in common: the record, its rows and the parameter
/// formula. The rows are never null; an unknown id reads as an empty row.
class CardDataBase : public SharedWrapper<CardDataP>,
                     public ICardData,
                     public IHaveCostumeData,
                     public IGetAbilityData,
                     public IUniqId,
                     public IId,
                     public ICharaId {
public:
    /// Holds a record of its own with these values from now on; a card that shared the old record keeps it.
    /// Call it also after changing `card_id` through `Data()`.
    void Set(const CardDataP& data);
    /// Holds this record itself from now on and takes its rows; a card that shared the old record keeps it.
    void Set(Ptr<CardDataP> data) { Rebind(std::move(data)); }
    /// Takes the growth of a card; its unique id is not looked at.
    void Set(const CardParamDataP& data);
    /// Call after changing `level` through `Data()`.
    void UpdateCardLevelMst();

    u64 UniqId() const override { return m_data->card_uniqid; }
    u64 CardUniqId() const { return m_data->card_uniqid; }
    u32 Id() const override { return m_data->card_id; }
    u32 CardId() const final { return m_data->card_id; }
    u16 Level() const { return m_data->level; }
    u16 LevelMax() const { return m_data->max_level; }
    bool IsMaxLevel() const { return m_data->level >= m_data->max_level; }
    u8 Ap() const { return m_data->ap; }
    u32 TalentLevel() const { return m_data->talent_level; }
    u8 Awake() const { return m_data->awake; }
    bool IsAwaked() const final { return m_data->awake != 0; }
    u16 GetPositionLevel(POSITION_TYPE position) const final;

    const Ptr<kelm::CardMst>& Mst() const { return m_mst; }
    Ptr<kelm::CardMst> CardMst() const final { return m_mst; }
    Ptr<kelm::CharaMst> CharaMst() const final { return m_charaMst; }
    const Ptr<kelm::InitialMst>& InitialMst() const { return m_initialMst; }
    KELM_FORWARD(*m_mst, CardName, CardNameFirst, CardNameSecond, HuriganaName, SameCardId, GrowthTableId,
                 SphereId)
    KELM_FORWARD(*m_charaMst, UnitType, CanViewVr, CannotViewVr)
    u32 CharaId() const final { return m_mst->CharaId(); }
    u32 CharaImageId() const final { return m_charaMst->CharaImageId(); }
    u32 UnitId() const final { return m_charaMst->UnitId(); }
    POSITION_TYPE DefaultPositionType() const { return m_charaMst->PositionType(); }
    PARAM_TYPE ParamType() const override { return m_mst->ParamType(); }
    string SpriteName() const;

    /// Base + card + talent, the same whatever `costumes` she wears: they add their bonus apart
    /// (`GetCostumeParam`).
    u32 GetParam(PARAM_TYPE type, const PtrList<CostumeData>& costumes) const;
    /// With the costumes that she wears now.
    u32 GetParam(PARAM_TYPE type) const { return GetParam(type, CostumeList()); }
    u32 Vocal() const final { return GetParam(PARAM_TYPE::VOCAL); }
    u32 Dance() const final { return GetParam(PARAM_TYPE::DANCE); }
    u32 Style() const final { return GetParam(PARAM_TYPE::STYLE); }
    u32 TotalParam() const { return Vocal() + Dance() + Style(); }
    /// The initial value grown to the card's level. This and the next three are 0 on a support card.
    u32 GetBaseParam(PARAM_TYPE type) const;
    /// What sphere panels have added.
    u32 GetCardParam(PARAM_TYPE type) const;
    u32 GetTalentLevelParam(PARAM_TYPE type) const;
    u32 GetCostumeParam(PARAM_TYPE type, const PtrList<CostumeData>& costumes) const;
    u32 GetCostumeParam(PARAM_TYPE type) const { return GetCostumeParam(type, CostumeList()); }

    u32 GetCostumeId(COSTUME_TYPE type) const final;
    PtrList<CostumeData> CostumeList() const final { return WornCostumeList(); }
    PtrList<CostumeData> CostumeListWithoutNull() const { return ToList(NotNull(CostumeList())); }

    u8 AbilitySlot() const { return m_data->ability_slot; }
    u32 AbilityId1() const { return m_data->ability_id1; }
    u32 AbilityId2() const { return m_data->ability_id2; }
    u32 AbilityId3() const { return m_data->ability_id3; }
    u32 AbilityId4() const { return m_data->ability_id4; }
    List<u32> AbilityIdList() const { return m_data->AbilityIdList(); }
    PtrList<AbilityData> AbilityList() const override = 0;
    /// By slot; empty slots are null.
    PtrList<AbilityMst> AbilityMstList() const;
    PtrList<AbilityMst> AbilityMstListWithoutNull() const { return ToList(NotNull(AbilityMstList())); }

    /// Never null; its id is 0 on a card without one.
    Ptr<SkillData> CenterSkillData() const final;
    PtrList<SkillData> SkillList() const final;
    virtual Ptr<kelm::CharaData> CharaData() const = 0;
    /// The local player's master skills of this idol, whoever owns the card.
    PtrList<MasterSkillData> MasterSkillList() const;

    u32 LiveAppealId() const final { return m_data->live_appeal_id; }
    u32 SpecialAppealId() const final { return m_data->special_appeal_id; }
    /// Null for an unknown appeal.
    Ptr<kelm::LiveAppealMst> LiveAppealMst() const;
    Ptr<kelm::LiveAppealMst> SpecialAppealMst() const;
    u32 LiveAppealLevel() const { return OrEmpty(LiveAppealMst()).LiveAppealLevel(); }
    u32 LiveAppealSameKindId() const { return OrEmpty(LiveAppealMst()).SameKindId(); }
    u32 SpecialAppealLevel() const { return OrEmpty(SpecialAppealMst()).LiveAppealLevel(); }
    u32 SpecialAppealSameKindId() const { return OrEmpty(SpecialAppealMst()).SameKindId(); }
    bool HasSpecialAppeal() const { return SpecialAppealId() != 0 && SpecialAppealMst(); }
    bool NotHasSpecialAppeal() const { return !HasSpecialAppeal(); }

protected:
    /// Wraps the record given, shared with whoever handed it in.
    CardDataBase(Ptr<CardDataP> data, bool isSupport);
    /// Holds the other card's record itself, not a copy, and takes its rows.
    void SetShared(const CardDataBase& other);
    /// Holds this record from now on and takes its rows; a card that shared the old record keeps it.
    void Rebind(Ptr<CardDataP> data);

    /// The record holds finished parameters, not additions.
    bool m_isSupport;

private:
    /// Looks up the rows of the record held.
    void ResolveRows();

    Ptr<kelm::CardMst> m_mst;
    Ptr<kelm::CharaMst> m_charaMst;
    Ptr<kelm::InitialMst> m_initialMst;
    Ptr<CardLevelMst> m_cardLevelMst;
};

inline namespace CardDataExt {

/// The record of a level-1 card that nobody owns, from the card's own initial row.
CardDataP CreateCardDataP(u32 cardId);
/// The same from `initialMst`; null takes the first row of the table.
CardDataP CreateCardDataP(u32 cardId, Ptr<InitialMst> initialMst);
/// The first position that suits a new card, or `NONE`.
POSITION_TYPE GetMainPositionType(const InitialMst& initial);

} // namespace CardDataExt

/// The level field of a position. Throws for `NONE`.
u16& PositionLevelOf(CardDataP& card, POSITION_TYPE position);

} // namespace kelm
