/*
 * Turns the data a battle starts with into the description of its 3D stage: who stands where, and
 * which appeals can play there.
 */
#include "multiplay/battle_live/battle_stage.h"

#include "core/sequence.h"
#include "doors/battle_live_scene.h"
#include "userdata/cards/card_data.h"

namespace kelm::battle_live {
namespace {

constexpr size_t UNIT_SIZE = 5;

} // namespace

LiveThreeDSceneData StageData(const BattleLiveSceneData& data) {
    const Ptr<CardData> rivalCentre = ElementAtOrDefault(data.m_battleCardList, 0);
    PtrList<LiveAppealMst> appealMsts;
    // Under cards give their appeals too, though they get no place among the performers.
    for (const Ptr<CardData>& card : NotNull(Concat(data.m_mainCardList, data.m_underCardList)))
        appealMsts.push_back(card->LiveAppealMst());
    for (const Ptr<CardData>& centre : {ElementAtOrDefault(data.m_mainCardList, 0), rivalCentre})
        if (centre) appealMsts.push_back(centre->SpecialAppealMst());
    // Card i stands at place i + 1 and the rival's appeal plays in the sixth, so an empty place is kept.
    PtrList<CardData> performers = data.m_mainCardList;
    // With three main cards, the fourth and fifth places become null and the rival's centre still
    // lands at index 5. Without a rival card that entry is null as well.
    performers.resize(UNIT_SIZE);
    performers.push_back(rivalCentre);
    return LiveThreeDSceneData(POSITION_TYPE::CENTER, performers, ToList(NotNull(appealMsts)), data.m_musicID,
                               data.m_stageID, MngLiveSettingData::DataOrDefault().IsSoundEffect(), false,
                               LiveThreeDSceneUtils::ForceCreateIdolModelParam,
                               LiveThreeDSceneUtils::ConvertIdolModelParam);
}

} // namespace kelm::battle_live
