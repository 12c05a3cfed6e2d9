// Whether the room server paid a co-op live once: the account as the live was seen, against it after the
// result and what the result said that it paid; and how the last co-op live ended, in a form that the clients
// of one room can compare.

#include "driver.h"

#include "live_kit/versus/versus_ui_scene_base.h"
#include "live_rules/coop_live_match.h"
#include "platform/scene/scenes.h"
#include "realtime/messages/coop_live.h"
#include "userdata/managers/mng_card_data.h"
#include "userdata/managers/mng_player_data.h"
#include "userdata/rooms/room_requests.h"

namespace kelm::drive {
namespace {

/// What a co-op live pays and its result tells in full: the currencies and items of its rewards come by the
/// live's table as well.
struct Paid {
    u64 exp = 0;
    u64 cards = 0;

    static Paid Now() { return {MngPlayerData::Exp(), MngCardData::List().size()}; }
    bool operator==(const Paid&) const = default;
};

optional<Paid> before;
/// What the result said was paid, once it has come.
optional<Paid> told;
EventToken listening{};

/// Read while the live plays: from here on, what the room pays is counted.
string Seen() {
    before = Paid::Now();
    told.reset();
    WebSocketProtocol::recv_coop_live_result_info_r.Remove(listening);
    listening = WebSocketProtocol::recv_coop_live_result_info_r +=
        [](const WebSocket::RecvCoopLiveResultInfoR& info) {
            told = Paid{info.exp, info.card_list.size()};
        };
    return "yes";
}

/// "once" when the account has gained just what the result said, else both.
string PaidOnce() {
    if (!before) Throw(ErrorKind::Argument, "No co-op live has been seen");
    if (!told) return "no result";
    const Paid now = Paid::Now();
    const Paid gained{now.exp - before->exp, now.cards - before->cards};
    if (gained == *told) return "once";
    return fmt::format("gained exp {} and {} cards, paid exp {} and {} cards", gained.exp, gained.cards,
                       told->exp, told->cards);
}

/// The match of the last co-op screen seen, kept after the screen has gone so that the result can be read.
Ptr<CoopLiveMatch> lastMatch;
/// The moves that the room relayed to that match.
int relayedMoves = 0;

/// Takes up the match of the co-op screen on the stage when it is a new one.
void KeepMatch() {
    for (const Ref<VersusUISceneBase>& screen : Scenes::FindComponents<VersusUISceneBase>(false)) {
        Ptr<CoopLiveMatch> match = screen->Match().As<CoopLiveMatch>();
        if (!match || match == lastMatch) continue;
        lastMatch = std::move(match);
        relayedMoves = 0;
    }
}

void CountRelayedMove() {
    KeepMatch();
    if (lastMatch) ++relayedMoves;
}

const CoopLiveMatch& LastMatch() {
    if (!lastMatch) Throw(ErrorKind::Argument, "No co-op live has been seen");
    return *lastMatch;
}

/// What every client of a room must agree on at the end: the moves relayed, the unit's damage and breaks,
/// the rival's damage, both sides' rates and stun values.
string Outcome() {
    const CoopLiveMatch& match = LastMatch();
    const auto scores = [](const LiveScoreData& score) {
        return fmt::format("{}/{}/{}", score.Vocal(), score.Dance(), score.Style());
    };
    const auto rates = [](const VoltageData& voltage) {
        const VoltageRates r = voltage.Rates();
        return fmt::format("{}/{}/{}", r.Vocal, r.Dance, r.Style);
    };
    const auto stun = [](const StunSystem::StunData& data) {
        return fmt::format("{}/{}/{}", data.VocalValue(), data.DanceValue(), data.StyleValue());
    };
    string breaks;
    for (const VoltageBreakData& each : match.UnitVoltage()->BreakedVoltageList())
        breaks += fmt::format("{}{} ", EnumName(each.BreakType)[0], each.IsGet ? '+' : '-');
    return fmt::format("moves {} damage {} breaks {}rival {} rates {} {} stun {} {}", relayedMoves,
                       scores(*match.UnitDamage()), breaks, scores(*match.Rival()->DamageData()),
                       rates(*match.UnitVoltage()), rates(*match.RivalVoltage()), stun(match.Stun.MyData()),
                       stun(match.Stun.RivalData()));
}

/// The points of each seat, the unit and the rival.
string Points() {
    const CoopLiveMatch& match = LastMatch();
    string points;
    for (const auto& seat : match.Seats()) points += fmt::to_string(seat->ScoreData()->GetTotal()) + " ";
    return points + fmt::format("unit {} rival {}", match.UnitScore()->GetTotal(),
                                match.Rival()->ScoreData()->GetTotal());
}

const Probe PROBES[] = {
    {"coop-seen", Seen}, {"coop-paid", PaidOnce}, {"coop-outcome", Outcome}, {"coop-points", Points}};

} // namespace

void WatchCoopLives() {
    static bool isWatching = false;
    if (std::exchange(isWatching, true)) return;
    using namespace WebSocketProtocol;
    recv_coop_live_use_appeal_notify += [](const auto&) { CountRelayedMove(); };
    recv_coop_live_rival_use_appeal_notify += [](const auto&) { CountRelayedMove(); };
    // The live ends on this: its match is final, whether or not a move was relayed.
    recv_coop_live_end_notify += [](const auto&) { KeepMatch(); };
}

} // namespace kelm::drive
