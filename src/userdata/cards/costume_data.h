#pragma once

#include "master/cards/ability.h"
#include "master/cards/costume.h"
#include "master/cards/master_skill.h"
#include "master/cards/skill.h"
#include "master/charas/chara.h"
#include "protocol/records/card_records.h"
#include "userdata/cards/card_interfaces.h"
#include "userdata/record.h"
#include "userdata/sort_data.h"

namespace kelm {

KELM_ENUM(COSTUME_PARAM_FILTER_FLAG, VOCAL, DANCE, STYLE);
KELM_ENUM(COSTUME_EXP_FILTER_FLAG, MAX, NOT_MAX);
enum class CostumeSortType {};

class CostumeSortData : public SortOrder<CostumeSortType, Ascending> {
public:
    static inline const size_t NUM_PARAM_FILTER_FLAG = EnumValues<COSTUME_PARAM_FILTER_FLAG>().size();
    static inline const size_t NUM_EXP_FILTER_FLAG = EnumValues<COSTUME_EXP_FILTER_FLAG>().size();

    CostumeSortData() = default;
    CostumeSortData(SharedValue<List<COSTUME_PARAM_FILTER_FLAG>> paramFilterList,
                    SharedValue<List<COSTUME_EXP_FILTER_FLAG>> expFilterList, CostumeSortType sortType,
                    bool isDesc)
        : ParamFilterList(std::move(paramFilterList)), ExpFilterList(std::move(expFilterList)) {
        SetSortType(sortType);
        SetIsDesc(isDesc);
    }

    /// Shared by the states that took them through `Set`; assigning gives this one a list of its own.
    SharedValue<List<COSTUME_PARAM_FILTER_FLAG>> ParamFilterList;
    SharedValue<List<COSTUME_EXP_FILTER_FLAG>> ExpFilterList;

    bool IsFilter() const override { return IsFiltering(*ParamFilterList) || IsFiltering(*ExpFilterList); }
    /// Takes the other's key and direction, and its two filter lists themselves.
    void Set(const CostumeSortData& other) { *this = other; }
    /// Two new empty lists; states that shared the old ones keep them.
    void ResetFilter();
};

/// One idol's copy of a costume, with the experience she has gathered in it.
class CostumeData : public SharedWrapper<CostumeDataP>, public IId {
public:
    explicit CostumeData(const CostumeDataP& data) { Set(data); }
    /// Over the payload handed in, such as a login's own record.
    explicit CostumeData(Ptr<CostumeDataP> data) { Set(std::move(data)); }
    /// Over a payload of its own, a copy of the other's, whose rows it looks up again.
    CostumeData(const CostumeData& other) : CostumeData(other.Data()) {}
    /// A copy for a result or a room to keep; null for null.
    static Ptr<CostumeData> CreateOrNull(const Ptr<CostumeData>& data) {
        return data ? New<CostumeData>(*data) : nullptr;
    }
    void Set(const CostumeDataP& data) { Set(New<CostumeDataP>(data)); }
    void Set(Ptr<CostumeDataP> data);

    u32 Id() const override { return m_data->costume_id; }
    u32 CostumeId() const { return m_data->costume_id; }
    u32 CharaId() const { return m_data->chara_id; }
    u32 CostumeExp() const { return m_data->costume_exp; }

    /// Null for an unknown costume, such as id 0.
    const Ptr<CostumeMst>& Mst() const { return m_mst; }
    const Ptr<kelm::CharaMst>& CharaMst() const { return m_charaMst; }
    /// The parameters are rates of the card's base value, in ten-thousandths.
    KELM_FORWARD(OrEmpty(m_mst), CostumeName, CostumeDetail, CostumeType, VocalParam, DanceParam, StyleParam,
                 AbilityId, MasterSkillId, CostumeExpMax, ModelId)
    List<u32> SkillIdList() const { return OrEmpty(m_mst).SkillId(); }
    u32 GetParam(PARAM_TYPE type) const;
    u32 VocalParamPercent() const { return VocalParam() / 100; }
    u32 DanceParamPercent() const { return DanceParam() / 100; }
    u32 StyleParamPercent() const { return StyleParam() / 100; }

    bool IsMaster() const { return CostumeExp() >= CostumeExpMax(); }
    /// 0 to 1.
    float CostumeExpAmount() const;
    /// 100 only once mastered.
    int CostumeExpPercent() const;

    /// An unknown skill leaves a null entry.
    PtrList<SkillMst> SkillMstList() const;
    Ptr<kelm::AbilityMst> AbilityMst() const;
    Ptr<kelm::MasterSkillMst> MasterSkillMst() const;
    bool HasMasterSkill() const { return static_cast<bool>(MasterSkillMst()); }

    bool IsFilter(const List<COSTUME_PARAM_FILTER_FLAG>& paramFilterList,
                  const List<COSTUME_EXP_FILTER_FLAG>& expFilterList) const;

private:
    Ptr<CostumeMst> m_mst;
    /// Null for chara 0.
    Ptr<kelm::CharaMst> m_charaMst;
};

inline namespace CostumeDataExt {

/// The idol's own copy of that costume: two idols may own the same one.
inline Ptr<CostumeData> FindAtCharaIdAndCostumeId(const PtrList<CostumeData>& list, u32 charaId,
                                                  u32 costumeId) {
    return FindAtCharaIdAndId(list, charaId, costumeId);
}
inline PtrList<CostumeData> FindAllAtCharaId(const PtrList<CostumeData>& list, u32 charaId) {
    return kelm::FindAllAtCharaId<CostumeData>(list, charaId);
}
/// One entry for each id, the first of that id in `list` (of whichever idol), null where there is none.
inline PtrList<CostumeData> ToListFromCostumeIdList(const PtrList<CostumeData>& list, const List<u32>& ids) {
    return ToListFromIdList(list, ids);
}
Ptr<CostumeData> FindAtCostumeType(const PtrList<CostumeData>& list, COSTUME_TYPE type);
PtrList<CostumeData> FindAllAtCostumeType(const PtrList<CostumeData>& list, COSTUME_TYPE type);
inline u32 GetCostumeIdIfNotNull(const Ptr<CostumeData>& costume) {
    return GetIdIfNotNull(costume);
}
inline u32 GetCostumeIdIfNotNull(const Ptr<CostumeMst>& mst) {
    return mst ? mst->CostumeId() : 0;
}
u32 GetModelIdIfNotNull(const Ptr<CostumeData>& costume);
/// The payload of a costume that nobody owns: no idol, no experience.
CostumeDataP CreateCostumeDataP(const CostumeMst& mst);
/// A costume that nobody owns, for shops and rewards to show.
Ptr<CostumeData> CreateCostumeData(const CostumeMst& mst);
/// Filters and, if descending, reverses; the caller decides the base order.
PtrList<CostumeData> SortAtData(const PtrList<CostumeData>& list, const CostumeSortData& data);

} // namespace CostumeDataExt

} // namespace kelm
