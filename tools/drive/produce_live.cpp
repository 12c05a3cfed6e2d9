// Starts a produce live without a course, and tells how a live between two sides stands.

#include "driver.h"

#include "base/numeric.h"
#include "core/kelm_tester.h"
#include "doors/home_scene.h"
#include "doors/produce_live_scene.h"
#include "doors/produce_live_ui_scene.h"
#include "live_kit/versus/versus_ui_scene_base.h"
#include "platform/scene/scenes.h"
#include "userdata/offline/samples.h"
#include "userdata/quests/rival_data.h"
#include "userdata/social/support_user_data.h"

namespace kelm::drive {
namespace {

string outcome = "none";

void EndWith(string_view word) {
    outcome = word;
    HomeDoor::SendAndLoad();
}

Ptr<SupportUserData> SupporterWithSpecialAppeal() {
    for (const SupportUserDataP& sample : Samples::SupportUsers()) {
        const auto supporter = New<SupportUserData>(sample);
        if (supporter->CardData()->HasSpecialAppeal()) return supporter;
    }
    Throw(ErrorKind::KeyNotFound, "no sample supporter has a special appeal");
}

const Command START("produce-live", [](Driver&, const Line& line) {
    const auto has = [&](const char* word) { return Contains(line.arguments, string(word)); };
    outcome = "none";
    // As the developers' produce run plays it.
    if (has("auto-test")) KelmTester::SetFlags(TEST_FLAG::PRODUCE);
    ProduceLiveDoor::Load({0,
                           1,
                           1,
                           0,
                           500,
                           0,
                           has("supporter") ? SupporterWithSpecialAppeal() : nullptr,
                           New<RivalUnitData>(RivalUnitTable::FindAtRivalUnitId(ToUInt(line.Number(0)))),
                           {},
                           {},
                           {},
                           has("manual") ? LiveControlType::MANUAL : LiveControlType::SEMI_AUTO,
                           false,
                           !has("no-retire"),
                           true,
                           has("forced-win"),
                           [](const LiveResultData& result) { EndWith(result.IsWin() ? "won" : "lost"); },
                           [](Action<>) { EndWith("retired"); }});
});

// A second copy of the live's screen, over the one that is there, given the live's own sides.
const Command SECOND_SCREEN("produce-live-second-screen", [](Driver&, const Line&) {
    const LiveWideRules& match =
        *produce_live::ProduceLiveUIDoor::Instance()->GetComponent<VersusUISceneBase>()->Match();
    produce_live::ProduceLiveUIDoor::LoadAdditive({1, match.Mine(), match.Rival(), true, true}, {});
});

/// Those of the versus screen that stands, of whichever kind.
const LiveWideRules& Rules() {
    const List<Ref<VersusUISceneBase>> screens = Scenes::FindComponents<VersusUISceneBase>(false);
    if (screens.empty()) Throw(ErrorKind::Argument, "No live between two sides is playing");
    return *screens.front()->Match();
}

const LivePlayerData& Side(bool isMine) {
    return *Rules().Side(isMine);
}

i32 StunTotal(const StunSystem::StunData& data) {
    return data.VocalValue() + data.DanceValue() + data.StyleValue();
}

const Probe PROBES[] = {
    {"live-outcome", [] { return outcome; }},
    {"my-voltage", [] { return fmt::to_string(Side(true).VoltageData()->Rates().Total()); }},
    {"rival-voltage", [] { return fmt::to_string(Side(false).VoltageData()->Rates().Total()); }},
    {"my-appeals", [] { return fmt::to_string(Side(true).LiveAppealCount()); }},
    {"my-special-appeals", [] { return fmt::to_string(Side(true).SpAppealCount()); }},
    {"rival-appeals", [] { return fmt::to_string(Side(false).LiveAppealCount()); }},
    {"my-ap", [] { return fmt::to_string(Side(true).ApData().Value()); }},
    {"my-target", [] { return string(EnumName(Side(true).TargetType())); }},
    // The rival's score over the three params.
    {"rival-score",
     [] {
         const LiveScoreData& score = *Side(false).ScoreData();
         return fmt::to_string(score.Vocal() + score.Dance() + score.Style());
     }},
    // Both sides' stun over the three params, mine first: "1000 -1000".
    {"versus-stun",
     [] {
         return fmt::format("{} {}", StunTotal(Rules().Stun.MyData()), StunTotal(Rules().Stun.RivalData()));
     }},
    // The music time of the last appeal that the history holds, 0 before the first.
    {"history-time", [] { return fmt::to_string(Rules().History.Data().UseTime); }},
};

} // namespace
} // namespace kelm::drive
