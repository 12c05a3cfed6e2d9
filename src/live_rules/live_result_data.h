#pragma once

#include "live_rules/voltage_data.h"

namespace kelm {

class CardData;
struct ProduceLiveSceneData;

/// The outcome of a single-player live, from the live to its result screen. It holds the sides' own score
/// records, which outlive the live with it; the rates are those at its end, and whether it was won is fixed
/// when it is made.
struct LiveResultData {
    /// Empty score records and even rates, neither won nor lost: for a result screen opened without a live.
    LiveResultData();
    /// Won with two of the three voltages not below the rival's: the player is the host of her live.
    LiveResultData(Ptr<kelm::ProduceLiveSceneData> produceLiveSceneData, bool isFreeLive,
                   Ptr<ILiveScoreData> myScoreData, Ptr<ILiveScoreData> rivalScoreData,
                   const VoltageRates& myVoltageData, const VoltageRates& rivalVoltageData, u32 gaugeBreak,
                   u32 appealCount, u32 spAppealCount, u32 counterCount, List<Ptr<CardData>> cardList);

    bool IsWin() const { return m_isWin; }
    bool IsLose() const { return m_isLose; }
    /// Turns a loss into the narrowest of wins, for a live that may not be lost.
    void ForceWin();

    /// The set-up of a produce live, for its result flow; empty for any other.
    Ptr<kelm::ProduceLiveSceneData> m_produceLiveSceneData;
    bool m_isFreeLive = false;
    Ptr<ILiveScoreData> m_myScoreData, m_rivalScoreData;
    VoltageRates m_myVoltageData, m_rivalVoltageData;
    u32 m_gaugeBreak = 0; ///< Breaks gained.
    u32 m_appealCount = 0, m_spAppealCount = 0, m_counterCount = 0;
    /// The deck: main cards, then under cards.
    List<Ptr<CardData>> m_cardList;

private:
    bool m_isWin = false, m_isLose = false;
};

} // namespace kelm
