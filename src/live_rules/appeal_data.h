#pragma once

#include "live_rules/appeal_deck.h"
#include "live_rules/appeal_history.h"
#include "protocol/records/room_records.h"

namespace kelm {

/// A side's appeal powers: a common one, 1 at first, and one for each param on top of it, 0 at first; each
/// 0 to 10. `NONE` stands for the common one.
class AppealPowerData {
public:
    static constexpr float MAX_APPEAL_POWER = 10;
    /// The common power plus each param's.
    using Info = PerParam<float>;

    void Reset() { *this = {}; }
    /// Other types are ignored.
    void SetAppealPower(PARAM_TYPE type, float power);
    /// 1 for other types.
    float GetAppealPower(PARAM_TYPE type) const;
    void AppealPowerUp(PARAM_TYPE type, float powerUpValue);
    void AppealPowerDown(PARAM_TYPE type, float powerDownValue) { AppealPowerUp(type, -powerDownValue); }
    Info GetInfo() const;

private:
    float m_appealPower = 1;
    Info m_paramPowers;
};

/// A played appeal card, with the side's state at the moment it was played.
struct AppealRequestData {
    Ptr<kelm::AppealCardData> Card{};
    /// The side's selected target.
    PARAM_TYPE TargetType{};
    /// The unit's values and those of the card's position, with every modifier applied.
    ParamData UnitParams{}, CardParams{};
    CounterInfo CounterData{};
    bool IsAppealTime = false;
    bool IsCritical = false;
    AppealPowerData::Info AppealPower{1, 1, 1};
    float SpIncreaseValue = 1;
    /// The params that the side has already broken in its favour.
    List<PARAM_TYPE> BreakedVoltage{};

    const Ptr<kelm::AppealCardData>& AppealCardData() const { return Card; }
    POSITION_TYPE PositionType() const { return Card->PositionType(); }
    ABILITY_TYPE EffectiveAbility() const { return Card->EffectiveAbility(); }
    string LiveAppealName() const { return Card->LiveAppealName(); }
    bool IsSupport() const { return Card->IsSupport(); }
    bool IsSpAppeal() const { return Card->IsSpAppeal(); }
    u32 ConsumptionAp() const { return Card->ConsumptionAp(); }
    u32 AddSpGaugeVal() const { return Card->AddSpGaugeVal(); }
    float EffectiveVal() const { return Card->EffectiveVal(); }
    const List<LiveAppealEffectData>& AppealEffectList() const { return Card->EffectList(); }
    bool IsCounterSuccess() const { return CounterData.IsSuccess; }
};

struct AppealResultData {
    Ptr<kelm::AppealCardData> Card{};
    /// `NONE` for an appeal on all params.
    PARAM_TYPE TargetType{};
    /// The idol who performs it: the main card at the appeal's position.
    u32 CharaId = 0;
    Scores Score{};
    i32 AddSpGaugeVal = 0;
    i32 StunValue = 0;
    bool IsCounterSuccess = false, IsAppealTime = false, IsCritical = false;
    /// Empty for an appeal that a room reported.
    Ptr<const AppealRequestData> RequestData{};

    i32 VocalScore() const { return Score.Vocal; }
    i32 DanceScore() const { return Score.Dance; }
    i32 StyleScore() const { return Score.Style; }
    /// Wraps, as the 32-bit sums of the rules do.
    i32 TotalScore() const { return Score.Total(); }
    const Ptr<kelm::AppealCardData>& AppealCardData() const { return Card; }
    const Ptr<kelm::LiveAppealMst>& LiveAppealMst() const { return Card->AppealMst(); }
    u32 AppealId() const { return Card->AppeaId(); }
    POSITION_TYPE PositionType() const { return Card->PositionType(); }
    string LiveAppealName() const { return Card->LiveAppealName(); }
    u32 ConsumptionAp() const { return Card->ConsumptionAp(); }
    bool IsSpAppeal() const { return Card->IsSpAppeal(); }
    bool IsSupport() const { return Card->IsSupport(); }

    LiveAppealDataP ToPayload() const {
        return {.live_appeal_id = Card->AppeaId(),
                .vocal_score = u32(Score.Vocal),
                .dance_score = u32(Score.Dance),
                .style_score = u32(Score.Style),
                .stun = u32(StunValue),
                .sp = u32(AddSpGaugeVal),
                .counter_flag = IsCounterSuccess,
                .is_appeal_timing = IsAppealTime};
    }
};

/// The timed appeal on the side's target, with the side's state when its timer ran out.
struct NormalAppealRequestData {
    PARAM_TYPE TargetType{};
    ParamData UnitParams{};
    /// The target's power, 0 to 1000.
    u32 ChargeValue = 0;
    AppealPowerData::Info AppealPower{1, 1, 1};
    float SpIncreaseValue = 1;
};

struct NormalAppealResultData {
    PARAM_TYPE TargetType{};
    Scores Score;
    i32 AddSpGaugeVal = 0;

    i32 TotalScore() const { return Score.Total(); }

    /// The appeal id 0 is what marks it as a normal appeal.
    LiveAppealDataP ToPayload() const {
        return {0, u32(Score.Vocal), u32(Score.Dance), u32(Score.Style), 0, u32(AddSpGaugeVal), false, false};
    }
};

inline Scores ScoresOf(const LiveAppealDataP& payload) {
    return {i32(payload.vocal_score), i32(payload.dance_score), i32(payload.style_score)};
}

// A move's flags are a byte each on the wire, and only 1 means yes: any other value from a peer is no.
inline bool IsCounterOf(const LiveAppealDataP& payload) {
    return payload.counter_flag == 1;
}
inline bool IsAppealTimeOf(const LiveAppealDataP& payload) {
    return payload.is_appeal_timing == 1;
}

} // namespace kelm
