// The state of the last versus live, in a form that two players of one battle can compare, and a way to cut
// the real-time link.

#include "driver.h"

#include "live/kit/versus/versus_ui_scene_base.h"
#include "platform/scene/scenes.h"
#include "userdata/managers/mng_player_data.h"

namespace kelm::drive {
namespace {

/// The match of the last versus screen seen, kept after the screen has gone, so that the result can be read.
Ptr<LiveWideRules> lastMatch;
/// The player's battle wins as the live was seen, to tell from the server's count whom it made the winner.
u32 winsBefore = 0;

const LiveWideRules& Match() {
    for (const Ref<VersusUISceneBase>& screen : Scenes::FindComponents<VersusUISceneBase>(false))
        if (screen->Match()) lastMatch = screen->Match();
    if (!lastMatch) Throw(ErrorKind::Argument, "No versus live has been seen");
    return *lastMatch;
}

/// Each side by its user id, the lower first: "u1001 score 1200 stun 0,30,0; u1002 ...; winner u1001; server
/// winner u1001". The winner is the side that wins by the voltage, the host on a tie; the server's is the one
/// whose wins it has counted up since the live, as far as this side can tell (read after the result arrived).
string BattleState() {
    const LiveWideRules& match = Match();
    const auto side = [&](bool isMine) {
        const StunSystem::StunData& stun = isMine ? match.Stun.MyData() : match.Stun.RivalData();
        const LivePlayerData& player = *match.Side(isMine);
        return fmt::format("u{} score {} stun {},{},{}", player.UserId(),
                           player.ScoreData()->Values().Total(), stun.VocalValue(), stun.DanceValue(),
                           stun.StyleValue());
    };
    const bool isMineFirst = match.Mine()->UserId() < match.Rival()->UserId();
    const VoltageData& mine = *match.Mine()->VoltageData();
    const bool isMyWin = IsWin(mine.IsHost(), mine.Rates(), match.Rival()->VoltageData()->Rates());
    const bool isMyServerWin = MngPlayerData::MultiBattleData()->Win() > winsBefore;
    return fmt::format("{}; {}; winner u{}; server winner u{}", side(isMineFirst), side(!isMineFirst),
                       match.Side(isMyWin)->UserId(), match.Side(isMyServerWin)->UserId());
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
    {"battle-points", [] { return fmt::to_string(MngPlayerData::MultiBattleData()->Point()); }},
};

/// Sends a request that no answer satisfies, so that the link times out and is taken down as a lost one.
const Command CUT_LINK("cut-link", [](Driver& driver, const Line&) { driver.CutLink(); });

} // namespace
} // namespace kelm::drive
