/*
 * Builds the record of a live's outcome and lets a loss be turned into a win afterwards. The flags
 * are computed once from the rates passed in, so later edits to the public rates do not move them;
 * ForceWin rewrites both together.
 */
#include "live_rules/live_result_data.h"

namespace kelm {

LiveResultData::LiveResultData()
    : m_myScoreData(New<DummyScoreData>()), m_rivalScoreData(New<DummyScoreData>()),
      m_myVoltageData(DummyVoltageData()), m_rivalVoltageData(DummyVoltageData()) {}

// m_isLose reads m_isWin, which works because the class declares m_isWin first and members are
// initialised in declaration order.
LiveResultData::LiveResultData(Ptr<kelm::ProduceLiveSceneData> produceLiveSceneData, bool isFreeLive,
                               Ptr<ILiveScoreData> myScoreData, Ptr<ILiveScoreData> rivalScoreData,
                               const VoltageRates& myVoltageData, const VoltageRates& rivalVoltageData,
                               u32 gaugeBreak, u32 appealCount, u32 spAppealCount, u32 counterCount,
                               List<Ptr<CardData>> cardList)
    : m_produceLiveSceneData(std::move(produceLiveSceneData)), m_isFreeLive(isFreeLive),
      m_myScoreData(std::move(myScoreData)), m_rivalScoreData(std::move(rivalScoreData)),
      m_myVoltageData(myVoltageData), m_rivalVoltageData(rivalVoltageData), m_gaugeBreak(gaugeBreak),
      m_appealCount(appealCount), m_spAppealCount(spAppealCount), m_counterCount(counterCount),
      m_cardList(std::move(cardList)), m_isWin(kelm::IsWin(true, myVoltageData, rivalVoltageData)),
      m_isLose(!m_isWin) {}

void LiveResultData::ForceWin() {
    if (m_isWin) return;
    for (const PARAM_TYPE type : PARAM_TYPES) {
        // A lost live can still have params at 50 or more, and those keep their rate. Own rates of
        // 30, 60 and 45 become 51, 60 and 51, and the rival gets 49, 40 and 49.
        if (m_myVoltageData[type] < 50) m_myVoltageData[type] = 51;
        m_rivalVoltageData[type] = 100 - m_myVoltageData[type];
    }
    m_isWin = true;
    m_isLose = false;
}

} // namespace kelm
