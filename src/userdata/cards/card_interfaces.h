#pragma once

#include "core/enums/costume_type.h"
#include "core/enums/param_type.h"
#include "core/enums/position_type.h"
#include "core/enums/rarity.h"
#include "userdata/record.h"

namespace kelm {

class AbilityData;
class CardData;
class CostumeData;
class SkillData;
struct CardMst;
struct CharaMst;

/// Small questions that generic helpers ask of many kinds of record.
class INewFlag {
public:
    virtual ~INewFlag() = default;
    virtual bool IsNew() const = 0;
};

class IUniqId {
public:
    virtual ~IUniqId() = default;
    virtual u64 UniqId() const = 0;
};

class IId {
public:
    virtual ~IId() = default;
    virtual u32 Id() const = 0;
};

class ICharaId {
public:
    virtual ~ICharaId() = default;
    virtual u32 CharaId() const = 0;
};

class IParamData {
public:
    virtual ~IParamData() = default;
    virtual u32 Vocal() const = 0;
    virtual u32 Dance() const = 0;
    virtual u32 Style() const = 0;
};

/// Whatever can stand on stage: an owned card, another player's card or a rival idol.
class ICardData : public IParamData {
public:
    virtual u32 CardId() const = 0;
    virtual Ptr<kelm::CardMst> CardMst() const = 0;
    virtual bool IsAwaked() const = 0;
    virtual u32 CharaId() const = 0;
    virtual u32 CharaImageId() const = 0;
    virtual u32 UnitId() const = 0;
    virtual PARAM_TYPE ParamType() const = 0;
    virtual u32 LiveAppealId() const = 0;
    /// 0 for none.
    virtual u32 SpecialAppealId() const = 0;
    string CardImagePath() const;
    string CardImageRimlessPath() const;

    virtual Ptr<SkillData> CenterSkillData() const = 0;
    virtual PtrList<SkillData> SkillList() const = 0;
    /// By slot; empty slots are null.
    virtual PtrList<AbilityData> AbilityList() const = 0;
    /// Body, head, face, back; bare parts are null.
    virtual PtrList<CostumeData> CostumeList() const = 0;

    /// 0 at a position that does not suit the card.
    virtual u16 GetPositionLevel(POSITION_TYPE position) const = 0;
    bool IsBestPosition(POSITION_TYPE position) const { return GetPositionLevel(position) != 0; }
    /// The positions that suit the card, from the centre outwards, and their levels.
    List<POSITION_TYPE> BestPositionTypeList() const;
    List<u16> BestPositionLevelList() const;
    /// The first of them, or `NONE` and 0.
    POSITION_TYPE BestPositionType() const;
    u16 BestPositionLevel() const { return GetPositionLevel(BestPositionType()); }
};

/// What a card icon shows.
class IUICardIconData {
public:
    virtual ~IUICardIconData() = default;
    virtual PARAM_TYPE ParamType() const = 0;
    virtual string SpriteName() const = 0;
    virtual u16 Level() const = 0;
    virtual RARITY Rarity() const = 0;
};

class IGetCostumeData {
public:
    virtual ~IGetCostumeData() = default;
    /// Null for a bare part and for `NONE`.
    virtual Ptr<CostumeData> GetCostumeData(COSTUME_TYPE type) const = 0;

    Ptr<CostumeData> CostumeBodyData() const { return GetCostumeData(COSTUME_TYPE::BODY); }
    Ptr<CostumeData> CostumeHeadData() const { return GetCostumeData(COSTUME_TYPE::HEAD); }
    Ptr<CostumeData> CostumeFaceData() const { return GetCostumeData(COSTUME_TYPE::FACE); }
    Ptr<CostumeData> CostumeBackData() const { return GetCostumeData(COSTUME_TYPE::BACK); }
    /// Body, head, face, back, nulls included.
    PtrList<CostumeData> WornCostumeList() const;
    /// Those of them that are really worn.
    PtrList<CostumeData> ValidCostumeList() const;
};

class IGetAbilityData {
public:
    virtual ~IGetAbilityData() = default;
    virtual PtrList<AbilityData> AbilityList() const = 0;
    PtrList<AbilityData> AbilityListWithoutNull() const { return ToList(NotNull(AbilityList())); }
};

/// An idol in an outfit, which is all that building her model takes.
class IHaveCostumeData : public IGetCostumeData {
public:
    virtual u32 CharaId() const = 0;
    virtual Ptr<kelm::CharaMst> CharaMst() const = 0;
    /// 0 for a bare part.
    virtual u32 GetCostumeId(COSTUME_TYPE type) const = 0;
    /// Accessories can be worn for their effect alone.
    virtual bool IsVisibleCostume(COSTUME_TYPE) const { return true; }
    /// The player's own copy of the part.
    Ptr<CostumeData> GetCostumeData(COSTUME_TYPE type) const override;

    u32 CostumeBodyId() const { return GetCostumeId(COSTUME_TYPE::BODY); }
    u32 CostumeHeadId() const { return GetCostumeId(COSTUME_TYPE::HEAD); }
    u32 CostumeFaceId() const { return GetCostumeId(COSTUME_TYPE::FACE); }
    u32 CostumeBackId() const { return GetCostumeId(COSTUME_TYPE::BACK); }
    Ptr<CostumeData> GetCostumeDataIfVisible(COSTUME_TYPE type) const;
    Ptr<CostumeData> CostumeHeadDataConsiderDispFlag() const {
        return GetCostumeDataIfVisible(COSTUME_TYPE::HEAD);
    }
    Ptr<CostumeData> CostumeFaceDataConsiderDispFlag() const {
        return GetCostumeDataIfVisible(COSTUME_TYPE::FACE);
    }
    Ptr<CostumeData> CostumeBackDataConsiderDispFlag() const {
        return GetCostumeDataIfVisible(COSTUME_TYPE::BACK);
    }
};

/// The id for `type` among four ids; 0 for `NONE`.
u32 PickCostumeId(COSTUME_TYPE type, u32 body, u32 head, u32 face, u32 back);

/// A record that carries one owned card.
class IHaveCardData {
public:
    virtual ~IHaveCardData() = default;
    /// May be empty.
    virtual Ptr<kelm::CardData> CardData() const = 0;
};

} // namespace kelm
