/*
 * Runs a co-op live in which five seats of one unit face a single rival. Moves decided by this
 * client's players leave through the bound sends and take effect when they come back through the
 * Apply methods; a score change then sums the seats and recomputes both voltages. Host status and
 * the list of departed producers are read when a move is made, so roles can shift during play
 * without binding again.
 */
#include "live_rules/coop_live_match.h"

#include "core/sequence.h"
#include "live_rules/live_clock.h"

namespace kelm {

namespace {

using Seats = CoopLiveSetup::Seats;

// The member pointer picks which record is taken, so one walk serves for the score list and the
// damage list, both in seat order.
List<Ptr<LiveScoreData>> Records(const Seats& seats,
                                 const Ptr<LiveScoreData>& (LivePlayerData::*record)() const) {
    List<Ptr<LiveScoreData>> records;
    for (const auto& seat : seats) records.push_back(((*seat).*record)());
    return records;
}

VoltageRateDataP RatesOf(const VoltageData& voltage) {
    const VoltageRates rates = voltage.Rates();
    return {u32(rates.Vocal), u32(rates.Dance), u32(rates.Style)};
}

} // namespace

// Members are built in declaration order and lean on it: `Seat` searches `m_seats`, and the sums
// take their records from the seats and the totals made before them. `MyPosition` must name one of
// `POSITIONS`, because `m_mine` is dereferenced right away. The centre seat's user, at
// `m_seats[0]`, starts as host.
CoopLiveMatch::CoopLiveMatch(const CoopLiveSetup& setup)
    : LiveWideRules(setup.Seed, *setup.Music, setup.AppealTimingPatternId), m_unit(setup.Unit),
      m_seats(setup.CreateSeats(m_dice)), m_mine(Seat(setup.MyPosition)),
      m_rival(New<LivePlayerData>(setup.Rival.Unit, setup.Rival.UserId, setup.Rival.UserName,
                                  setup.Rival.Unit->MainPosition(), true, m_dice,
                                  setup.Rival.IsValidShuffleAppeal)),
      m_unitScore(New<LiveScoreData>(setup.Unit->MaxParams())),
      m_unitDamage(New<LiveScoreData>(setup.Unit->MaxParams())),
      m_scoreSum(New<LiveScoreManager>(m_unitScore, Records(m_seats, &LivePlayerData::ScoreData))),
      m_damageSum(New<LiveScoreManager>(m_unitDamage, Records(m_seats, &LivePlayerData::DamageData))),
      m_playerInfo(m_mine->UserId(), m_seats[0]->UserId()) {
    const auto unitEffects = New<LiveAppealEffectManager>(), rivalEffects = New<LiveAppealEffectManager>();
    // An effect aimed at the rival lands in the other side's manager.
    unitEffects->SendRivalTargetEffect = Weak(rivalEffects, &LiveAppealEffectManager::RecvActiveEffct);
    rivalEffects->SendRivalTargetEffect = Weak(unitEffects, &LiveAppealEffectManager::RecvActiveEffct);
    m_playerInfo.OnChangedForHost(Weak(this, &CoopLiveMatch::ActiveAutoPlaySystem));
    // The unit wins ties, as the host's side does in a versus live.
    const auto unitVoltage = New<VoltageData>(m_unitDamage, m_rival->DamageData(), true);
    // The same two damage records as above, seen from the rival's side.
    const auto rivalVoltage = New<VoltageData>(m_rival->DamageData(), m_unitDamage, false);
    const auto init = [&](LivePlayerData& player, const Ptr<VoltageData>& voltage, u32 aiSettingId) {
        player.Init(voltage, setup.Music, setup.Setting, setup.IsFixedMusic, aiSettingId);
        // Every move is applied in the order that the room relays it, so the voltage follows each score at
        // once: a break between two moves counts the same on every client, whatever frames they fall in.
        player.ScoreData()->OnChanged += Weak(this, [this](i32) { UpdateVoltage(); });
    };
    for (const auto& seat : m_seats) {
        init(*seat, unitVoltage, 0);
        seat->SetMasterSkillData(setup.MasterSkills);
        seat->SetLiveAppealEffectMng(unitEffects);
        seat->SetupCardSkillEffect(m_rival, nullptr);
        // A seat's normal-appeal timer starts again when the room relays its normal appeal.
        WireNormalAppeal(*seat);
    }
    m_mine->AddApGaugeValue(setup.InitialAp);
    init(*m_rival, rivalVoltage, setup.Rival.AiSettingId);
    m_rival->SetLiveAppealEffectMng(rivalEffects);
    m_rival->SetupCardSkillEffect(m_mine, nullptr);
    WireNormalAppeal(*m_rival);
    // The counters, the criticals and the appeal windows are my seat's own. The stun falls on my seat and on
    // the rival: the other seats and the rival play the cards that the room relays, with the numbers of the
    // client that made them.
    WireQuestions(*m_mine, true);
    WireStun(*m_mine, true);
    WireStun(*m_rival, false);
    WireAppealTime(*m_mine);
}

// `POSITIONS` and `m_seats` run in parallel: `LEFT_SIDE` is found at index 3 and gives
// `m_seats[3]`.
Ptr<LivePlayerData> CoopLiveMatch::Seat(POSITION_TYPE position) const {
    const auto found = std::ranges::find(POSITIONS, position);
    return found == POSITIONS.end() ? nullptr : m_seats[found - POSITIONS.begin()];
}

List<Ptr<LivePlayerData>> CoopLiveMatch::AllSides() const {
    List<Ptr<LivePlayerData>> sides = {m_mine};
    for (const auto& seat : Others()) sides.push_back(seat);
    sides.push_back(m_rival);
    return sides;
}

List<Ptr<LivePlayerData>> CoopLiveMatch::Others() const {
    List<Ptr<LivePlayerData>> others;
    for (const auto& seat : m_seats)
        if (seat != m_mine) others.push_back(seat);
    return others;
}

bool CoopLiveMatch::IsComputerSeat(const LivePlayerData& seat) const {
    return seat.IsCom() || Contains(m_leftUserIds, seat.UserId());
}

void CoopLiveMatch::BindSends(CoopLiveSends sends) {
    m_sends = std::move(sends);
    // A second binding changes only where the moves go: each hook holds one callback.
    BindPlayers();
    // Comes last, because an automatic player switched on before the hooks are bound would have
    // nowhere to send its moves.
    ActiveAutoPlaySystem();
}

void CoopLiveMatch::BindPlayers() {
    m_mine->UseAppeal = Weak(this, [this](const AppealResultData& result) { m_sends.Appeal(result); });
    m_mine->UseNormalAppeal =
        Weak(this, [this](const NormalAppealResultData& result) { m_sends.NormalAppeal(result); });
    m_mine->OnSelectTarget = Weak(this, [this](PARAM_TYPE target) { m_sends.Target(target); });
    for (const auto& seat : Others()) {
        // The role test runs at each move, not at binding: when the host changes or a producer
        // leaves, the same hooks start or stop sending by themselves. The position is copied into
        // them, and `m_seats` keeps alive the seat that the raw pointer names.
        LivePlayerData* player = seat.Get();
        const POSITION_TYPE position = player->MainPosition();
        // Another producer's seat speaks from her own client until she leaves.
        const auto isMine = [this, player] { return IsHost() && IsComputerSeat(*player); };
        player->UseAppeal = Weak(this, [this, isMine, position](const AppealResultData& result) {
            if (isMine()) m_sends.CpuAppeal(position, result);
        });
        player->UseNormalAppeal = Weak(this, [this, isMine, position](const NormalAppealResultData& result) {
            if (isMine()) m_sends.CpuNormalAppeal(position, result);
        });
        player->OnSelectTarget = Weak(this, [this, isMine, position](PARAM_TYPE target) {
            if (isMine()) m_sends.CpuTarget(position, target);
        });
    }
    // `ActiveAutoPlaySystem` does not switch the rival off when the host role goes elsewhere, so
    // this test is what keeps a former host from sending rival moves.
    m_rival->UseAppeal = Weak(this, [this](const AppealResultData& result) {
        if (IsHost()) m_sends.RivalAppeal(result);
    });
    m_rival->UseNormalAppeal = Weak(this, [this](const NormalAppealResultData& result) {
        if (IsHost()) m_sends.RivalNormalAppeal(result);
    });
    m_rival->OnSelectTarget = Weak(this, [this](PARAM_TYPE target) {
        if (IsHost()) m_sends.RivalTarget(target);
    });
}

// Runs on binding and is registered for host changes, so that a new host can take over the rival,
// the computer's seats and those in `m_leftUserIds`. It only switches players on. My own seat is
// passed over unless its producer is listed as having left.
void CoopLiveMatch::ActiveAutoPlaySystem() {
    if (!IsHost()) return;
    for (const auto& seat : m_seats)
        if ((!seat->IsUser() && seat != m_mine) || Contains(m_leftUserIds, seat->UserId()))
            seat->SetEnableAutoPlay(true);
    m_rival->SetEnableAutoPlay(true);
}

// Only a seat still marked as a user's matches, so a repeated leave finds nothing. The id is
// stored whether or not this client is the host: one that becomes host later finds it in
// `ActiveAutoPlaySystem` and plays the seat.
Ptr<LivePlayerData> CoopLiveMatch::Leave(u64 userId, const Action<const LivePlayerData&>& tellScreen,
                                         const Action<const LivePlayerData&>& tellPlayers) {
    const auto found = std::ranges::find_if(
        m_seats, [&](const auto& seat) { return seat->UserId() == userId && seat->IsUser(); });
    if (found == m_seats.end()) return nullptr;
    LivePlayerData& seat = **found;
    seat.SetOperatorType(LivePlayerOperatorType::COM);
    tellScreen(seat);
    m_leftUserIds.push_back(userId);
    tellPlayers(seat);
    if (IsHost()) seat.SetEnableAutoPlay(true);
    return *found;
}

// The seat is looked up before anything changes, so an unknown id or a departed producer leaves
// the present host in place.
Ptr<LivePlayerData> CoopLiveMatch::ChangeHost(u64 userId) {
    if (userId == m_playerInfo.HostUserId()) return nullptr;
    const auto found = std::ranges::find_if(
        m_seats, [&](const auto& seat) { return seat->UserId() == userId && seat->IsUser(); });
    if (found == m_seats.end()) return nullptr;
    m_playerInfo.ChangeHost(userId);
    return *found;
}

void CoopLiveMatch::Update() {
    UpdatePlayers();
    UpdateVoltage();
}

void CoopLiveMatch::UpdatePlayers() {
    const float musicTime = LiveTimeManager::MusicTime(), deltaTime = LiveTimeManager::MusicDeltaTime();
    UpdateLiveWide(musicTime);
    m_mine->Update(musicTime, deltaTime);
    m_rival->Update(musicTime, deltaTime);
    for (const auto& seat : m_seats)
        if (seat != m_mine) seat->Update(musicTime, deltaTime);
}

void CoopLiveMatch::Dispose() {
    LiveWideRules::Dispose();
    // The two totals belong to no player in `AllSides`, so they are disposed here.
    m_unitScore->Dispose();
    m_unitDamage->Dispose();
}

void CoopLiveMatch::SendVoltageRate() const {
    if (IsHost()) m_sends.VoltageRate(RatesOf(*UnitVoltage()));
}

void CoopLiveMatch::SendRivalVoltageRate() const {
    if (IsHost()) m_sends.RivalVoltageRate(RatesOf(*RivalVoltage()));
}

void CoopLiveMatch::UpdateVoltage(bool isForce) {
    // Summing comes before the rates, because the voltages were built on `m_unitDamage` and would
    // otherwise work from the previous total.
    m_damageSum->Sum();
    m_scoreSum->Sum();
    UpdateRates(isForce);
}

void CoopLiveMatch::UpdateRates(bool isForce) {
    UnitVoltage()->DoUpdata(isForce);
    RivalVoltage()->DoUpdata(isForce);
    // Cleared only after both sides are updated, so the second update does not run with buffs
    // already gone.
    m_mine->DamageData()->ClearVoltageBuff();
    m_rival->DamageData()->ClearVoltageBuff();
}

// The seat test comes first, so an unknown position returns false before a card is looked up. The
// position picks both the player and the card.
bool CoopLiveMatch::ApplyAppeal(POSITION_TYPE position, const LiveAppealDataP& move) {
    const Ptr<LivePlayerData> seat = Seat(position);
    return seat && ApplyRelayedAppeal(*seat, true, m_unit->GetMainCard(position), move, false);
}

bool CoopLiveMatch::ApplyNormalAppeal(POSITION_TYPE position, const LiveAppealDataP& move) {
    const Ptr<LivePlayerData> seat = Seat(position);
    if (!seat) return false;
    ApplyRelayedNormalAppeal(*seat, move);
    return true;
}

// `OnSelectTarget` is bound to the sends, so the setter without callback keeps a relayed target
// from going out to the room again.
bool CoopLiveMatch::ApplyTarget(POSITION_TYPE position, PARAM_TYPE target) {
    const Ptr<LivePlayerData> seat = Seat(position);
    return seat && seat->SetTargetTypeIfNotEqualsWithoutCallback(target);
}

bool CoopLiveMatch::ApplyRivalAppeal(POSITION_TYPE position, const LiveAppealDataP& move) {
    return ApplyRelayedAppeal(*m_rival, false, m_rival->UnitInfo()->GetMainCard(position), move, false);
}

void CoopLiveMatch::ApplyRivalNormalAppeal(const LiveAppealDataP& move) {
    ApplyRelayedNormalAppeal(*m_rival, move);
}

void CoopLiveMatch::ApplyRivalTarget(PARAM_TYPE target) {
    m_rival->SetTargetTypeIfNotEqualsWithoutCallback(target);
}

LiveResultData CoopLiveMatch::Result() const {
    return ResultWith(m_unitScore);
}

LiveResultData CoopLiveMatch::PlayerResult() const {
    return ResultWith(m_mine->ScoreData());
}

// Only the score differs between the two results; the rates and breaks come from the unit's shared
// voltage, the counts from my seat. If the five seats hold 100 points each and mine made 3
// appeals, `Result` carries 500 and `PlayerResult` 100, both with 3 appeals.
LiveResultData CoopLiveMatch::ResultWith(const Ptr<ILiveScoreData>& myScore) const {
    return {nullptr,
            false,
            myScore,
            m_rival->ScoreData(),
            UnitVoltage()->Rates(),
            RivalVoltage()->Rates(),
            static_cast<u32>(UnitVoltage()->BreakedVoltageCount()),
            static_cast<u32>(m_mine->LiveAppealCount()),
            static_cast<u32>(m_mine->SpAppealCount()),
            static_cast<u32>(m_mine->counterAppealCount()),
            {}};
}

} // namespace kelm
