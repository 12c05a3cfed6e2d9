#pragma once

#include "core/enums/ability_filter_flag.h"
#include "master/cards/ability.h"
#include "master/charas/chara.h"
#include "protocol/records/card_records.h"
#include "userdata/cards/card_interfaces.h"
#include "userdata/record.h"
#include "userdata/sort_data.h"

namespace kelm {

KELM_ENUM(AbilitySortType, TYPE, DATE_TIME, NAME);
using AbilitySortData =
    SortData<ABILITY_FILTER_FLAG, AbilitySortType, AbilitySortType::TYPE, Ascending, ShowsFilter>;

/// An ability that an idol has learnt; any of her cards may equip it. Id 0 is an empty slot.
class AbilityData : public SharedWrapper<AbilityDataP>, public IId {
public:
    explicit AbilityData(const AbilityDataP& data = {}) { Set(data); }
    /// Over the payload handed in, such as a login's own record.
    explicit AbilityData(Ptr<AbilityDataP> data) { Set(std::move(data)); }
    void Set(const AbilityDataP& data) { Set(New<AbilityDataP>(data)); }
    void Set(Ptr<AbilityDataP> data);

    u32 Id() const override { return m_data->ability_id; }
    u32 AbilityId() const { return m_data->ability_id; }
    u32 CharaId() const { return m_data->chara_id; }
    u16 Level() const { return m_data->ability_level; }
    u32 Created() const { return m_data->created; }

    /// Null for an unknown ability.
    const Ptr<AbilityMst>& Mst() const { return m_mst; }
    /// Found on the first read that finds it, and kept, also across a new payload.
    Ptr<kelm::CharaMst> CharaMst() const;
    KELM_FORWARD(OrEmpty(m_mst), AbilityName, HuriganaName, AbilityFilterFlagList, SkillEffect, MaxLevel,
                 SortId)
    string AbilityDetail() const;

    bool IsFilter(const List<ABILITY_FILTER_FLAG>& filterList) const;

private:
    Ptr<AbilityMst> m_mst;
    mutable Ptr<kelm::CharaMst> m_charaMst;
};

inline namespace AbilityDataExt {

/// The idol's own record of that ability: two idols may have learnt the same one.
inline Ptr<AbilityData> FindAtCharaIdAndAbilityId(const PtrList<AbilityData>& list, u32 charaId,
                                                  u32 abilityId) {
    return FindAtCharaIdAndId(list, charaId, abilityId);
}
inline PtrList<AbilityData> FindAllAtCharaId(const PtrList<AbilityData>& list, u32 charaId) {
    return kelm::FindAllAtCharaId<AbilityData>(list, charaId);
}
/// One record per wire record, in order, made anew on every walk: copy it into a list once.
inline auto ToWithMst(const List<AbilityDataP>& payloads) {
    return ToWithMstOnDemand<AbilityData>(payloads);
}
/// The same over wire records held elsewhere: each record shares its wire record with the list.
inline auto ToWithMst(const List<Ptr<AbilityDataP>>& payloads) {
    return ToWithMstOnDemand<AbilityData>(payloads);
}
/// 0 for null.
inline u32 GetAbilityIdIfNotNull(const Ptr<AbilityData>& ability) {
    return ability ? ability->AbilityId() : 0;
}
inline u32 GetAbilityIdIfNotNull(const Ptr<AbilityMst>& mst) {
    return mst ? mst->AbilityId() : 0;
}
/// 1 for null.
u16 GetLevelIfNotNull(const Ptr<AbilityData>& ability);
/// Stable; any other type keeps the order.
PtrList<AbilityData> OrderByAtType(PtrList<AbilityData> list, AbilitySortType type);
PtrList<AbilityData> SortAtData(const PtrList<AbilityData>& list, const AbilitySortData& data);

} // namespace AbilityDataExt

} // namespace kelm
