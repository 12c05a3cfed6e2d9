/*
 * Ties the player's record of an idol to her master row, gathers what she owns and filters the
 * topic list. `Set` resolves the row once and keeps it, while abilities, skills, costumes and
 * topics are searched in the managers' lists on each call. `SortAtData` puts every idol through
 * `IsFilter`, which needs both the unit and the topic filter to pass.
 */
#include "userdata/cards/chara_data.h"

#include "master/texts/system_text.h"
#include "userdata/managers/mng_ability_data.h"
#include "userdata/managers/mng_costume_data.h"
#include "userdata/managers/mng_master_skill_data.h"
#include "userdata/managers/mng_topic_data.h"

namespace kelm {

// Sort key and direction stay as they are.
void TopicSortData::ResetFilter() {
    UnitFilterList = List<TOPIC_UNIT_FILTER_FLAG>();
    NewFilterList = List<TOPIC_NEW_FILTER_FLAG>();
}

void CharaData::Set(Ptr<CharaDataP> data) {
    // Must come first, since the lookup below reads the id from the record just attached.
    Bind(std::move(data));
    // For an unknown id the row is another idol's, while `CharaId()` still returns the record's
    // own id.
    m_mst = CharaTable::FindOrFirst(&kelm::CharaMst::CharaId, m_data->chara_id);
}

string CharaData::SumFanNumberWithUnit() const {
    return FormatWith(SYSTEM_TEXT_ID::IDOL_DETAIL_FANNUMBER_UNIT, SumFanNumber());
}

u32 CharaData::GetCostumeId(COSTUME_TYPE type) const {
    return PickCostumeId(type, m_data->costume_bodyid, m_data->costume_headid, m_data->costume_faceid,
                         m_data->costume_backid);
}

PtrList<AbilityData> CharaData::AbilityList() const {
    return FindAllAtCharaId(MngAbilityData::List(), CharaId());
}

PtrList<MasterSkillData> CharaData::MasterSkillList() const {
    return FindAllAtCharaId(MngMasterSkillData::List(), CharaId());
}

PtrList<CostumeData> CharaData::CostumeList() const {
    return FindAllAtCharaId(MngCostumeData::List(), CharaId());
}

bool CharaData::IsFilter(const List<TOPIC_UNIT_FILTER_FLAG>& unitFilterList,
                         const List<TOPIC_NEW_FILTER_FLAG>& newFilterList) const {
    const auto isInUnit = [&](TOPIC_UNIT_FILTER_FLAG flag) {
        return OrEmpty(m_mst).UnitType() == FlagTarget<UNIT_TYPE>(flag);
    };
    const auto hasTopic = [&](TOPIC_NEW_FILTER_FLAG flag) {
        // An idol with both new and old topics meets either flag; one without topics meets
        // neither, and passes only when the filter is empty or full.
        return Any(FindAllAtCharaId(MngTopicData::List(), CharaId()),
                   flag == TOPIC_NEW_FILTER_FLAG::NEW ? &TopicData::IsNew : &TopicData::IsNotNew);
    };
    // A list passes everyone when it is empty or holds every value of its flag.
    const auto passesAll = [](const auto& flags) {
        using Flag = std::ranges::range_value_t<decltype(flags)>;
        // Looks for each value instead of comparing sizes, so {NEW, NEW} does not count as full.
        return flags.empty() || std::ranges::all_of(EnumValues<Flag>(), [&](Flag flag) {
                   return std::ranges::find(flags, flag) != flags.end();
               });
    };
    return (passesAll(unitFilterList) || Any(unitFilterList, isInUnit)) &&
           (passesAll(newFilterList) || Any(newFilterList, hasTopic));
}

Ptr<CharaData> CharaDataExt::FindAtCharaIdOrDefault(const PtrList<CharaData>& list, u32 charaId) {
    const Ptr<CharaData> chara = FindAtId(list, charaId);
    return chara ? chara : ElementAtOrDefault(list, 0);
}

PtrList<CharaData> CharaDataExt::SortAtData(const PtrList<CharaData>& list, const TopicSortData& data) {
    // The order is that of `list`, so only the direction can change it.
    return FilterAndReverse(OrderByAtType(list, data.SortType()), data, [&](const CharaData& chara) {
        return chara.IsFilter(*data.UnitFilterList, *data.NewFilterList);
    });
}

} // namespace kelm
