#pragma once

#include "live_rules/coop_live_player_info.h"
#include "live_rules/live_match.h"
#include "live_rules/live_score_data.h"

#include <array>

namespace kelm {

/// What a co-op live is made of: one unit of five seats, each a producer or the computer, against a rival.
struct CoopLiveSetup {
    static constexpr size_t SEAT_COUNT = UnitInfo::NUMBER_OF_POSITION;
    using Seats = std::array<Ptr<LivePlayerData>, SEAT_COUNT>;

    Ptr<MusicMst> Music{};
    Ptr<LiveSettingMst> Setting{};
    /// As in `LiveSetup`. The clients of a room need not share it: a move that the room relays carries its
    /// own numbers.
    u64 Seed = 0;
    bool IsFixedMusic = true;
    /// The room's pattern of appeal windows, the same on every client.
    optional<u32> AppealTimingPatternId = {};
    POSITION_TYPE MyPosition = POSITION_TYPE::CENTER;
    /// The whole unit: the main card of every position and all under cards.
    Ptr<UnitInfo> Unit{};
    /// The five seats in position order, from the centre outwards, each playing `Unit` from its own
    /// position and drawing on the live's random source (given).
    Func<Seats(const Ptr<RandomGenerator>&)> CreateSeats = {};
    LiveSideSetup Rival{};
    List<Ptr<MasterSkillData>> MasterSkills = {};
    /// Given to my seat alone.
    float InitialAp = 0;
};

/// Where the moves that this client decides go: each is sent to the room, and takes effect on every client,
/// this one too, when the room relays it back.
struct CoopLiveSends {
    Action<const AppealResultData&> Appeal;
    Action<const NormalAppealResultData&> NormalAppeal;
    Action<PARAM_TYPE> Target;
    Action<POSITION_TYPE, const AppealResultData&> CpuAppeal;
    Action<POSITION_TYPE, const NormalAppealResultData&> CpuNormalAppeal;
    Action<POSITION_TYPE, PARAM_TYPE> CpuTarget;
    Action<const AppealResultData&> RivalAppeal;
    Action<const NormalAppealResultData&> RivalNormalAppeal;
    Action<PARAM_TYPE> RivalTarget;
    Action<const VoltageRateDataP&> VoltageRate, RivalVoltageRate;
};

/// A co-op live: five seats of one unit, whose damage and points are summed into the unit's and share its
/// voltage, against one rival. Every client runs all six players and applies every move as the room relays
/// it, so that all of them agree on scores, voltage and stun.
///
/// Each client decides the moves of its own seat. The host decides those of the computer's seats (empty
/// ones and those whose producer left) and of the rival, which its automatic players make, and reports the
/// voltage rates. Nothing is sent until `BindSends`; before that a target is set at once.
/// Load the live constants and set the live clock before making one.
class CoopLiveMatch : public LiveWideRules {
public:
    static constexpr std::array<POSITION_TYPE, CoopLiveSetup::SEAT_COUNT> POSITIONS = {
        POSITION_TYPE::CENTER, POSITION_TYPE::LEFT_FRONT, POSITION_TYPE::RIGHT_FRONT,
        POSITION_TYPE::LEFT_SIDE, POSITION_TYPE::RIGHT_SIDE};

    explicit CoopLiveMatch(const CoopLiveSetup& setup);
    CoopLiveMatch(const CoopLiveMatch&) = delete;

    /// In position order.
    const CoopLiveSetup::Seats& Seats() const { return m_seats; }
    /// Empty for anything but one of the five positions.
    Ptr<LivePlayerData> Seat(POSITION_TYPE position) const;
    const Ptr<LivePlayerData>& Mine() const override { return m_mine; }
    const Ptr<LivePlayerData>& Rival() const override { return m_rival; }
    /// The seats other than mine, in position order.
    List<Ptr<LivePlayerData>> Others() const;
    /// The sums of the five seats, as of the last frame.
    /// The whole unit, all five positions, as my seat sees it.
    const Ptr<UnitInfo>& Unit() const { return m_unit; }
    const Ptr<LiveScoreData>& UnitScore() const { return m_unitScore; }
    const Ptr<LiveScoreData>& UnitDamage() const { return m_unitDamage; }
    /// What sums the seats' records into the unit's, once a frame.
    const Ptr<LiveScoreManager>& UnitScoreList() const { return m_scoreSum; }
    const Ptr<LiveScoreManager>& UnitDamageList() const { return m_damageSum; }
    const Ptr<kelm::VoltageData>& UnitVoltage() const { return m_mine->VoltageData(); }
    const Ptr<kelm::VoltageData>& RivalVoltage() const { return m_rival->VoltageData(); }

    // Roles.

    /// Me, and the host: at first the centre's producer.
    const CoopLivePlayerInfo& PlayerInfo() const { return m_playerInfo; }
    bool IsHost() const { return m_playerInfo.IsHost(); }
    /// Sends the moves that this client decides from now on, and lets the host's automatic players play.
    void BindSends(CoopLiveSends sends);
    /// The seat of a producer who left: the computer's from now on, for the rest of the live. Empty, and
    /// nothing changed, when she holds no seat or has already left. Once the seat is the computer's,
    /// `tellScreen` hears of it; once she counts as left, `tellPlayers`; then the host's automatic player
    /// takes the seat over.
    Ptr<LivePlayerData> Leave(u64 userId, const Action<const LivePlayerData&>& tellScreen = {},
                              const Action<const LivePlayerData&>& tellPlayers = {});
    /// The producers who left, in the order they left.
    const List<u64>& LeftUserIds() const { return m_leftUserIds; }
    /// The seat of the new host, or empty, and nothing changed, when that is the host already or holds no
    /// seat of a producer still playing.
    Ptr<LivePlayerData> ChangeHost(u64 userId);
    /// Whether the host sends this seat's moves: a computer's seat, or one whose producer left.
    bool IsComputerSeat(const LivePlayerData& seat) const;

    // A frame.

    /// The rules of a frame, after the clock has been advanced: the players', then the sums and the voltage.
    void Update() override;
    /// The live-wide rules and every side's of a frame, mine first, then the rival, then the other seats.
    void UpdatePlayers();
    /// Both sides' voltage from the unit's sums as they stand, then the frame's voltage buffs cleared.
    void UpdateRates(bool isForce = false);
    /// Always: every move of a co-op live goes through its room.
    bool IsRelayed() const override { return true; }
    /// What goes on once the song is over: the sums and the voltage, for moves that arrive late.
    void UpdateVoltage(bool isForce = false) override;
    /// The unit's score and damage sums drop their listeners too.
    void Dispose() override;
    /// On the host, once the moves are sent, tells the room that side's rates as they are now: the screen
    /// asks at the end of a frame in which that side's voltage moved (`VoltageData::OnUpdate`).
    void SendVoltageRate() const;
    void SendRivalVoltageRate() const;

    // Moves as the room relays them. Each is false, with nothing applied, for a seat that is not there or an
    // appeal without a row.

    /// A seat's appeal card or special appeal, played by the main card of that seat.
    bool ApplyAppeal(POSITION_TYPE position, const LiveAppealDataP& move);
    bool ApplyNormalAppeal(POSITION_TYPE position, const LiveAppealDataP& move);
    bool ApplyTarget(POSITION_TYPE position, PARAM_TYPE target);
    /// The rival's appeal, played by its main card at that position.
    bool ApplyRivalAppeal(POSITION_TYPE position, const LiveAppealDataP& move);
    void ApplyRivalNormalAppeal(const LiveAppealDataP& move);
    void ApplyRivalTarget(PARAM_TYPE target);

    /// The unit's scores, rates and counts, with my seat's appeal counts.
    LiveResultData Result() const;
    /// What this client reports at the end: my seat's own points, with the unit's rates and breaks and my
    /// seat's counts. The room reckons the unit's score from every member's report.
    LiveResultData PlayerResult() const;

private:
    List<Ptr<LivePlayerData>> AllSides() const override;
    LiveResultData ResultWith(const Ptr<ILiveScoreData>& myScore) const;
    /// Hands the moves that the players decide to `m_sends`, by the rules of who speaks for whom.
    void BindPlayers();
    /// Switches on the automatic players that the host runs.
    void ActiveAutoPlaySystem();

    Ptr<UnitInfo> m_unit;
    CoopLiveSetup::Seats m_seats;
    Ptr<LivePlayerData> m_mine, m_rival;
    Ptr<LiveScoreData> m_unitScore, m_unitDamage;
    Ptr<LiveScoreManager> m_scoreSum, m_damageSum;
    CoopLivePlayerInfo m_playerInfo;
    List<u64> m_leftUserIds;
    CoopLiveSends m_sends;
};

} // namespace kelm
