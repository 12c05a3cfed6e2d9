#include "live/ten_idol_live/ten_idol_stage.h"

#include "live_rules/unit_info.h"
#include "userdata/cards/card_data.h"

namespace kelm::ten_idol_live {

namespace {

/// Cards `first` to `first + 5` of the list, an empty place for each that is missing.
PtrList<CardData> UnitOf(const PtrList<CardData>& cards, int first) {
    PtrList<CardData> unit;
    for (int i = first; i < first + UnitInfo::NUMBER_OF_POSITION; ++i)
        unit.push_back(ElementAtOrDefault(cards, i));
    return unit;
}

} // namespace

Ptr<UnitInfo> UnitData(const PtrList<CardData>& cards) {
    // Nothing of this live reads the unit's condition or parameters: it only places the cards.
    return LiveDataCreator::CreateUnitData(UnitOf(cards, 0), UnitOf(cards, UnitInfo::NUMBER_OF_POSITION), {},
                                           0);
}

LiveThreeDSceneData StageData(const TenIdolLiveSceneData& data) {
    const PtrList<CardData>& cards = data.m_idolCardList;
    PtrList<LiveAppealMst> appeals =
        Select(NotNull(cards), [](const Ptr<CardData>& card) { return card->LiveAppealMst(); });
    // The special appeal is the first place's, and none while that place is empty.
    if (const Ptr<CardData> first = ElementAtOrDefault(cards, 0))
        appeals.push_back(first->SpecialAppealMst());
    return LiveThreeDSceneData(POSITION_TYPE::CENTER, cards, ToList(NotNull(appeals)), data.m_musicId,
                               data.m_stageId, MngLiveSettingData::DataOrDefault().IsSoundEffect(), false,
                               LiveThreeDSceneUtils::CreateIdolModelParam,
                               LiveThreeDSceneUtils::ConvertIdolModelParamForTenIdolLive);
}

} // namespace kelm::ten_idol_live
