#include "live_rules/live_match.h"

#include <stdexcept>

#include "live_rules/live_clock.h"
#include "live_rules/live_utils.h"
#include "platform/scene/random.h"

namespace kelm {

namespace {

Ptr<LivePlayerData> MakeSide(const LiveSideSetup& side, const Ptr<RandomGenerator>& dice) {
    return New<LivePlayerData>(side.Unit, side.UserId, side.UserName, side.Unit->MainPosition(), side.IsCom,
                               dice, side.IsValidShuffleAppeal);
}

/// The side's steps in the order that the live makes them, both voltage records being made already.
void SetUpSide(LivePlayerData& side, const Ptr<LivePlayerData>& other, bool isMine, const LiveSetup& setup,
               const Ptr<VoltageData>& voltage, const Ptr<LiveAppealEffectManager>& effects) {
    const LiveSideSetup& own = isMine ? setup.Mine : setup.Rival;
    side.Init(voltage, setup.Music, setup.Setting, setup.IsFixedMusic, own.AiSettingId);
    if (own.MasterSkills) side.SetMasterSkillData(*own.MasterSkills);
    side.SetLiveAppealEffectMng(effects);
    if (own.ContinueBuffs) side.SetContinueBuffData(*own.ContinueBuffs);
    if (own.ItemBuffs) side.SetItemBuffData(*own.ItemBuffs);
    side.SetupCardSkillEffect(other, own.IsSupporterFriend ? own.Unit->SupporterCard() : nullptr);
    if (isMine) side.AddApGaugeValue(own.InitialAp);
    if (own.IsForceAutoSelectTarget) side.SetIsForceEnableAutoSelectTargetSystem(true);
    // The computer's side, or a side that a test lets the automatic player play.
    if (own.IsCom) side.SetEnableAutoPlay(true);
}

/// The voltage records have taken in both sides' buffs.
void ClearVoltageBuffsOf(const LivePlayerData& mine, const LivePlayerData& rival) {
    mine.DamageData()->ClearVoltageBuff();
    rival.DamageData()->ClearVoltageBuff();
}

/// Each voltage record, the player's first, then both sides' voltage buffs cleared.
void UpdateVoltageOf(const LivePlayerData& mine, const LivePlayerData& rival, bool isForce) {
    mine.VoltageData()->DoUpdata(isForce);
    rival.VoltageData()->DoUpdata(isForce);
    ClearVoltageBuffsOf(mine, rival);
}

/// At the start: the voltage records are updated once by force, or the buffs only cleared.
void StartVoltageOf(const LivePlayerData& mine, const LivePlayerData& rival, bool isForced) {
    if (isForced)
        UpdateVoltageOf(mine, rival, true);
    else
        ClearVoltageBuffsOf(mine, rival);
}

/// Makes both voltage records and sets both sides up over them.
void SetUpSides(const LiveSetup& setup, const Ptr<LivePlayerData>& mine, const Ptr<LivePlayerData>& rival) {
    const auto myEffects = New<LiveAppealEffectManager>(), rivalEffects = New<LiveAppealEffectManager>();
    // An effect aimed at the rival lands in the other side's manager.
    myEffects->SendRivalTargetEffect = Weak(rivalEffects, &LiveAppealEffectManager::RecvActiveEffct);
    rivalEffects->SendRivalTargetEffect = Weak(myEffects, &LiveAppealEffectManager::RecvActiveEffct);
    const auto myVoltage = New<VoltageData>(mine->DamageData(), rival->DamageData(), setup.IsHost);
    const auto rivalVoltage = New<VoltageData>(rival->DamageData(), mine->DamageData(), !setup.IsHost);
    SetUpSide(*mine, rival, true, setup, myVoltage, myEffects);
    SetUpSide(*rival, mine, false, setup, rivalVoltage, rivalEffects);
}

} // namespace

LiveWideRules::LiveWideRules(u64 seed, const MusicMst& music, optional<u32> appealTimingPatternId)
    : m_dice(New<RandomGenerator>(seed)),
      AppealTime(AppealTimeSystem::PickTimings(music, appealTimingPatternId, *m_dice)) {}

LiveMatch::LiveMatch(const LiveSetup& setup)
    : LiveWideRules(setup.Seed, *setup.Music, setup.AppealTimingPatternId),
      m_mine(MakeSide(setup.Mine, m_dice)), m_rival(MakeSide(setup.Rival, m_dice)),
      m_isRelayed(setup.IsRelayed) {
    SetUpSides(setup, m_mine, m_rival);
    for (const bool isMine : {true, false}) Wire(isMine, setup.IsRelayed);
    StartVoltageOf(*m_mine, *m_rival, setup.IsInitialVoltageForced);
}

LiveMatch::LiveMatch(const MusicMst& music, Ptr<LivePlayerData> mine, Ptr<LivePlayerData> rival,
                     optional<u32> appealTimingPatternId, bool isRelayed) {
    Seat(music, std::move(mine), std::move(rival), appealTimingPatternId, isRelayed);
}

void LiveMatch::Seat(const MusicMst& music, Ptr<LivePlayerData> mine, Ptr<LivePlayerData> rival,
                     optional<u32> appealTimingPatternId, bool isRelayed) {
    if (IsSeated()) throw std::logic_error("the live's sides are seated already");
    if (!mine || !rival) throw std::invalid_argument("a live needs both sides");
    const Ptr<RandomGenerator> dice = mine->Dice();
    Seat(std::move(mine), std::move(rival),
         AppealTimeSystem::PickTimings(music, appealTimingPatternId, *dice), isRelayed);
}

void LiveMatch::Seat(Ptr<LivePlayerData> mine, Ptr<LivePlayerData> rival, List<AppealTimeData> appealTimings,
                     bool isRelayed) {
    if (IsSeated()) throw std::logic_error("the live's sides are seated already");
    if (!mine || !rival) throw std::invalid_argument("a live needs both sides");
    m_dice = mine->Dice();
    AppealTime = AppealTimeSystem(std::move(appealTimings));
    m_mine = std::move(mine);
    m_rival = std::move(rival);
    m_isRelayed = isRelayed;
    for (const bool isMine : {true, false}) Wire(isMine, isRelayed);
}

LiveMatch::Sides LiveMatch::CreateSides(const LiveSetup& setup) {
    return CreateSidesOf(setup, New<RandomGenerator>(setup.Seed));
}

LiveMatch::Sides LiveMatch::CreateSidesOf(const LiveSetup& setup, const Ptr<RandomGenerator>& dice) {
    const auto make = [&](bool isMine) {
        Ptr<LivePlayerData> side = setup.MakePlayer ? setup.MakePlayer(isMine, dice) : nullptr;
        return side ? side : MakeSide(isMine ? setup.Mine : setup.Rival, dice);
    };
    Sides sides{make(true), make(false)};
    SetUpSides(setup, sides.Mine, sides.Rival);
    StartVoltageOf(*sides.Mine, *sides.Rival, setup.IsInitialVoltageForced);
    return sides;
}

void LiveWideRules::Dispose() {
    History.Dispose();
    for (const Ptr<LivePlayerData>& side : AllSides()) {
        side->VoltageData()->Dispose();
        side->Dispose();
    }
}

void LiveWideRules::UpdateLiveWide(float musicTime) {
    History.DoUpdate(musicTime);
    Stun.Update(musicTime);
    AppealTime.Update(musicTime);
}

void LiveWideRules::WirePlayer(LivePlayerData& player, bool isMine) {
    WireQuestions(player, isMine);
    WireStun(player, isMine);
    WireAppealTime(player);
}

void LiveWideRules::WireNormalAppeal(LivePlayerData& player) {
    player.ExecuteNormalAppeal = Weak(&player, &LivePlayerData::RequestNormalAppeal);
    player.OnChangedForTargetType = Weak(&player, &LivePlayerData::StarNormalAppealTimer);
}

void LiveWideRules::ApplyRelayedNormalAppeal(LivePlayerData& player, const LiveAppealDataP& move) {
    const Scores scores = ScoresOf(move);
    const NormalAppealResultData result{player.TargetType(), i32(move.sp), scores.Vocal, scores.Dance,
                                        scores.Style};
    player.AddSpValue(result.AddSpGaugeVal);
    player.AddScore(result.TargetType, result.Score);
    player.StarNormalAppealTimer();
}

bool LiveWideRules::ApplyRelayedAppeal(LivePlayerData& player, bool isMine, const Ptr<LiveCardData>& card,
                                       const LiveAppealDataP& move, bool isRowStun) {
    // A move names its appeal by id: one without a row, from a peer that knows other tables, is left out
    // rather than played by a card that does not have it.
    const Ptr<LiveAppealMst> appeal = LiveAppealTable::FindAtLiveAppealId(move.live_appeal_id);
    if (!card || !appeal) return false;
    const PARAM_TYPE target = ToParamType(appeal->EffectiveAbility(), player.TargetType());
    // A special appeal costs the whole gauge, any other nothing: after it both clients hold the move's SP.
    const i32 spCost = appeal->AppealType() == APPEAL_TYPE::SPECIAL ? player.SpData().Max() : 0;
    player.AddAppealEffect(LiveUtils::GetAppealEffectDataList(move.live_appeal_id, card));
    player.SubSpValue(spCost);
    player.AddSpValue(i32(move.sp));
    player.AddScore(target, ScoresOf(move));
    Stun.AddValue(target, i32(isRowStun ? appeal->StunVal() : move.stun), isMine);
    History.SetHistory(target, ScoresOf(move), LiveTimeManager::MusicTime(), isMine, IsCounterOf(move));
    return true;
}

void LiveWideRules::WireQuestions(LivePlayerData& player, bool isMine) {
    player.IsCritical = Weak(this, [this, isMine](PARAM_TYPE) { return Stun.IsCritical(isMine); });
    player.IsCounter = Weak(this, [this, isMine](PARAM_TYPE type) {
        return History.GetHistoryData(type, LiveTimeManager::MusicTime(), isMine);
    });
}

void LiveWideRules::WireStun(LivePlayerData& player, bool isMine) {
    (isMine ? Stun.OnStunForMyPlayer : Stun.OnStunForRivalPlayer) +=
        Weak(&player, &LivePlayerData::SetStunState);
}

void LiveWideRules::WireAppealTime(LivePlayerData& player) {
    AppealTime.OnChanged += Weak(&player, &LivePlayerData::SetIsAppealTime);
}

void LiveMatch::Wire(bool isMine, bool isRelayed) {
    LivePlayerData* side = Side(isMine).Get();
    if (!isRelayed) {
        WirePlayer(*side, isMine);
        side->UseAppeal =
            Weak(this, [this, isMine](const AppealResultData& result) { Apply(isMine, result); });
        side->UseNormalAppeal =
            Weak(this, [this, isMine](const NormalAppealResultData& result) { Apply(isMine, result); });
        WireNormalAppeal(*side);
        // The timer starts again at once: the result is applied where it is made.
        side->ExecuteNormalAppeal = Weak(side, [side] {
            side->RequestNormalAppeal();
            side->StarNormalAppealTimer();
        });
        return;
    }
    // A picked target is only told to the room (the live scene sets this to its send). The side takes it as
    // the room relays it, among the moves around it: a normal appeal made before the pick then counts on the
    // old target on both clients.
    side->OnSelectTarget = [](PARAM_TYPE) {};
    // Every move lands in the order that the room relays it, so both voltage records follow each score at
    // once, beside the update of each frame: a break between two moves falls alike on both clients, whatever
    // frames the moves arrive in.
    side->OnChangedForScore += Weak(this, [this] { UpdateVoltage(); });
    // The stun falls on both sides. Only the player's own rules make appeals here, so the counters, the
    // criticals and the appeal windows are hers alone: the rival's come with the numbers of her client (on
    // this device too, where a computer plays her without a room: her client there wires her itself).
    WireStun(*side, isMine);
    if (isMine) {
        WireQuestions(*side, isMine);
        WireAppealTime(*side);
        // The timer starts again when the room relays the normal appeal.
        WireNormalAppeal(*side);
        return;
    }
    // The rival's normal appeals are her own client's to make: here her timer only keeps its beat.
    side->ExecuteNormalAppeal = Weak(side, &LivePlayerData::StarNormalAppealTimer);
    side->OnChangedForTargetType = Weak(side, &LivePlayerData::StarNormalAppealTimer);
}

void LiveMatch::Update() {
    const float musicTime = LiveTimeManager::MusicTime(), deltaTime = LiveTimeManager::MusicDeltaTime();
    UpdateLiveWide(musicTime);
    m_mine->Update(musicTime, deltaTime);
    m_rival->Update(musicTime, deltaTime);
    UpdateVoltage();
}

void LiveMatch::UpdateVoltage(bool isForce) {
    UpdateVoltageOf(*m_mine, *m_rival, isForce);
}

void LiveMatch::Apply(bool isMine, const AppealResultData& result, optional<bool> isCounterSuccess,
                      i32 spCost) {
    LivePlayerData& side = *Side(isMine);
    side.SubSpValue(spCost);
    side.AddAppealEffect(result.RequestData().AppealEffectList());
    side.AddSpValue(result.AddSpGaugeVal());
    side.AddScore(result.TargetType(), result.Score());
    Stun.AddValue(result.TargetType(), result.StunValue(), isMine);
    History.SetHistory(result.TargetType(), result.Score(), LiveTimeManager::MusicTime(), isMine,
                       isCounterSuccess);
}

void LiveMatch::Apply(bool isMine, const NormalAppealResultData& result) {
    Side(isMine)->AddSpValue(result.AddSpGaugeVal);
    Side(isMine)->AddScore(result.TargetType, result.Score);
}

bool LiveMatch::ApplyRelayed(bool isMine, POSITION_TYPE position, const LiveAppealDataP& move) {
    if (move.live_appeal_id != 0) return ApplyRelayedAppeal(isMine, position, move);
    ApplyRelayedNormalAppeal(isMine, move);
    return true;
}

void LiveMatch::ApplyRelayedNormalAppeal(bool isMine, const LiveAppealDataP& move) {
    ApplyRelayedNormalAppeal(*Side(isMine), move);
}

bool LiveMatch::ApplyRelayedAppeal(bool isMine, POSITION_TYPE position, const LiveAppealDataP& move) {
    LivePlayerData& side = *Side(isMine);
    return ApplyRelayedAppeal(side, isMine, side.UnitInfo()->GetMainCard(position), move, !isMine);
}

void LiveMatch::ApplyRelayedTarget(bool isMine, PARAM_TYPE target) {
    Side(isMine)->SetTargetTypeIfNotEqualsWithoutCallback(target);
}

LiveResultData LiveMatch::Result() const {
    return ResultOf(*m_mine, *m_rival);
}

LiveResultData LiveMatch::ResultOf(const LivePlayerData& mine, const LivePlayerData& rival) {
    return {nullptr,
            false,
            mine.ScoreData(),
            rival.ScoreData(),
            mine.VoltageData()->Rates(),
            rival.VoltageData()->Rates(),
            static_cast<u32>(mine.VoltageData()->BreakedVoltageCount()),
            static_cast<u32>(mine.LiveAppealCount()),
            static_cast<u32>(mine.SpAppealCount()),
            static_cast<u32>(mine.counterAppealCount()),
            {}};
}

} // namespace kelm
