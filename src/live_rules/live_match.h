#pragma once

#include "live_rules/appeal_time_system.h"
#include "live_rules/live_player_data.h"
#include "live_rules/live_result_data.h"
#include "live_rules/stun_system.h"

namespace kelm {

/// What one side brings to a live. Only `Unit` is required.
struct LiveSideSetup {
    Ptr<UnitInfo> Unit;
    u64 UserId = 0;
    string UserName = {};
    /// The computer's side plays automatically from the start; another is left as it was made.
    bool IsCom = false;
    /// The side picks its targets itself even where automatic play would leave them to the player.
    bool IsForceAutoSelectTarget = false;
    bool IsValidShuffleAppeal = true;
    u32 AiSettingId = 0;
    float InitialAp = 0;
    /// Each of these is given to the side only where a kind of live gives it one, an empty set too.
    optional<List<Ptr<MasterSkillData>>> MasterSkills = {};
    optional<ProduceLiveContinueBuffData> ContinueBuffs = {};
    optional<ProduceLiveItemBuffData> ItemBuffs = {};
    /// Whether the unit's supporter lends her centre skill.
    bool IsSupporterFriend = false;
};

struct LiveSetup {
    Ptr<MusicMst> Music{};
    Ptr<LiveSettingMst> Setting{};
    /// Of the live's own generator, from which every draw of its rules comes: with a frame length, it fixes
    /// the whole live.
    u64 Seed = 0;
    /// See `LiveParamCalculator::IsFixedMusic`.
    bool IsFixedMusic = true;
    /// Whether my side wins ties.
    bool IsHost = true;
    /// The song's pattern of appeal windows that a room chose for all its clients; one at random without.
    optional<u32> AppealTimingPatternId = {};
    /// Played through a room: no result is applied where it is made, only as the room relays it
    /// (`LiveMatch::ApplyRelayed`).
    bool IsRelayed = false;
    /// Whether the voltage records are updated once by force as the live is made, so that the sides'
    /// starting buffs count from the first frame; else those buffs are only cleared.
    bool IsInitialVoltageForced = true;
    LiveSideSetup Mine{}, Rival{};
    /// Makes a side (mine or the rival's) where a kind of live has its own way to, from the live's generator;
    /// without it, or where it gives none, the side is made from its setup.
    std::function<Ptr<LivePlayerData>(bool isMine, const Ptr<RandomGenerator>& dice)> MakePlayer{};
};

/// A live as its screen sees it: the local player's side against the rival's, and what the live keeps beside
/// them (the stun, the appeal history and the appeal windows), which the players ask when they play a card.
class LiveWideRules : public Object {
protected:
    /// The live's own generator. The appeal windows, the decks, the appeals' luck and the automatic players
    /// draw from it and from nothing else, so that what the stage, the audience and the screen draw from the
    /// shared generator changes nothing in the live. It comes first: the windows are drawn as it is made.
    Ptr<RandomGenerator> m_dice;

public:
    StunSystem Stun;
    AppealHistoryManager History;
    AppealTimeSystem AppealTime;

    /// The local player, on whose side the screen stands.
    virtual const Ptr<LivePlayerData>& Mine() const = 0;
    virtual const Ptr<LivePlayerData>& Rival() const = 0;
    const Ptr<LivePlayerData>& Side(bool isMine) const { return isMine ? Mine() : Rival(); }

    /// One frame of the rules, after the clock has been advanced. Stop calling it once the clock has ended.
    virtual void Update() = 0;
    /// Only the voltage: all that goes on after the end, for results that arrive late.
    virtual void UpdateVoltage(bool isForce = false) = 0;
    /// Ends the live as its screen closes: the history, every side and their voltage records drop their
    /// listeners. Safe to call again.
    virtual void Dispose();
    /// Whether the moves count only as a room relays them. The screen then shows each move as it is relayed,
    /// and none of the sides' `…ForUI` results, which are the moves as they were made.
    virtual bool IsRelayed() const { return false; }

protected:
    /// Seeds the live's generator, and draws the song's pattern of appeal windows unless given its id.
    LiveWideRules(u64 seed, const MusicMst& music, optional<u32> appealTimingPatternId);
    /// The stun and the appeal history alone, before the live's generator and its appeal windows.
    LiveWideRules() = default;

    /// Every side of the live, the local player's first.
    virtual List<Ptr<LivePlayerData>> AllSides() const { return {Mine(), Rival()}; }
    void UpdateLiveWide(float musicTime);
    /// Answers the player's questions as one of `isMine`'s side, and gives it the appeal windows and the
    /// stun.
    void WirePlayer(LivePlayerData& player, bool isMine);
    /// The normal appeals of the player's timer, which starts again on a change of target.
    static void WireNormalAppeal(LivePlayerData& player);
    /// A normal appeal that a room relayed, on the player's target: its SP and points counted, and the
    /// player's timer starts again.
    static void ApplyRelayedNormalAppeal(LivePlayerData& player, const LiveAppealDataP& move);
    /// Where a room relays the moves: the card appeal that `card` of `player`, on `isMine`'s side, played.
    /// Its effects, then the SP (an SP appeal empties the gauge first, as the mover's own client did when she
    /// played it), its points on the appeal's target, the stun (`isRowStun`: the appeal row's own, else the
    /// move's) and the history with the move's counter. False, and nothing applied, without a card or for an
    /// appeal id that has no row.
    bool ApplyRelayedAppeal(LivePlayerData& player, bool isMine, const Ptr<LiveCardData>& card,
                            const LiveAppealDataP& move, bool isRowStun);
    /// Whether the player's card counters one of the other side's, or lands while that side is stunned.
    void WireQuestions(LivePlayerData& player, bool isMine);
    /// The player is stunned with `isMine`'s side.
    void WireStun(LivePlayerData& player, bool isMine);
    /// The player's next card in an appeal window has its bonus.
    void WireAppealTime(LivePlayerData& player);
};

/// A live between two sides, with the rules wired to each other: a screen only ticks it, listens and plays.
/// Load the live constants and set the live clock before making one.
///
/// Every result is applied at once, unless the live is played through a room. Then the local side's
/// `UseAppeal`, `UseNormalAppeal` and `OnSelectTarget` send its moves instead, and every client applies each
/// move, its own and the rival's, as the room relays it, through `ApplyRelayed`: so both apply the same moves
/// in the same order. The screen then shows each move as the room relays it (`IsRelayed`), and the rival's
/// normal appeals come from her own client alone; a computer rival is played here, and her `UseAppeal`,
/// `UseNormalAppeal` and `OnSelectTarget` send her moves as the player's do. Each score that a relayed move
/// changes updates both voltage records at once.
class LiveMatch : public LiveWideRules {
public:
    explicit LiveMatch(const LiveSetup& setup);
    /// The rules of a live over the two sides that `CreateSides` made, as a screen makes them once its scene
    /// has made the sides: the song's appeal windows are those of `appealTimingPatternId`, or a pattern drawn
    /// now from the sides' generator without one. `isRelayed` as `LiveSetup::IsRelayed`.
    LiveMatch(const MusicMst& music, Ptr<LivePlayerData> mine, Ptr<LivePlayerData> rival,
              optional<u32> appealTimingPatternId = {}, bool isRelayed = false);
    /// The rules that a screen holds from its making, before its scene has given it the sides: the stun and
    /// the appeal history, with no sides and no appeal windows until `Seat`.
    LiveMatch() = default;
    LiveMatch(const LiveMatch&) = delete;

    /// Seats the two sides that `CreateSides` made, over the live's generator that they were made with, and
    /// draws the song's appeal windows as the constructor over sides does. Only once, before any update.
    void Seat(const MusicMst& music, Ptr<LivePlayerData> mine, Ptr<LivePlayerData> rival,
              optional<u32> appealTimingPatternId = {}, bool isRelayed = false);
    /// As above, with the song's appeal windows that the screen has taken from a row of its own.
    void Seat(Ptr<LivePlayerData> mine, Ptr<LivePlayerData> rival, List<AppealTimeData> appealTimings,
              bool isRelayed = false);
    bool IsSeated() const { return bool(m_mine); }

    struct Sides {
        Ptr<LivePlayerData> Mine, Rival;
    };
    /// Both sides of a live that is played on this device, set up as `setup` gives them: their voltage
    /// records cross-wired, the appeal effect managers connected, and the starting buffs taken in. The
    /// room's pattern of appeal windows and `IsRelayed` are not theirs.
    static Sides CreateSides(const LiveSetup& setup);
    /// The scores, rates and counts of two sides as they stand.
    static LiveResultData ResultOf(const LivePlayerData& mine, const LivePlayerData& rival);

    const Ptr<LivePlayerData>& Mine() const override { return m_mine; }
    const Ptr<LivePlayerData>& Rival() const override { return m_rival; }

    void Update() override;
    bool IsRelayed() const override { return m_isRelayed; }
    void UpdateVoltage(bool isForce = false) override;

    /// Effects, SP (`spCost` taken before the gain), scores, stun and history, in that order. The history
    /// works out by itself whether the appeal was a counter, unless told what a room reported.
    void Apply(bool isMine, const AppealResultData& result, optional<bool> isCounterSuccess = {},
               i32 spCost = 0);
    void Apply(bool isMine, const NormalAppealResultData& result);

    /// A move that a room relayed: the appeal played by the side's main card at `position` (appeal id 0: a
    /// normal appeal), on the side's target, with the
    /// move's own scores, SP and counter. The player's own move stuns by what it carries, which her client
    /// scaled by her idol; the rival's by her appeal row's own value. False, and nothing applied, when nobody
    /// stands at `position` or the appeal has no row.
    bool ApplyRelayed(bool isMine, POSITION_TYPE position, const LiveAppealDataP& move);
    /// A normal appeal that a room relayed for `isMine`'s side, whatever appeal id the move carries: on the
    /// side's target, with the move's scores and SP, and the side's timer starts again.
    void ApplyRelayedNormalAppeal(bool isMine, const LiveAppealDataP& move);
    /// A card appeal that a room relayed for `isMine`'s side, played by its main card at `position`, as
    /// `ApplyRelayed` plays one. False, and nothing applied, when nobody stands at `position` or the appeal
    /// has no row.
    bool ApplyRelayedAppeal(bool isMine, POSITION_TYPE position, const LiveAppealDataP& move);
    /// A change of target that a room relayed; it is not sent again.
    void ApplyRelayedTarget(bool isMine, PARAM_TYPE target);

    /// The scores, rates and counts as they stand.
    LiveResultData Result() const;

private:
    using LiveWideRules::ApplyRelayedAppeal;
    using LiveWideRules::ApplyRelayedNormalAppeal;
    static Sides CreateSidesOf(const LiveSetup& setup, const Ptr<RandomGenerator>& dice);
    void Wire(bool isMine, bool isRelayed);

    Ptr<LivePlayerData> m_mine, m_rival;
    bool m_isRelayed = false;
};

} // namespace kelm
