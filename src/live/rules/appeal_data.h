#pragma once

#include "live/rules/appeal_deck.h"
#include "live/rules/appeal_history.h"
#include "protocol/records/room_records.h"

namespace kelm {

/// A played appeal card, with the side's state at the moment it was played.
struct AppealRequestData {
    Ptr<AppealCardData> Card;
    /// The unit's values and those of the card's position, with every modifier applied.
    ParamData UnitParams, CardParams;
    CounterInfo CounterData;
    bool IsAppealTime = false;
    bool IsCritical = false;
    float SpIncreaseValue = 1;
    /// The params that the side has already broken in its favour.
    List<PARAM_TYPE> BreakedVoltage;
};

struct AppealResultData {
    Ptr<AppealCardData> Card;
    /// `NONE` for an appeal on all params.
    PARAM_TYPE TargetType{};
    /// The idol who performs it: the main card at the appeal's position.
    u32 CharaId = 0;
    Scores Score;
    i32 AddSpGaugeVal = 0;
    i32 StunValue = 0;
    bool IsCounterSuccess = false, IsAppealTime = false, IsCritical = false;

    LiveAppealDataP ToPayload() const {
        return {Card->AppealId(), u32(Score.Vocal),   u32(Score.Dance), u32(Score.Style),
                u32(StunValue),   u32(AddSpGaugeVal), IsCounterSuccess, IsAppealTime};
    }
};

/// The timed appeal on the side's target, with the side's state when its timer ran out.
struct NormalAppealRequestData {
    PARAM_TYPE TargetType{};
    ParamData UnitParams;
    /// The target's power, 0 to 1000.
    u32 ChargeValue = 0;
    float AppealPower = 1;
    float SpIncreaseValue = 1;
};

struct NormalAppealResultData {
    PARAM_TYPE TargetType{};
    Scores Score;
    i32 AddSpGaugeVal = 0;

    /// The appeal id 0 is what marks it as a normal appeal.
    LiveAppealDataP ToPayload() const {
        return {0, u32(Score.Vocal), u32(Score.Dance), u32(Score.Style), 0, u32(AddSpGaugeVal), false, false};
    }
};

inline Scores ScoresOf(const LiveAppealDataP& payload) {
    return {i32(payload.vocal_score), i32(payload.dance_score), i32(payload.style_score)};
}

} // namespace kelm
