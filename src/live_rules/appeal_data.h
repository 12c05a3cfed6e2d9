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

/// A played appeal card, frozen with the side's state at the moment it was played.
class AppealRequestData {
public:
    AppealRequestData(Ptr<kelm::AppealCardData> card, PARAM_TYPE targetType, ParamData unitParamData,
                      ParamData cardParamData, CounterInfo counterData, bool isAppealTime, bool isCritical,
                      AppealPowerData::Info appealPower, float spIncreaseValue,
                      List<PARAM_TYPE> breakedVoltage)
        : m_appealCardData(std::move(card)), m_targetType(targetType), m_unitParamData(unitParamData),
          m_cardParamData(cardParamData), m_counterData(std::move(counterData)), m_isAppealTime(isAppealTime),
          m_isCritical(isCritical), m_appealPower(appealPower), m_spIncreaseValue(spIncreaseValue),
          m_breakedVoltage(std::move(breakedVoltage)) {}

    const Ptr<kelm::AppealCardData>& AppealCardData() const { return m_appealCardData; }
    /// The side's selected target.
    PARAM_TYPE TargetType() const { return m_targetType; }
    /// The unit's values, with every modifier applied.
    const ParamData& UnitParamData() const { return m_unitParamData; }
    /// The values of the card's position, with every modifier applied.
    const ParamData& CardParamData() const { return m_cardParamData; }
    CounterInfo CounterData() const { return m_counterData; }
    bool IsAppealTime() const { return m_isAppealTime; }
    bool IsCritical() const { return m_isCritical; }
    AppealPowerData::Info AppealPower() const { return m_appealPower; }
    float SpIncreaseValue() const { return m_spIncreaseValue; }
    /// The params that the side has already broken in its favour.
    const List<PARAM_TYPE>& BreakedVoltage() const { return m_breakedVoltage; }

    POSITION_TYPE PositionType() const { return m_appealCardData->PositionType(); }
    ABILITY_TYPE EffectiveAbility() const { return m_appealCardData->EffectiveAbility(); }
    string LiveAppealName() const { return m_appealCardData->LiveAppealName(); }
    bool IsSupport() const { return m_appealCardData->IsSupport(); }
    bool IsSpAppeal() const { return m_appealCardData->IsSpAppeal(); }
    u32 ConsumptionAp() const { return m_appealCardData->ConsumptionAp(); }
    u32 AddSpGaugeVal() const { return m_appealCardData->AddSpGaugeVal(); }
    float EffectiveVal() const { return m_appealCardData->EffectiveVal(); }
    const List<LiveAppealEffectData>& AppealEffectList() const { return m_appealCardData->EffectList(); }
    bool IsCounterSuccess() const { return m_counterData.IsSuccess; }

private:
    Ptr<kelm::AppealCardData> m_appealCardData;
    PARAM_TYPE m_targetType;
    ParamData m_unitParamData;
    ParamData m_cardParamData;
    CounterInfo m_counterData;
    bool m_isAppealTime;
    bool m_isCritical;
    AppealPowerData::Info m_appealPower;
    float m_spIncreaseValue;
    List<PARAM_TYPE> m_breakedVoltage;
};

/// What an appeal request came to. The card, the counter, the appeal time and the critical are the request's.
class AppealResultData {
public:
    AppealResultData(AppealRequestData requestData, PARAM_TYPE targetType, u32 charaId, i32 vocalScore,
                     i32 danceScore, i32 styleScore, i32 addSpGaugeVal, i32 stunValue)
        : m_requestData(std::move(requestData)), m_charaId(charaId), m_targetType(targetType),
          m_addSpGaugeVal(addSpGaugeVal),
          m_stunValue(stunValue), m_score{vocalScore, danceScore, styleScore} {}

    const AppealRequestData& RequestData() const { return m_requestData; }
    /// The idol who performs it: the main card at the appeal's position.
    u32 CharaId() const { return m_charaId; }
    /// `NONE` for an appeal on all params.
    PARAM_TYPE TargetType() const { return m_targetType; }
    i32 AddSpGaugeVal() const { return m_addSpGaugeVal; }
    i32 StunValue() const { return m_stunValue; }
    i32 VocalScore() const { return m_score.Vocal; }
    i32 DanceScore() const { return m_score.Dance; }
    i32 StyleScore() const { return m_score.Style; }
    /// The three scores together, as the sides add them.
    const Scores& Score() const { return m_score; }
    /// Wraps, as the 32-bit sums of the rules do.
    i32 TotalScore() const { return m_score.Total(); }

    const Ptr<kelm::AppealCardData>& AppealCardData() const { return m_requestData.AppealCardData(); }
    POSITION_TYPE PositionType() const { return m_requestData.PositionType(); }
    const Ptr<kelm::LiveAppealMst>& LiveAppealMst() const { return AppealCardData()->AppealMst(); }
    u32 AppealId() const { return AppealCardData()->AppeaId(); }
    string LiveAppealName() const { return m_requestData.LiveAppealName(); }
    u32 ConsumptionAp() const { return m_requestData.ConsumptionAp(); }
    bool IsSpAppeal() const { return m_requestData.IsSpAppeal(); }
    bool IsSupport() const { return m_requestData.IsSupport(); }
    bool IsCounterSuccess() const { return m_requestData.IsCounterSuccess(); }
    bool IsAppealTime() const { return m_requestData.IsAppealTime(); }
    bool IsCritical() const { return m_requestData.IsCritical(); }

    LiveAppealDataP ToPayload() const {
        return {AppealId(),       u32(m_score.Vocal),   u32(m_score.Dance),     u32(m_score.Style),
                u32(m_stunValue), u32(m_addSpGaugeVal), u8(IsCounterSuccess()), u8(IsAppealTime())};
    }

private:
    AppealRequestData m_requestData;
    u32 m_charaId;
    PARAM_TYPE m_targetType;
    i32 m_addSpGaugeVal;
    i32 m_stunValue;
    Scores m_score;
};

/// The timed appeal on the side's target, with the side's state when its timer ran out.
struct NormalAppealRequestData {
    ParamData UnitParamData;
    PARAM_TYPE TargetType;
    /// The target's power, 0 to 1000.
    u32 ChargeValue;
    AppealPowerData::Info AppealPower;
    float SpIncreaseValue;

    NormalAppealRequestData(PARAM_TYPE targetType, ParamData unitParamData, u32 chargeValue,
                            AppealPowerData::Info appealPower, float spIncreaseValue)
        : UnitParamData(unitParamData), TargetType(targetType), ChargeValue(chargeValue),
          AppealPower(appealPower), SpIncreaseValue(spIncreaseValue) {}
};

struct NormalAppealResultData {
    PARAM_TYPE TargetType;
    i32 AddSpGaugeVal;
    /// The vocal, dance and style scores.
    Scores Score;

    NormalAppealResultData(PARAM_TYPE targetType, i32 addSpGaugeVal, i32 vocalScore, i32 danceScore,
                           i32 styleScore)
        : TargetType(targetType), AddSpGaugeVal(addSpGaugeVal), Score{vocalScore, danceScore, styleScore} {}

    i32 VocalScore() const { return Score.Vocal; }
    i32 DanceScore() const { return Score.Dance; }
    i32 StyleScore() const { return Score.Style; }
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
