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
    if (!data.m_mainCardList.empty() && data.m_mainCardList[0])
        appeals.push_back(data.m_mainCardList[0]->SpecialAppealMst());
    return {.m_mainCardList = data.m_mainCardList,
            .m_appealMstList = ToList(NotNull(appeals)),
            .m_musicId = data.m_musicId,
            .m_stageId = data.m_stageId,
            .m_useSoundEffect = MngLiveSettingData::Data()->IsSoundEffect(),
            .m_isHideBackDancer = data.m_isHideBackDancer,
            .m_createModelParamMethod = LiveThreeDSceneUtils::CreateIdolModelParam,
            .m_convertModelParamMethod = LiveThreeDSceneUtils::ConvertIdolModelParam};
}

} // namespace kelm::free_live
