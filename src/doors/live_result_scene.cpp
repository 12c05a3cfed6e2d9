/*
 * Builds the record that the result screen receives, through three constructors that delegate in a
 * chain. The form without counts passes zeros to the form with counts, which packs scores,
 * voltages and cards into one `LiveResultData` and hands on to the first form, the only one that
 * sets the fields itself. A change to how a field is stored therefore belongs in the first.
 */
#include "doors/live_result_scene.h"

#include "doors/produce_live_scene.h"
#include "userdata/quests/live_result_records.h"

namespace kelm {

// `MoveToLiveResult` lands here with three arguments, so `isTrial` is false and `onEnd` empty.
LiveResultSceneData::LiveResultSceneData(Ptr<ProduceLiveSceneData> liveSceneData,
                                         LiveResultData liveResultData,
                                         Ptr<QuestLiveResultData> questLiveResultData, bool isTrial,
                                         Action<> onEnd)
    : m_liveSceneData(std::move(liveSceneData)), m_liveResultData(std::move(liveResultData)),
      m_questLiveResultData(std::move(questLiveResultData)), m_isTrial(isTrial), m_onEnd(std::move(onEnd)) {}

// The braced values fill `LiveResultData` by position, so their order must follow that type's. The
// server's record comes by reference, and `New` builds a separate object from it for the scene's
// record to hold.
LiveResultSceneData::LiveResultSceneData(Ptr<ProduceLiveSceneData> liveSceneData,
                                         Ptr<ILiveScoreData> myScoreData, Ptr<ILiveScoreData> rivalScoreData,
                                         const VoltageRates& myVoltageData,
                                         const VoltageRates& rivalVoltageData,
                                         const LiveResultDataP& questLiveResultData, u32 gaugeBreak,
                                         u32 appealCount, u32 spAppealCount, u32 counterCount,
                                         List<Ptr<CardData>> cardList, bool isTrial, Action<> onEnd)
    : LiveResultSceneData(std::move(liveSceneData),
                          {nullptr, false, std::move(myScoreData), std::move(rivalScoreData), myVoltageData,
                           rivalVoltageData, gaugeBreak, appealCount, spAppealCount, counterCount,
                           std::move(cardList)},
                          New<QuestLiveResultData>(questLiveResultData), isTrial, std::move(onEnd)) {}

// The four zeros are `gaugeBreak`, `appealCount`, `spAppealCount` and `counterCount`, in that
// order.
LiveResultSceneData::LiveResultSceneData(Ptr<ProduceLiveSceneData> liveSceneData,
                                         Ptr<ILiveScoreData> myScoreData, Ptr<ILiveScoreData> rivalScoreData,
                                         const VoltageRates& myVoltageData,
                                         const VoltageRates& rivalVoltageData,
                                         const LiveResultDataP& questLiveResultData,
                                         List<Ptr<CardData>> cardList, bool isTrial, Action<> onEnd)
    : LiveResultSceneData(std::move(liveSceneData), std::move(myScoreData), std::move(rivalScoreData),
                          myVoltageData, rivalVoltageData, questLiveResultData, 0, 0, 0, 0,
                          std::move(cardList), isTrial, std::move(onEnd)) {}

} // namespace kelm
