#pragma once

#include "userdata/cards/ability_data.h"
#include "userdata/cards/card_interfaces.h"
#include "userdata/cards/costume_data.h"
#include "userdata/cards/master_skill_data.h"

namespace kelm {

KELM_ENUM(TOPIC_UNIT_FILTER_FLAG, UNIT_A, UNIT_B, UNIT_C, UNIT_D, UNIT_E);
KELM_ENUM(TOPIC_NEW_FILTER_FLAG, NEW, NOT_NEW);
enum class TopicSortType {};

/// The topic list is a list of idols.
class TopicSortData : public SortOrder<TopicSortType, Ascending> {
public:
    static inline const size_t NUM_UNIT_FILTER_FLAG = EnumValues<TOPIC_UNIT_FILTER_FLAG>().size();
    static inline const size_t NUM_NEW_FILTER_FLAG = EnumValues<TOPIC_NEW_FILTER_FLAG>().size();

    TopicSortData() = default;
    TopicSortData(SharedValue<List<TOPIC_UNIT_FILTER_FLAG>> unitFilterList,
                  SharedValue<List<TOPIC_NEW_FILTER_FLAG>> newFilterList, TopicSortType sortType, bool isDesc)
        : UnitFilterList(std::move(unitFilterList)), NewFilterList(std::move(newFilterList)) {
        SetSortType(sortType);
        SetIsDesc(isDesc);
    }

    /// Shared by the states that took them through `Set`; assigning gives this one a list of its own.
    SharedValue<List<TOPIC_UNIT_FILTER_FLAG>> UnitFilterList;
    SharedValue<List<TOPIC_NEW_FILTER_FLAG>> NewFilterList;

    bool IsFilter() const override { return IsFiltering(*UnitFilterList) || IsFiltering(*NewFilterList); }
    /// Takes the other's key and direction, and its two filter lists themselves.
    void Set(const TopicSortData& other) { *this = other; }
    /// Two new empty lists; states that shared the old ones keep them.
    void ResetFilter();
};

/// The player's record of one idol: her fans and her everyday outfit.
class CharaData : public SharedWrapper<CharaDataP>, public IHaveCostumeData {
public:
    explicit CharaData(const CharaDataP& data = {}) { Set(data); }
    /// Over the wire record handed in: whoever holds it shares it with this record.
    explicit CharaData(Ptr<CharaDataP> data) { Set(std::move(data)); }
    explicit CharaData(u32 charaId) : CharaData(CharaDataP{.chara_id = charaId}) {}
    explicit CharaData(const kelm::CharaMst& mst) : CharaData(mst.CharaId()) {}
    /// A copy of the other's wire record, attached anew: later changes of the other do not reach it.
    CharaData(const CharaData& data) : CharaData(data.Data()) {}
    void Set(const CharaDataP& data) { Set(New<CharaDataP>(data)); }
    /// Keeps the wire record itself and resolves its idol's row anew.
    void Set(Ptr<CharaDataP> data);

    u32 Id() const { return m_data->chara_id; }
    u32 CharaId() const override { return m_data->chara_id; }
    u32 SumFanNumber() const { return m_data->sum_fan_number; }
    string SumFanNumberWithUnit() const;
    u32 GetCostumeId(COSTUME_TYPE type) const override;

    /// An unknown id shows the first idol of the table.
    const Ptr<kelm::CharaMst>& Mst() const { return m_mst; }
    Ptr<kelm::CharaMst> CharaMst() const override { return m_mst; }
    KELM_FORWARD(OrEmpty(m_mst), UnitId, LastName, FirstName, FullName, LastHurigana, FirstHurigana, Nickname,
                 SchoolName, SchoolNameWithYear, Year, Bloodtype, Height, HeightWithUnit, Bust, Waist, Hip,
                 ThreeSize, Cup, BodyType, BustType, TexturePath, PreloadTexturePath, Detail, CharacterVoice,
                 IdolRank, InitParamType, SortId, CharaImageId)
    string BirthDay() const { return OrEmpty(m_mst).Birthday(); }

    /// Everything that the player owns for this idol.
    PtrList<AbilityData> AbilityList() const;
    PtrList<MasterSkillData> MasterSkillList() const;
    PtrList<CostumeData> CostumeList() const;

    bool IsFilter(const List<TOPIC_UNIT_FILTER_FLAG>& unitFilterList,
                  const List<TOPIC_NEW_FILTER_FLAG>& newFilterList) const;

private:
    Ptr<kelm::CharaMst> m_mst;
};

namespace CharaDataExt {

/// One record per wire record, in order, made anew on every walk: copy it into a list once.
inline auto ToWithMst(const List<CharaDataP>& list) {
    return ToWithMstOnDemand<CharaData>(list);
}
/// The same over wire records held elsewhere: each record shares its wire record with the list.
inline auto ToWithMst(const List<Ptr<CharaDataP>>& list) {
    return ToWithMstOnDemand<CharaData>(list);
}
/// Falls back to the first record; null only for an empty list.
Ptr<CharaData> FindAtCharaIdOrDefault(const PtrList<CharaData>& list, u32 charaId);
/// The records as they are: the topic list has no sort keys.
inline const PtrList<CharaData>& OrderByAtType(const PtrList<CharaData>& list, TopicSortType /*type*/) {
    return list;
}
PtrList<CharaData> SortAtData(const PtrList<CharaData>& list, const TopicSortData& data);

} // namespace CharaDataExt

} // namespace kelm
