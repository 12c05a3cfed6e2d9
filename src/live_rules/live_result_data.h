#pragma once

#include "live_rules/voltage_data.h"

namespace kelm {

class CardData;
struct ProduceLiveSceneData;

/// The outcome of a live. It holds values, so it outlives the live.
struct LiveResultData {
    /// The set-up of a produce live, for its result flow; empty for any other.
    Ptr<kelm::ProduceLiveSceneData> ProduceLiveSceneData{};
    bool IsFreeLive = false;

    Scores MyScore{}, RivalScore{};
    VoltageRates MyVoltage{50, 50, 50}, RivalVoltage{50, 50, 50};
    u32 GaugeBreak = 0; ///< Breaks gained.
    u32 AppealCount = 0, SpAppealCount = 0, CounterCount = 0;
    /// The deck: main cards, then under cards.
    List<Ptr<CardData>> CardList{};

    /// Two of the three voltages; `isHost` takes a tie.
    bool IsWin(bool isHost = true) const { return kelm::IsWin(isHost, MyVoltage, RivalVoltage); }
    bool IsLose() const { return !IsWin(); }

    /// Turns a loss into the narrowest of wins, for a live that may not be lost.
    void ForceWin();
};

} // namespace kelm
