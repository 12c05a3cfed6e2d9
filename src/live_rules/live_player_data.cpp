#include "live_rules/live_player_data.h"

#include "base/numeric.h"
#include "live_rules/live_debug_utils.h"
#include "live_rules/live_utils.h"
#include "master/live/live_const.h"
#include "platform/scene/time.h"

namespace kelm {

LiveTuning LiveTuning::FromLiveConstants() {
    using namespace LiveConstIdExt;
    return {NormalAppealExecuteRequiredTime(), ApAddValuePerSecond(), VoltageChargeAddValuePerSecond(),
            VoltageChargeSubValuePerSecond()};
}

LivePlayerData::LivePlayerData(Ptr<kelm::UnitInfo> unit, u64 userId, string userName,
                               POSITION_TYPE mainPosition, bool isCom, Ptr<RandomGenerator> dice,
                               bool isValidShuffleAppeal, const LiveTuning& tuning)
    : m_unit(std::move(unit)), m_userId(userId), m_userName(std::move(userName)),
      m_mainPosition(mainPosition),
      m_operatorType(isCom ? LivePlayerOperatorType::COM : LivePlayerOperatorType::USER), m_tuning(tuning),
      m_dice(std::move(dice)), m_mainCard(m_unit->GetMainCard()),
      m_deck(
          New<AppealDeckData>(AppealCardData::CreateAppealDataList(*m_unit), m_dice, isValidShuffleAppeal)),
      m_spAppeal(AppealCardData::CreateSpAppealData(*m_unit)),
      m_supportAppeal(AppealCardData::CreateSupportAppealData(*m_unit)),
      m_damage(New<LiveScoreData>(m_unit->MaxParams())), m_score(New<LiveScoreData>(m_unit->MaxParams())),
      m_paramCalculator(m_unit) {
    m_apValueAdder.SetData(&m_ap, m_tuning.ApPerSecond, 1);
    AutoUseAppeal = Weak(this, [this](DeckCardType slot) { RequestLiveAppeal(slot); });
    AutoUseSpAppeal = Weak(this, [this] { RequestSpAppeal(); });
    OnSelectTarget = Weak(this, [this](PARAM_TYPE type) { SetTargetTypeIfNotEqualsWithoutCallback(type); });
    m_targetType.mChanged = Weak(this, [this] { OnChangedForTargetType(); });
    m_isEnableAutoPlay.mChanged = Weak(this, [this] { OnChangedForAutoPlay(); });
    m_isStun.mChangedTrue = Weak(this, [this] { OnStun(); });
    m_score->OnChanged += Weak(this, [this](i32) { OnChangedForScore(); });
    m_ap.OnChanged += Weak(this, [this] { OnChangedForApValue(); });
    m_sp.OnChanged += Weak(this, [this] { OnChangedForSpValue(); });
    m_normalAppealTimer.Start(tuning.NormalAppealSeconds, Weak(this, [this] { ExecuteNormalAppeal(); }));
}

void LivePlayerData::Init(Ptr<kelm::VoltageData> voltage, Ptr<MusicMst> music, Ptr<LiveSettingMst> setting,
                          bool isFixedMusic, u32 aiSettingId) {
    m_voltage = std::move(voltage);
    m_autoSystem = New<LiveAutoSystem>(aiSettingId, *this, m_voltage, m_dice);
    m_autoSystem->DoLiveAppeal(Weak(this, [this](DeckCardType slot) { AutoUseAppeal(slot); }));
    m_autoSystem->DoSpAppeal(Weak(this, [this] { AutoUseSpAppeal(); }));
    m_autoSystem->DoSelectedTarget(Weak(this, [this](PARAM_TYPE type) { SetTargetTypeIfNotEquals(type); }));

    m_paramCalculator.SetMusicMst(std::move(music));
    m_paramCalculator.SetLiveSettingMst(std::move(setting));
    m_paramCalculator.SetIsFixedMusic(isFixedMusic);
}

void LivePlayerData::SetMasterSkillData(const List<Ptr<MasterSkillData>>& skills) {
    m_masterSkillEffectManager->AddMasterSkillList(skills);
    m_paramCalculator.SetLiveMasterSkillEffectManage(m_masterSkillEffectManager);
}

void LivePlayerData::Dispose() {
    ExecuteNormalAppeal.Clear();
    UseNormalAppeal.Clear();
    UseNormalAppealForUI.Clear();
    UseAppeal.Clear();
    UseAppealForUI.Clear();
    AutoUseAppeal = nullptr;
    AutoUseSpAppeal = nullptr;
    OnSelectTarget = nullptr;
    OnChangedForAppealPower.Clear();
    OnUpdateLiveAppealEffectList.Clear();
    IsCritical = nullptr;
    IsCounter = nullptr;
    m_damage->Dispose();
    m_score->Dispose();
    if (m_autoSystem) m_autoSystem->Dispose();
    m_paramCalculator.Dispose();
    m_normalAppealTimer.Dispose();
    m_appealCount.Dispose();
    m_spAppealCount.Dispose();
    m_counterCount.Dispose();
}

void LivePlayerData::SetLiveAppealEffectMng(Ptr<LiveAppealEffectManager> manager) {
    if (m_liveAppealEffectMng) m_liveAppealEffectMng->OnChanged.Remove(this);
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
    const float gain = static_cast<float>(buffs.GetValue(CONTINUE_BUFF_TYPE::NORMAL_APPEAL_POWER_UP)) / 100;
    m_normalAppealPowerData.AppealPowerUp(PARAM_TYPE::NONE, gain);
}

void LivePlayerData::SetupCardSkillEffect(const Ptr<LivePlayerData>& rivalData,
                                          const Ptr<LiveCardData>& friendData) {
    using LiveSkillEffectUtils::ToSkillEffectData;
    const Ref<LivePlayerData> self(this);
    const auto addEach = [this](const List<LiveSkillEffectData>& effects) {
        for (const LiveSkillEffectData& effect : effects) m_liveSkillEffectMng->AddSkill(effect);
    };
    for (const Ptr<LiveCardData>& card : m_unit->AllCardDataList()) {
        if (card->IsMain() && card->PositionType() == m_mainPosition) {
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
    ResolveRequests();
    AppealEffects().Update();
    m_liveSkillEffectMng->Update(deltaTime);
    AddVoltageRateBuff();

    m_apValueAdder.Magnification = m_paramCalculator.GetApRecoverySpeed();
    m_ap.AddValue(static_cast<float>(m_paramCalculator.GetApRecoveryValue()));
    m_normalAppealTimer.TimeScale(m_paramCalculator.GetAttackSpeed(TargetType()));
    m_apValueAdder.Update(deltaTime);
    m_normalAppealTimer.Update(deltaTime);
    m_autoSystem->Update(musicTime, deltaTime);
    UpdatePowerValue(m_tuning.ChargePerSecond, m_tuning.DecayPerSecond);
}

void LivePlayerData::AddVoltageRateBuff() {
    for (const PARAM_TYPE type : PARAM_TYPES)
        m_damage->AddVoltageBuff(type, m_paramCalculator.GetAddVoltageRate(type));
}

void LivePlayerData::ResolveRequests() {
    if (const optional<AppealRequestData> request = m_request.GetAndClearData()) {
        const optional<AppealResultData> result = m_paramCalculator.CalcAppealParam(
            request->UnitParams, request->CardParams, m_unit->GetCard(request->PositionType(), false),
            *request, TargetType(), request->CounterData, request->IsAppealTime, request->IsCritical,
            request->AppealPower, request->SpIncreaseValue, request->BreakedVoltage, *m_dice);
        if (result) {
            IncrementLiveAppealCount(result->Card->IsSpAppeal());
            IncrementCounterAppealCount(result->IsCounterSuccess);
            UseAppeal(*result);
            if (m_isShownAsMade) UseAppealForUI(*result);
        }
    }
    if (const optional<NormalAppealRequestData> request = m_normalRequest.GetAndClearData()) {
        const NormalAppealResultData result = m_paramCalculator.CalcNormalAppealParam(
            request->UnitParams, request->TargetType, request->ChargeValue, request->AppealPower,
            request->SpIncreaseValue);
        UseNormalAppeal(result);
        if (m_isShownAsMade) UseNormalAppealForUI(result);
    }
}

void LivePlayerData::UpdatePowerValue(i32 addValuePerSec, i32 subValuePerSec) {
    const float deltaTime = Time::DeltaTime();
    const float decay = static_cast<float>(subValuePerSec) * deltaTime;
    const float charge = static_cast<float>(addValuePerSec) *
                         (m_paramCalculator.GetAttackChargeSpeed(TargetType()) * deltaTime);
    const bool decays = !m_playerAppealEffectAccesor.IsActive(APPEAL_EFFECT::NOT_DECREASE_FOR_CHARGE_VALUE);
    if (decays)
        for (const PARAM_TYPE type : PARAM_TYPES) Power(type).SubValue(decay);
    for (const PARAM_TYPE type : PARAM_TYPES)
        Power(type).AddValue(m_paramCalculator.GetAddAttackChargeValue(type));
    if (IsParam(TargetType())) Power(TargetType()).AddValue(decay + charge);
    OnChangedForAppealPower();
}

FloatValue& LivePlayerData::Power(PARAM_TYPE type) const {
    auto& self = const_cast<LivePlayerData&>(*this);
    if (!IsParam(type)) Throw(ErrorKind::Index, "{} has no power", type);
    return type == PARAM_TYPE::VOCAL   ? self.m_vocalPower
           : type == PARAM_TYPE::DANCE ? self.m_dancePower
                                       : self.m_stylePower;
}

bool LivePlayerData::RequestLiveAppeal(DeckCardType slot) {
    if (!RequestAppeal(Ptr(m_deck->GetCard(slot)))) return false;
    m_deck->Draw(slot);
    return true;
}

bool LivePlayerData::RequestAppeal(const Ptr<AppealCardData>& card) {
    if (!card || m_request.HasData()) return false;
    m_autoSystem->RequestedAppeal(card->IsSpAppeal());
    m_ap.SubValue(m_isApFree ? 0 : static_cast<float>(card->ConsumptionAp()));
    m_sp.SubValue(card->IsSpAppeal() && !card->IsSupport() && !m_isSpFree ? MAX_SP : 0);

    m_request.SetData(AppealRequestData{
        .Card = card,
        .TargetType = TargetType(),
        .UnitParams = m_paramCalculator.GetUnitParamData(),
        .CardParams = m_paramCalculator.GetCardParamData(card->PositionType()),
        .CounterData = IsCounter(ToParamType(card->EffectiveAbility(), TargetType())),
        .IsAppealTime = std::exchange(m_isAppealTime, false),
        .IsCritical = IsCritical(TargetType()),
        .AppealPower = m_liveAppealPowerData.GetInfo(),
        .SpIncreaseValue = m_paramCalculator.GetSpIncreaseValue(),
        .BreakedVoltage = m_voltage->GetBreakdVoltageType(true),
    });
    LiveDebugUtils::OutputRequestAppealLog(m_userName, m_request.GetData());
    return true;
}

void LivePlayerData::RequestNormalAppeal() {
    m_normalRequest.SetData(NormalAppealRequestData{
        TargetType(), m_paramCalculator.GetUnitParamData(), ToUInt(Power(TargetType()).Value()),
        m_normalAppealPowerData.GetInfo(), m_paramCalculator.GetSpIncreaseValue()});
}

bool LivePlayerData::SetTargetTypeIfNotEquals(PARAM_TYPE type) {
    // Anything but the three params is refused, not only NONE: a target relayed by a peer's client may hold
    // any number, and a side aiming at no param of its own could make no normal appeal.
    if (!IsParam(type) || type == TargetType()) return false;
    OnSelectTarget(type);
    return true;
}

bool LivePlayerData::SetTargetTypeIfNotEqualsWithoutCallback(PARAM_TYPE type) {
    if (!IsParam(type) || type == TargetType()) return false;
    m_normalAppealTimer.Pause(true);
    m_targetType.SetValue(type);
    return true;
}

void LivePlayerData::SetEnableAutoPlay(bool enable) {
    m_isEnableAutoPlay.SetValueIfNotEqual(enable);
    m_autoSystem->SetEnable(enable);
}

void LivePlayerData::SubSpValue(i32 amount) {
    if (!m_isSpFree) m_sp.SubValue(amount);
}

void LivePlayerData::AddScore(PARAM_TYPE targetType, const Scores& scores) {
    const i64 multiplier = 1 + m_voltage->BreakedVoltageCount();
    m_damage->AddScore(scores);
    m_score->AddScore(Scores::From([&](PARAM_TYPE type) {
        const bool isAimedAt = targetType == type || targetType == PARAM_TYPE::NONE;
        const auto score = static_cast<i32>(scores[type] * (isAimedAt ? multiplier : 1));
        return ToInt(static_cast<float>(score) * LiveConstIdExt::ScoreCoefficientValue());
    }));
}

void LivePlayerData::AddCallScore(float timingRate) {
    const ParamData params = m_paramCalculator.GetUnitParamData();
    m_score->AddScore(
        Scores::From([&](PARAM_TYPE type) { return ToInt(static_cast<float>(params[type]) * timingRate); }));
}

void LivePlayerData::SetStunState(bool isStun) {
    m_isStun.SetValueIfNotEqual(isStun);
}

int LivePlayerData::Ap() const {
    return ToInt(m_ap.Value());
}

} // namespace kelm
