/*
 * Gathers the cards of a free live and turns them into the data that its stage is built from.
 */
#include "live/free_live/free_live_stage.h"

#include "userdata/cards/card_data.h"

namespace kelm::free_live {

List<Ptr<CardData>> AllCards(const FreeLiveSceneData& data) {
    List<Ptr<CardData>> cards = data.m_mainCardList;
    AddRange(cards, data.m_underCardList);
    return ToList(NotNull(cards));
}

LiveThreeDSceneData StageData(const FreeLiveSceneData& data) {
    List<Ptr<LiveAppealMst>> appeals;
    for (const Ptr<CardData>& card : AllCards(data)) appeals.push_back(card->LiveAppealMst());
    // Only the first main card brings a special appeal, so five main and five under cards, none of
    // them empty, give 10 + 1 = 11 entries before missing appeals are dropped.
    if (!data.m_mainCardList.empty() && data.m_mainCardList[0])
        appeals.push_back(data.m_mainCardList[0]->SpecialAppealMst());
    return LiveThreeDSceneData(
        POSITION_TYPE::CENTER, data.m_mainCardList, ToList(NotNull(appeals)), data.m_musicId, data.m_stageId,
        MngLiveSettingData::DataOrDefault().IsSoundEffect(), data.m_isHideBackDancer,
        LiveThreeDSceneUtils::CreateIdolModelParam, LiveThreeDSceneUtils::ConvertIdolModelParam);
}

} // namespace kelm::free_live
