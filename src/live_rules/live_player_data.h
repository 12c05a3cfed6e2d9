#pragma once

#include "core/bounded_value.h"
#include "core/selectable.h"
#include "live_rules/action_timer.h"
#include "live_rules/holder.h"
#include "live_rules/live_auto_system.h"
#include "live_rules/live_param_calculator.h"

namespace kelm {

enum class LivePlayerOperatorType { NONE, USER, COM };

/// One side of a live, or one seat of a co-op unit: its gauges, deck, target, scores and automatic player.
///
/// A side decides nothing alone. A played card becomes a request, the next `Update` turns that into a result,
/// and whoever listens to `UseAppeal` applies it to the live (`LiveMatch`) or sends it to a room.
class LivePlayerData : public Object {
public:
    static constexpr float MAX_POWER = 1000, MAX_AP = 9;
    static constexpr i32 MAX_SP = 1000;

    // Each hook below holds one callback: setting it replaces the one before, so a scene that binds again
    // only changes where a move goes. A result goes first to the rules, then to the screen.
    Action<AppealResultData> UseAppeal, UseAppealForUI;
    Action<NormalAppealResultData> UseNormalAppeal, UseNormalAppealForUI;
    /// The normal-appeal timer ran out. It stays stopped until `StarNormalAppealTimer`.
    Action<> ExecuteNormalAppeal;

    // Wishes, which the side itself grants unless these are replaced: to press a button instead, or ask a
    // room.
    Action<DeckCardType> AutoUseAppeal;
    Action<> AutoUseSpAppeal;
    Action<PARAM_TYPE> OnSelectTarget;

    // What the side asks the live when a card is played. Unset, the answer is no.
    Func<CounterInfo(PARAM_TYPE)> IsCounter;
    Func<bool(PARAM_TYPE)> IsCritical;

    Action<> OnStun, OnChangedForTargetType, OnChangedForAutoPlay;
    /// Raised at the end of every power update, so in every frame.
    Action<> OnChangedForAppealPower;
    Action<List<Ptr<LiveAppealEffectData::Playback>>> OnUpdateLiveAppealEffectList;
    /// Several may listen to these: each handler is added to the score record's or the gauge's own change.
    /// AP changes in every frame.
    Event<> OnChangedForScore, OnChangedForApValue, OnChangedForSpValue;

    /// With the gauge speeds of the live constants, which must be loaded. The deck, the appeals' luck and the
    /// automatic player draw from `dice`, the live's generator, which every side of the live shares.
    LivePlayerData(Ptr<kelm::UnitInfo> unit, u64 userId, string userName, POSITION_TYPE mainPosition,
                   bool isCom, Ptr<RandomGenerator> dice, bool isValidShuffleAppeal = true);
    /// With gauge speeds of its own: the normal appeal's interval in seconds, and AP and power a second.
    LivePlayerData(Ptr<kelm::UnitInfo> unit, u64 userId, string userName, POSITION_TYPE mainPosition,
                   bool isCom, Ptr<RandomGenerator> dice, bool isValidShuffleAppeal,
                   float normalAppealExecuteRequiredTime, float apAddValuePerSecond,
                   i32 voltageGaugeAddValuePerSecond, i32 voltageGaugeSubValuePerSecond);
    LivePlayerData(const LivePlayerData&) = delete;

    // Set-up. `Init` is required and comes first.

    /// An AI setting id without a row means the first row.
    void Init(Ptr<kelm::VoltageData> voltage, Ptr<MusicMst> music, Ptr<LiveSettingMst> setting,
              bool isFixedMusic, u32 aiSettingId);
    void SetMasterSkillData(const List<Ptr<MasterSkillData>>& skills);
    /// Without one, the side takes a fresh manager of its own.
    void SetLiveAppealEffectMng(Ptr<LiveAppealEffectManager> manager);
    /// The voltage buff among them takes effect with the next voltage update.
    void SetContinueBuffData(const ProduceLiveContinueBuffData& buffs);
    void SetItemBuffData(const ProduceLiveItemBuffData& buffs) {
        m_paramCalculator.SetProduceLiveItemBuffData(buffs);
    }
    /// The centre skills of the main card at the side's position and of `friendData` (if any), the
    /// abilities of the main cards, and the skills of every card. Their triggers read this side and
    /// `rivalData`, which must last as long as the live.
    void SetupCardSkillEffect(const Ptr<LivePlayerData>& rivalData, const Ptr<LiveCardData>& friendData);

    /// Once per frame, in seconds of music time.
    void Update(float musicTime, float deltaTime);

    // Playing. Costs are taken, not checked. False, with nothing changed, for no card or while a request
    // waits.

    bool RequestLiveAppeal(DeckCardType slot);
    bool RequestSpAppeal() { return RequestAppeal(m_spAppealData); }
    bool RequestSupportAppeal() { return RequestAppeal(m_supportAppealData); }
    bool RequestAppeal(const Ptr<AppealCardData>& card);
    /// Replaces one that is still waiting.
    void RequestNormalAppeal();

    /// Passes a real change of target to `OnSelectTarget`.
    bool SetTargetTypeIfNotEquals(PARAM_TYPE type);
    /// Makes the change itself, and pauses the normal-appeal timer until it is started again.
    bool SetTargetTypeIfNotEqualsWithoutCallback(PARAM_TYPE type);

    void StarNormalAppealTimer() { m_normalAppealTimer.Restart(); }
    void SetIsStopNormalAppeal(bool stop) { m_normalAppealTimer.Pause(stop); }

    void SetEnableAutoPlay(bool enable);
    void ChangeEnableAutoPlay() { SetEnableAutoPlay(!IsEnableAutoPlay()); }
    /// For forcing one half of the automatic player on.
    LiveAutoSystem& AutoSystem() { return *m_autoPlaySystem; }
    /// The live's generator, which the side was made with.
    const Ptr<RandomGenerator>& Dice() const { return m_dice; }
    void SetIsForceEnableAutoAppealSystem(bool force) {
        m_autoPlaySystem->IsForceEnableAutoAppealSystem(force);
    }
    void SetIsForceEnableAutoSelectTargetSystem(bool force) {
        m_autoPlaySystem->IsForceEnableAutoSelectTargetSystem(force);
    }
    /// Drops every listener, wish and hook, and those of the records, timer and counters.
    void Dispose();

    // Applying results.

    void AddAppealEffect(const List<LiveAppealEffectData>& effects) {
        if (!effects.empty()) AppealEffects().AddEffectList(effects);
    }
    /// The card's effects; no card adds nothing.
    void AddAppealEffect(const Ptr<AppealCardData>& card) {
        if (card) AddAppealEffect(card->EffectList());
    }
    void AddApGaugeValue(float amount) { m_apValue.AddValue(amount); }
    void AddSpValue(i32 amount) { m_spValue.AddValue(amount); }
    void SubSpValue(i32 amount);
    /// The damage record takes the scores as they are. In the points, those of `targetType` count once more
    /// for each break gained.
    void AddScore(PARAM_TYPE targetType, const Scores& scores);
    /// Points only: calls never move the voltage.
    void AddCallScore(float timingRate);
    void SetStunState(bool isStun);
    /// Gives the next request, and only that one, the appeal-time bonus.
    void SetIsAppealTime(bool isAppealTime) { m_isAppealTime = isAppealTime; }
    void SetOperatorType(LivePlayerOperatorType type) { m_operatorType = type; }
    void SetIsIgnoreApConsumption(bool ignore) { m_isIgnoreApConsumption = ignore; }
    void SetIsIgnoreSpConsumption(bool ignore) { m_isIgnoreSpConsumption = ignore; }

    // State.

    u64 UserId() const { return m_userId; }
    const string& UserName() const { return m_userName; }
    POSITION_TYPE MainPosition() const { return m_mainPosition; }
    bool IsUser() const { return m_operatorType == LivePlayerOperatorType::USER; }
    bool IsCom() const { return m_operatorType == LivePlayerOperatorType::COM; }
    const Ptr<kelm::UnitInfo>& UnitInfo() const { return m_unitInfo; }
    Ptr<LiveCardData> MainCardData() const { return m_unitInfo->GetMainCard(); }
    const Ptr<LiveCardData>& SupportCardData() const { return m_unitInfo->SupporterCard(); }
    const Ptr<AppealDeckData>& AppealDeck() const { return m_appealDeck; }
    const Ptr<AppealCardData>& SpAppealData() const { return m_spAppealData; }
    const Ptr<kelm::VoltageData>& VoltageData() const { return m_voltageData; }
    const List<VoltageBreakData>& BreakedVoltageList() const { return m_voltageData->BreakedVoltageList(); }
    const Ptr<LiveScoreData>& DamageData() const { return m_damage; }
    const Ptr<LiveScoreData>& ScoreData() const { return m_score; }
    const LiveParamCalculator& ParamCalculator() const { return m_paramCalculator; }

    /// The target, which tells `OnChangedForTargetType` when it is set.
    const Selectable<PARAM_TYPE>& SelectableTarget() const { return m_targetType; }
    PARAM_TYPE TargetType() const { return m_targetType.Value(); }
    /// A param's charge, 0 to `MAX_POWER`, on which its normal appeal's strength depends; null for anything
    /// but the three params. Each raises its event on every write, so in every frame.
    const FloatValue* GetPowerValue(PARAM_TYPE type) const { return IsParam(type) ? &Power(type) : nullptr; }
    const FloatValue& VocalPower() const { return m_vocalPower; }
    const FloatValue& DancePower() const { return m_dancePower; }
    const FloatValue& StylePower() const { return m_stylePower; }
    const FloatValue& ApData() const { return m_apValue; }
    /// The whole points.
    int Ap() const;
    const IntValue& SpData() const { return m_spValue; }
    bool IsSpMax() const { return m_spValue.Value() == MAX_SP; }
    bool HasSpAppeal() const { return !!m_spAppealData; }
    bool IsActiveSpAppeal() const { return HasSpAppeal() && IsSpMax(); }
    bool IsEnableAutoPlay() const { return m_isEnableAutoPlay.Value(); }
    bool IsStun() const { return m_isStun.Value(); }
    /// Whether it has lost all three bars.
    bool IsOverKill() const { return m_voltageData->Rates().Total() < 1; }
    float NormalAppealExecuteRemainingTime() const { return m_normalAppealTimer.RemainingTime(); }

    // Each stops at 99. SP appeals are not among the first.
    int LiveAppealCount() const { return m_liveAppealCounter.Value(); }
    int SpAppealCount() const { return m_spAppealCounter.Value(); }
    int counterAppealCount() const { return m_counterAppealCounter.Value(); }
    /// Counts an SP appeal among the SP appeals, any other among the appeals.
    void IncrementLiveAppealCount(bool isSpAppeal) {
        (isSpAppeal ? m_spAppealCounter : m_liveAppealCounter).Increment();
    }
    /// Counts only a counter that succeeded.
    void IncrementCounterAppealCount(bool isCounter) {
        if (isCounter) m_counterAppealCounter.Increment();
    }

    /// What the skills add to each param's voltage in this frame, into the damage record's buffs.
    void AddVoltageRateBuff();
    /// Every power loses `subValuePerSec` a second, unless an effect keeps them, and the target's gains
    /// `addValuePerSec` by the charge speed on top of what it lost; each within 0 to 1000. The seconds are
    /// the engine's scaled frame time, which a paused live holds at 0.
    void UpdatePowerValue(i32 addValuePerSec, i32 subValuePerSec);

private:
    LiveAppealEffectManager& AppealEffects() const { return *m_liveAppealEffectMng; }
    /// Throws for anything but the three params.
    FloatValue& Power(PARAM_TYPE type) const;
    void ResolveRequests();

    u64 m_userId;
    string m_userName;
    POSITION_TYPE m_mainPosition;
    LivePlayerOperatorType m_operatorType;
    Selectable<PARAM_TYPE> m_targetType{PARAM_TYPE::VOCAL};
    Ptr<kelm::UnitInfo> m_unitInfo;
    Ptr<RandomGenerator> m_dice;
    Ptr<AppealDeckData> m_appealDeck;
    Ptr<AppealCardData> m_spAppealData, m_supportAppealData;
    Ptr<LiveScoreData> m_damage, m_score;
    Ptr<kelm::VoltageData> m_voltageData;
    FloatValue m_vocalPower{0, 0, MAX_POWER}, m_dancePower{0, 0, MAX_POWER}, m_stylePower{0, 0, MAX_POWER};
    IntValue m_spValue{0, 0, MAX_SP};
    FloatValue m_apValue{0, 0, MAX_AP};
    AutoAdder m_apValueAdder;
    Holder<AppealRequestData> m_requestAppeal;
    Holder<NormalAppealRequestData> m_requestNormalAppeal;
    SelectableBool m_isEnableAutoPlay;
    ActionTimer m_normalAppealTimer;
    bool m_isAppealTime = false;
    Counter m_liveAppealCounter{0, 99}, m_spAppealCounter{0, 99}, m_counterAppealCounter{0, 99};
    Ptr<LiveAutoSystem> m_autoPlaySystem;
    AppealPowerData m_liveAppealPowerData, m_normalAppealPowerData;
    SelectableBool m_isStun;
    Ptr<LiveAppealEffectManager> m_liveAppealEffectMng = New<LiveAppealEffectManager>();
    /// The manager's view of the effects in force on this player, taken again with every new manager.
    LiveAppealEffectAccessor m_playerAppealEffectAccesor = m_liveAppealEffectMng->GetActiveEffectForPlayer();
    Ptr<LiveSkillEffectManager> m_liveSkillEffectMng = New<LiveSkillEffectManager>();
    Ptr<LiveMasterSkillEffectManage> m_masterSkillEffectManager = New<LiveMasterSkillEffectManage>();
    LiveParamCalculator m_paramCalculator;
    bool m_isIgnoreApConsumption = false, m_isIgnoreSpConsumption = false;
    // How fast the gauges move, as the constructor is given them.
    float NORMAL_APPEAL_EXECUTE_REQUIRED_TIME = 6; ///< Seconds.
    float AP_VALUE_ADD_VALUE_PER_SECOND = 0.3f;
    /// What the target's power gains, net, and what every power loses, a second.
    i32 VOLTAGE_GAUGE_ADD_VALUE_PER_SECOND = 30, VOLTAGE_GAUGE_SUB_VALUE_PER_SECOND = 20;
};

} // namespace kelm
