/*
 * Runs one side of a live frame by frame: gauges fill and drain, played cards and normal appeals
 * wait in one-place holders, and the parameter calculator turns them into results for the hooks.
 * The values a move depends on are mostly frozen when it is requested, while the result is worked
 * out at the start of the next update. The constructor wires the default hooks, `Init` supplies
 * the voltage data and the automatic player, and the other set-up methods hand the calculator the
 * same effect managers the side itself updates. Target changes and automatic moves go through
 * replaceable hooks, so the same code serves a side that decides locally and one that asks
 * elsewhere.
 */
#include "live_rules/live_player_data.h"

#include "base/numeric.h"
#include "live_rules/live_debug_utils.h"
#include "live_rules/live_utils.h"
#include "master/live/live_const.h"
#include "platform/scene/time.h"

namespace kelm {

LivePlayerData::LivePlayerData(Ptr<kelm::UnitInfo> unit, u64 userId, string userName,
                               POSITION_TYPE mainPosition, bool isCom, Ptr<RandomGenerator> dice,
                               bool isValidShuffleAppeal)
    : LivePlayerData(std::move(unit), userId, std::move(userName), mainPosition, isCom, std::move(dice),
                     isValidShuffleAppeal, LiveConstIdExt::NormalAppealExecuteRequiredTime(),
                     LiveConstIdExt::ApAddValuePerSecond(), LiveConstIdExt::VoltageChargeAddValuePerSecond(),
                     LiveConstIdExt::VoltageChargeSubValuePerSecond()) {}

// The deck, the SP and support cards, both score records and the calculator are built from
// `m_unitInfo`, not from the moved-from `unit`. Members are initialised in the order the class
// declares them, so `m_unitInfo` and `m_dice` must stay declared ahead of those that read them.
LivePlayerData::LivePlayerData(Ptr<kelm::UnitInfo> unit, u64 userId, string userName,
                               POSITION_TYPE mainPosition, bool isCom, Ptr<RandomGenerator> dice,
                               bool isValidShuffleAppeal, float normalAppealExecuteRequiredTime,
                               float apAddValuePerSecond, i32 voltageGaugeAddValuePerSecond,
                               i32 voltageGaugeSubValuePerSecond)
    : m_userId(userId), m_userName(std::move(userName)), m_mainPosition(mainPosition),
      m_operatorType(isCom ? LivePlayerOperatorType::COM : LivePlayerOperatorType::USER),
      m_unitInfo(std::move(unit)), m_dice(std::move(dice)),
      m_appealDeck(New<AppealDeckData>(AppealCardData::CreateAppealDataList(*m_unitInfo), m_dice,
                                       isValidShuffleAppeal)),
      m_spAppealData(AppealCardData::CreateSpAppealData(*m_unitInfo)),
      m_supportAppealData(AppealCardData::CreateSupportAppealData(*m_unitInfo)),
      m_damage(New<LiveScoreData>(m_unitInfo->MaxParams())),
      m_score(New<LiveScoreData>(m_unitInfo->MaxParams())), m_paramCalculator(m_unitInfo) {
    NORMAL_APPEAL_EXECUTE_REQUIRED_TIME = normalAppealExecuteRequiredTime;
    AP_VALUE_ADD_VALUE_PER_SECOND = apAddValuePerSecond;
    VOLTAGE_GAUGE_ADD_VALUE_PER_SECOND = voltageGaugeAddValuePerSecond;
    VOLTAGE_GAUGE_SUB_VALUE_PER_SECOND = voltageGaugeSubValuePerSecond;
    // The adder keeps the address of this side's own gauge, so the two must live and die together.
    // The magnification of 1 is only a start; `Update` sets it anew in each frame.
    m_apValueAdder.SetData(&m_apValue, AP_VALUE_ADD_VALUE_PER_SECOND, 1);
    AutoUseAppeal = Weak(this, [this](DeckCardType slot) { RequestLiveAppeal(slot); });
    AutoUseSpAppeal = Weak(this, [this] { RequestSpAppeal(); });
    OnSelectTarget = Weak(this, [this](PARAM_TYPE type) { SetTargetTypeIfNotEqualsWithoutCallback(type); });
    m_targetType.mChanged = Weak(this, [this] { OnChangedForTargetType(); });
    m_isEnableAutoPlay.mChanged = Weak(this, [this] { OnChangedForAutoPlay(); });
    m_isStun.mChangedTrue = Weak(this, [this] { OnStun(); });
    m_score->OnChanged += Weak(this, [this](i32) { OnChangedForScore(); });
    m_apValue.OnChanged += Weak(this, [this] { OnChangedForApValue(); });
    m_spValue.OnChanged += Weak(this, [this] { OnChangedForSpValue(); });
    // The lambda looks up `ExecuteNormalAppeal` when the timer fires, not now, so a hook set after
    // construction is still the one called. The automatic player's callbacks in `Init` rely on the
    // same thing.
    m_normalAppealTimer.Start(NORMAL_APPEAL_EXECUTE_REQUIRED_TIME,
                              Weak(this, [this] { ExecuteNormalAppeal(); }));
}

// Until this has run, `m_voltageData` and `m_autoPlaySystem` are null, and `Update`,
// `RequestAppeal` and `SetEnableAutoPlay` use them without a check.
void LivePlayerData::Init(Ptr<kelm::VoltageData> voltage, Ptr<MusicMst> music, Ptr<LiveSettingMst> setting,
                          bool isFixedMusic, u32 aiSettingId) {
    m_voltageData = std::move(voltage);
    m_autoPlaySystem = New<LiveAutoSystem>(aiSettingId, *this, m_voltageData, m_dice);
    m_autoPlaySystem->DoLiveAppeal(Weak(this, [this](DeckCardType slot) { AutoUseAppeal(slot); }));
    m_autoPlaySystem->DoSpAppeal(Weak(this, [this] { AutoUseSpAppeal(); }));
    // A target wish goes through the checked setter, so a wish for the present target never
    // reaches `OnSelectTarget`.
    m_autoPlaySystem->DoSelectedTarget(
        Weak(this, [this](PARAM_TYPE type) { SetTargetTypeIfNotEquals(type); }));

    m_paramCalculator.SetMusicMst(std::move(music));
    m_paramCalculator.SetLiveSettingMst(std::move(setting));
    m_paramCalculator.SetIsFixedMusic(isFixedMusic);
}

void LivePlayerData::SetMasterSkillData(const List<Ptr<MasterSkillData>>& skills) {
    m_masterSkillEffectManager->AddMasterSkillList(skills);
    // The calculator begins with a separate manager of its own, so these skills enter the formulas
    // only once this one is handed over.
    m_paramCalculator.SetLiveMasterSkillEffectManage(m_masterSkillEffectManager);
}

void LivePlayerData::Dispose() {
    ExecuteNormalAppeal = nullptr;
    UseNormalAppeal = nullptr;
    UseNormalAppealForUI = nullptr;
    UseAppeal = nullptr;
    UseAppealForUI = nullptr;
    AutoUseAppeal = nullptr;
    AutoUseSpAppeal = nullptr;
    OnSelectTarget = nullptr;
    OnChangedForAppealPower = nullptr;
    OnUpdateLiveAppealEffectList = nullptr;
    IsCritical = nullptr;
    IsCounter = nullptr;
    m_damage->Dispose();
    m_score->Dispose();
    // Null when the side is disposed of without ever having been through `Init`.
    if (m_autoPlaySystem) m_autoPlaySystem->Dispose();
    m_paramCalculator.Dispose();
    m_normalAppealTimer.Dispose();
    m_liveAppealCounter.Dispose();
    m_spAppealCounter.Dispose();
    m_counterAppealCounter.Dispose();
}

// Three users must move to the new manager together: the side, which adds effects and updates
// them, the accessor that `UpdatePowerValue` asks about decay, and the calculator. One left on the
// old manager would go on answering from effects that no longer apply.
void LivePlayerData::SetLiveAppealEffectMng(Ptr<LiveAppealEffectManager> manager) {
    m_liveAppealEffectMng = manager ? std::move(manager) : New<LiveAppealEffectManager>();
    m_liveAppealEffectMng->OnChanged +=
        Weak(this, [this] { OnUpdateLiveAppealEffectList(m_liveAppealEffectMng->ActiveEffectList()); });
    m_playerAppealEffectAccesor = m_liveAppealEffectMng->GetActiveEffectForPlayer();
    m_paramCalculator.SetLiveAppealEffectManager(m_liveAppealEffectMng);
}

void LivePlayerData::SetContinueBuffData(const ProduceLiveContinueBuffData& buffs) {
    m_paramCalculator.SetProduceLiveContinueBuffData(buffs);
    m_damage->AddVoltageBuff(PARAM_TYPE::NONE,
                             static_cast<i32>(buffs.GetValue(CONTINUE_BUFF_TYPE::VOLTAGE_BAR_INITIAL_UP)));
    // The buff is in percent: 15 becomes a gain of 0.15. The cast comes before the division, which
    // keeps the fraction if the value is a whole number. Only the normal appeals' power data takes
    // it; card appeals read `m_liveAppealPowerData`.
    const float gain = static_cast<float>(buffs.GetValue(CONTINUE_BUFF_TYPE::NORMAL_APPEAL_POWER_UP)) / 100;
    m_normalAppealPowerData.AppealPowerUp(PARAM_TYPE::NONE, gain);
}

// Adds to the skill manager without emptying it first, so it should run once for a side.
void LivePlayerData::SetupCardSkillEffect(const Ptr<LivePlayerData>& rivalData,
                                          const Ptr<LiveCardData>& friendData) {
    using LiveSkillEffectUtils::ToSkillEffectData;
    const Ref<LivePlayerData> self(this);
    const auto addEach = [this](const List<LiveSkillEffectData>& effects) {
        for (const LiveSkillEffectData& effect : effects) m_liveSkillEffectMng->AddSkill(effect);
    };
    for (const Ptr<LiveCardData>& card : m_unitInfo->AllCardDataList()) {
        if (card->IsMain() && card->PositionType() == m_mainPosition) {
            // The friend's centre skill is set up with this side's own main card as its bearer,
            // and goes in ahead of that card's own centre skill.
            if (friendData)
                m_liveSkillEffectMng->AddEffectList(ToSkillEffectData(
                    self, rivalData, card, friendData->CardData()->CenterSkillData(), true));
            m_liveSkillEffectMng->AddEffectList(
                ToSkillEffectData(self, rivalData, card, card->CardData()->CenterSkillData(), true));
        }
        if (card->IsMain())
            for (const Ptr<AbilityData>& ability : LiveUtils::GetAllAbilityDataList(*card->CardData()))
                addEach(ToSkillEffectData(self, rivalData, card, ability));
        for (const Ptr<SkillData>& skill : LiveUtils::GetAllSkillDataList(*card->CardData()))
            addEach(ToSkillEffectData(self, rivalData, card, skill, false));
    }
    m_paramCalculator.SetLiveSkillEffectManager(m_liveSkillEffectMng);
}

void LivePlayerData::Update(float musicTime, float deltaTime) {
    // Moves requested in the last frame are settled before anything advances. Effects that a
    // `UseAppeal` listener adds are therefore already there for the effect update just below.
    ResolveRequests();
    AppealEffects().Update();
    m_liveSkillEffectMng->Update(deltaTime);
    AddVoltageRateBuff();

    // Speeds are read after the effects and skills have moved on and before the adder and the
    // timer advance, so this frame's time runs at this frame's speeds.
    m_apValueAdder.Magnification = m_paramCalculator.GetApRecoverySpeed();
    m_apValue.AddValue(static_cast<float>(m_paramCalculator.GetApRecoveryValue()));
    m_normalAppealTimer.TimeScale(m_paramCalculator.GetAttackSpeed(TargetType()));
    m_apValueAdder.Update(deltaTime);
    m_normalAppealTimer.Update(deltaTime);
    // Runs after the AP gain, so the automatic player decides on this frame's gauge. A card it
    // plays here waits for the next update.
    m_autoPlaySystem->Update(musicTime, deltaTime);
    UpdatePowerValue(VOLTAGE_GAUGE_ADD_VALUE_PER_SECOND, VOLTAGE_GAUGE_SUB_VALUE_PER_SECOND);
}

void LivePlayerData::AddVoltageRateBuff() {
    for (const PARAM_TYPE type : PARAM_TYPES)
        m_damage->AddVoltageBuff(type, m_paramCalculator.GetAddVoltageRate(type));
}

void LivePlayerData::ResolveRequests() {
    // The holder is emptied before any hook runs, so a listener may already queue the next card;
    // `RequestAppeal` would refuse it while the old request was still held.
    if (const optional<AppealRequestData> request = m_requestAppeal.GetAndClearData()) {
        const optional<AppealResultData> result = m_paramCalculator.CalcAppealParam(
            request->UnitParamData(), request->CardParamData(),
            m_unitInfo->GetCard(request->PositionType(), false), *request, TargetType(),
            request->CounterData(), request->IsAppealTime(), request->IsCritical(), request->AppealPower(),
            request->SpIncreaseValue(), request->BreakedVoltage(), *m_dice);
        // Without a result nothing is counted and no hook is called, but the AP and SP taken at
        // the request stay spent. The counts go up first, so listeners see totals that include
        // this appeal.
        if (result) {
            IncrementLiveAppealCount(result->IsSpAppeal());
            IncrementCounterAppealCount(result->IsCounterSuccess());
            UseAppeal(*result);
            UseAppealForUI(*result);
        }
    }
    // Everything here comes from the request, even the target, so a change of target since then
    // does not alter this appeal. A card appeal above is worked out with the present target
    // instead.
    if (const optional<NormalAppealRequestData> request = m_requestNormalAppeal.GetAndClearData()) {
        const NormalAppealResultData result = m_paramCalculator.CalcNormalAppealParam(
            request->UnitParamData, request->TargetType, request->ChargeValue, request->AppealPower,
            request->SpIncreaseValue);
        UseNormalAppeal(result);
        UseNormalAppealForUI(result);
    }
}

// With a gain of 30, a loss of 20, a charge speed of 1 and a frame of 0.1 s, decay is 2 and charge
// is 3. The target loses 2 and gains 5, so it rises by 3, while the other two fall by 2.
void LivePlayerData::UpdatePowerValue(i32 addValuePerSec, i32 subValuePerSec) {
    const float deltaTime = Time::DeltaTime();
    const float decay = static_cast<float>(subValuePerSec) * deltaTime;
    // Keep the brackets: float multiplication is not associative, and another grouping can change
    // the last bit.
    const float charge = static_cast<float>(addValuePerSec) *
                         (m_paramCalculator.GetAttackChargeSpeed(TargetType()) * deltaTime);
    const bool decays = !m_playerAppealEffectAccesor.IsActive(APPEAL_EFFECT::NOT_DECREASE_FOR_CHARGE_VALUE);
    if (decays)
        for (const PARAM_TYPE type : PARAM_TYPES) Power(type).SubValue(decay);
    for (const PARAM_TYPE type : PARAM_TYPES)
        Power(type).AddValue(m_paramCalculator.GetAddAttackChargeValue(type));
    // The gain must follow the loss. A full target goes from 1000 to 998 and back up to the limit
    // of 1000; the other way round it would end each frame at 998 and never stay full.
    if (IsParam(TargetType())) Power(TargetType()).AddValue(decay + charge);
    OnChangedForAppealPower();
}

// One lookup serves both the const getters and the code that writes, hence the cast. The check
// must come first, because the last branch would hand out the style power for any other number.
FloatValue& LivePlayerData::Power(PARAM_TYPE type) const {
    auto& self = const_cast<LivePlayerData&>(*this);
    if (!IsParam(type)) Throw(ErrorKind::Index, "{} has no power", type);
    return type == PARAM_TYPE::VOCAL   ? self.m_vocalPower
           : type == PARAM_TYPE::DANCE ? self.m_dancePower
                                       : self.m_stylePower;
}

bool LivePlayerData::RequestLiveAppeal(DeckCardType slot) {
    if (!RequestAppeal(Ptr(m_appealDeck->GetCard(slot)))) return false;
    // Draws only once the request is accepted, so a refused card stays in its slot.
    m_appealDeck->Draw(slot);
    return true;
}

bool LivePlayerData::RequestAppeal(const Ptr<AppealCardData>& card) {
    if (!card || m_requestAppeal.HasData()) return false;
    m_autoPlaySystem->RequestedAppeal(card->IsSpAppeal());
    m_apValue.SubValue(m_isIgnoreApConsumption ? 0 : static_cast<float>(card->ConsumptionAp()));
    // Only the side's own SP appeal empties the SP gauge; a support card's SP appeal costs no SP.
    m_spValue.SubValue(card->IsSpAppeal() && !card->IsSupport() && !m_isIgnoreSpConsumption ? MAX_SP : 0);

    // Freezes the params, power and break list as they are now, so later buffs do not reach them.
    // A counter is asked for by the card's own param, a critical by the target. The exchange uses
    // up the appeal-time bonus, so the next request starts without it.
    m_requestAppeal.SetData(AppealRequestData(
        card, TargetType(), m_paramCalculator.GetUnitParamData(),
        m_paramCalculator.GetCardParamData(card->PositionType()),
        IsCounter(ToParamType(card->EffectiveAbility(), TargetType())), std::exchange(m_isAppealTime, false),
        IsCritical(TargetType()), m_liveAppealPowerData.GetInfo(), m_paramCalculator.GetSpIncreaseValue(),
        m_voltageData->GetBreakdVoltageType(true)));
    // `GetData` only looks; the request stays in the holder for the next update.
    LiveDebugUtils::OutputRequestAppealLog(m_userName, *m_requestAppeal.GetData());
    return true;
}

// `Power` throws for anything but the three params. The target starts as vocal and both setters
// refuse other values, which keeps this call within bounds.
void LivePlayerData::RequestNormalAppeal() {
    m_requestNormalAppeal.SetData(NormalAppealRequestData{
        TargetType(), m_paramCalculator.GetUnitParamData(), ToUInt(Power(TargetType()).Value()),
        m_normalAppealPowerData.GetInfo(), m_paramCalculator.GetSpIncreaseValue()});
}

bool LivePlayerData::SetTargetTypeIfNotEquals(PARAM_TYPE type) {
    // Anything but the three params is refused, not only NONE: a target relayed by a peer's client may hold
    // any number, and a side aiming at no param of its own could make no normal appeal.
    if (!IsParam(type) || type == TargetType()) return false;
    OnSelectTarget(type);
    // True means the wish was passed on. With a replaced hook the target itself may still be the
    // old one here.
    return true;
}

bool LivePlayerData::SetTargetTypeIfNotEqualsWithoutCallback(PARAM_TYPE type) {
    if (!IsParam(type) || type == TargetType()) return false;
    // Paused before the value is set, so a listener to the change may restart the timer; pausing
    // afterwards would undo that.
    m_normalAppealTimer.Pause(true);
    m_targetType.SetValue(type);
    return true;
}

void LivePlayerData::SetEnableAutoPlay(bool enable) {
    m_isEnableAutoPlay.SetValueIfNotEqual(enable);
    m_autoPlaySystem->SetEnable(enable);
}

void LivePlayerData::SubSpValue(i32 amount) {
    if (!m_isIgnoreSpConsumption) m_spValue.SubValue(amount);
}

void LivePlayerData::AddScore(PARAM_TYPE targetType, const Scores& scores) {
    // Read before the damage is recorded, so a break that these very scores bring about cannot
    // raise their own multiplier.
    const i64 multiplier = 1 + m_voltageData->BreakedVoltageCount();
    m_damage->AddScore(scores);
    m_score->AddScore(Scores::From([&](PARAM_TYPE type) {
        // With two breaks the multiplier is 3: scores of 1000 vocal and 500 dance aimed at vocal
        // become 3000 and 500, and the coefficient is applied to each after that. `NONE` aims at
        // every param, so all of them are multiplied.
        const bool isAimedAt = targetType == type || targetType == PARAM_TYPE::NONE;
        const auto score = static_cast<i32>(scores[type] * (isAimedAt ? multiplier : 1));
        return ToInt(static_cast<float>(score) * LiveConstIdExt::ScoreCoefficientValue());
    }));
}

// Neither the break multiplier nor the score coefficient applies here: a param of 2000 at a rate
// of 0.5 gives 1000 points.
void LivePlayerData::AddCallScore(float timingRate) {
    const ParamData params = m_paramCalculator.GetUnitParamData();
    m_score->AddScore(
        Scores::From([&](PARAM_TYPE type) { return ToInt(static_cast<float>(params[type]) * timingRate); }));
}

// `OnStun` hangs on the change to true, so stunning a side that is already stunned, or ending a
// stun, does not raise it.
void LivePlayerData::SetStunState(bool isStun) {
    m_isStun.SetValueIfNotEqual(isStun);
}

int LivePlayerData::Ap() const {
    return ToInt(m_apValue.Value());
}

} // namespace kelm
