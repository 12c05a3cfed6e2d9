// The state of the last versus live, in a form that two players of one battle can compare, and a way to cut
// the real-time link.

#include "driver.h"

#include <array>
#include <fmt/ranges.h>

#include "core/sequence.h"
#include "live_kit/frame/live_scene_base.h"
#include "live_kit/hud/stamps.h"
#include "live_kit/versus/versus_ui_scene_base.h"
#include "platform/scene/scenes.h"
#include "realtime/messages/battle.h"
#include "realtime/web_socket_protocol.h"
#include "userdata/managers/mng_player_data.h"

namespace kelm::drive {
namespace {

/// The match of the last versus screen seen, kept after the screen has gone, so that the result can be read.
Ptr<LiveWideRules> lastMatch;
/// The rival's normal appeals that the room has relayed since her live was seen, each of which her panel
/// shows: the screen of a live through a room shows a move as it is relayed, not as a side makes it.
int rivalNormalAppeals = 0;
EventToken listening{};
/// The player's battle wins as the live was seen, to tell from the server's count whom it made the winner.
u32 winsBefore = 0;

const LiveWideRules& Match() {
    for (const Ref<VersusUISceneBase>& screen : Scenes::FindComponents<VersusUISceneBase>(false)) {
        if (!screen->Match() || screen->Match() == lastMatch) continue;
        lastMatch = screen->Match();
        rivalNormalAppeals = 0;
        WebSocketProtocol::recv_battle_live_use_appeal_notify.Remove(listening);
        listening = WebSocketProtocol::recv_battle_live_use_appeal_notify +=
            [rival = lastMatch->Rival()->UserId()](const WebSocket::RecvBattleLiveUseAppealNotify& push) {
                if (push.user_id == rival && push.live_appeal_data->live_appeal_id == 0) ++rivalNormalAppeals;
            };
    }
    if (!lastMatch) Throw(ErrorKind::Argument, "No versus live has been seen");
    return *lastMatch;
}

/// A side's stun on vocal, dance and style.
auto StunOf(const LiveWideRules& match, bool isMine) {
    const StunSystem::StunData& stun = isMine ? match.Stun.MyData() : match.Stun.RivalData();
    return std::array{stun.VocalValue(), stun.DanceValue(), stun.StyleValue()};
}

/// Whether this side wins by the voltages as its screen ended, the host taking a tie.
bool IsMyScreenWin(const LiveWideRules& match) {
    const VoltageData& mine = *match.Mine()->VoltageData();
    return IsWin(mine.IsHost(), mine.Rates(), match.Rival()->VoltageData()->Rates());
}

/// Whether the server has counted this side a win since the live began.
bool IsMyServerWin() {
    return MngPlayerData::MultiBattleData()->Win() > winsBefore;
}

/// Each side by its user id, the lower first: "u1001 score 1200 stun 0,30,0; u1002 ...; winner u1001; server
/// winner u1001". The winner is the side that wins by the voltage, the host on a tie; the server's is the one
/// whose wins it has counted up since the live, as far as this side can tell (read after the result arrived).
/// The rates are left out: they follow from the scores, which each client moves by the same relayed moves.
string BattleState() {
    const LiveWideRules& match = Match();
    const auto side = [&](bool isMine) {
        const LivePlayerData& player = *match.Side(isMine);
        return fmt::format("u{} score {} stun {}", player.UserId(), player.ScoreData()->Values().Total(),
                           fmt::join(StunOf(match, isMine), ","));
    };
    const bool isMineFirst = match.Mine()->UserId() < match.Rival()->UserId();
    return fmt::format("{}; {}; winner u{}; server winner u{}", side(isMineFirst), side(!isMineFirst),
                       match.Side(IsMyScreenWin(match))->UserId(), match.Side(IsMyServerWin())->UserId());
}

/// "equal" when both sides made the same score and hold the same stun on each param, else both sides' scores
/// by param and stun, mine first.
string BattleTie() {
    const LiveWideRules& match = Match();
    const auto score = [&](bool isMine) { return match.Side(isMine)->ScoreData()->Values().Total(); };
    if (score(true) == score(false) && StunOf(match, true) == StunOf(match, false)) return "equal";
    const auto parts = [&](bool isMine) {
        const Scores values = match.Side(isMine)->ScoreData()->Values();
        return fmt::format("{} ({}, {}, {}; stun {})", score(isMine), values.Vocal, values.Dance,
                           values.Style, fmt::join(StunOf(match, isMine), ","));
    };
    return fmt::format("{} against {}", parts(true), parts(false));
}

/// "agree" when the server counted the winner that this side's screen shows, else both.
string BattleVerdict() {
    const bool isMyWin = IsMyScreenWin(Match()), isMyServerWin = IsMyServerWin();
    if (isMyWin == isMyServerWin) return "agree";
    return fmt::format("the screen {}, the server {}", isMyWin ? "won" : "lost",
                       isMyServerWin ? "won" : "lost");
}

/// The producers whose stamp balloon shows now, by the balloon's own name ("myStamp,opponentStamp" in the
/// battle room) or, for a balloon that keeps the piece's name, by the widget that holds it
/// ("myInfoUI,rivalInfoUI" on the battle's result); "none" for none.
string StampBalloons() {
    List<string> names;
    for (const Ref<StampMessageUI>& balloon : Scenes::FindComponents<StampMessageUI>()) {
        const Ref<SceneObject> object = balloon->GetSceneObject();
        const Ref<SceneObject> base = object->FindDeep("baseUI", true);
        if (!base || !base->IsActiveInHierarchy()) continue;
        names.push_back(object->Name() == "stampMessageUI" ? object->ParentObject()->Name() : object->Name());
    }
    std::ranges::sort(names);
    return names.empty() ? string("none") : fmt::format("{}", fmt::join(names, ","));
}

const Probe PROBES[] = {
    // Read while the live plays, so that its match is kept for the result screen.
    {"battle-seen",
     [] {
         Match();
         winsBefore = MngPlayerData::MultiBattleData()->Win();
         return string("yes");
     }},
    {"battle-outcome", BattleState},
    // How many normal appeals of the rival her panel has shown in the live.
    {"rival-normal-appeals",
     [] {
         Match();
         return fmt::to_string(rivalNormalAppeals);
     }},
    {"battle-tie", BattleTie},
    // Both sides' action points, mine first: "3 0".
    {"versus-ap",
     [] {
         const LiveWideRules& match = Match();
         return fmt::format("{} {}", match.Mine()->ApData().Value(), match.Rival()->ApData().Value());
     }},
    // "on" while the player's automatic player plays for her, else "off".
    {"auto-play", [] { return string(Match().Mine()->IsEnableAutoPlay() ? "on" : "off"); }},
    // The music times at which the live's appeal windows open, as "10.909,25.455"; "none" for none. Every
    // client of a room plays the pattern that the room chose.
    {"appeal-window-outcome",
     [] {
         const List<float> times = Select(Match().AppealTime.Setting(), &AppealTimeData::StartTime);
         return times.empty() ? string("none") : fmt::format("{}", fmt::join(times, ","));
     }},
    {"battle-verdict", BattleVerdict},
    {"stamp-balloons", StampBalloons},
    {"battle-points", [] { return fmt::to_string(MngPlayerData::MultiBattleData()->Point()); }},
    // The real-time link of the matching and the rooms.
    {"room-link", [] { return string(WebSocketProtocol::IsConnect() ? "open" : "closed"); }},
    // 1 while a request that holds the game up waits for the room's answer.
    {"room-awaiting", [] { return string(WebSocketProtocol::IsSending() ? "1" : "0"); }},
    // 1 from the end of a live until it has handed over to what follows.
    {"live-ending", [] { return string(LiveSceneBase::IsDuringCleanup() ? "1" : "0"); }},
};

/// Sends a request that no answer satisfies, so that the link times out and is taken down as a lost one.
const Command CUT_LINK("cut-link", [](Driver& driver, const Line&) { driver.CutLink(); });
/// From now on nothing that the room sends arrives, and the first request still unanswered when it times out
/// takes the link down.
const Command STALL_LINK("stall-link", [](Driver& driver, const Line&) { driver.StallLink(); });

} // namespace

u64 RivalUserId() {
    return Match().Rival()->UserId();
}

} // namespace kelm::drive
