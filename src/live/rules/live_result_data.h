#pragma once

#include "core/enums/voice_group_type.h"
#include "live/rules/voltage_data.h"

namespace kelm {

class CardData;
struct ProduceLiveSceneData;

/// Two of the three params decide; the host takes a tied one.
bool IsWin(bool isHost, const VoltageRates& mine, const VoltageRates& rival);

/// The rates of a live that was skipped: each side's share of the final scores.
VoltageRates SkipVoltageRates(const Scores& mine, const Scores& rival);

/// What the idol says on the result screen, by the sum of her side's rates.
VoiceGroupType GetVoiceGroupType(bool isWin, int myVoltageTotal);

/// The outcome of a live. It holds values, so it outlives the live.
struct LiveResultData {
    /// The set-up of a produce live, for its result flow; empty for any other.
    Ptr<kelm::ProduceLiveSceneData> ProduceLiveSceneData;
    bool IsFreeLive = false;

    Scores MyScore, RivalScore;
    VoltageRates MyVoltage{50, 50, 50}, RivalVoltage{50, 50, 50};
    u32 GaugeBreak = 0; ///< Breaks gained.
    u32 AppealCount = 0, SpAppealCount = 0, CounterCount = 0;
    /// The deck: main cards, then under cards.
    List<Ptr<CardData>> CardList;

    bool IsWin() const { return kelm::IsWin(true, MyVoltage, RivalVoltage); }
    bool IsLose() const { return !IsWin(); }

    /// Turns a loss into the narrowest of wins, for a live that may not be lost.
    void ForceWin();
};

} // namespace kelm
