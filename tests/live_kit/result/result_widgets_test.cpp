#include "core/settings/mng_server_info.h"
#include "live_kit/result/result_timer_ui.h"
#include "live_kit/result/score_ranking_ui.h"
#include "live_kit/result/unit_result_ui.h"
#include "master/master_manager.h"
#include "platform/assets/assets.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "support/widget_test.h"
#include "ui/effects/animation_players.h"
#include "userdata/rooms/coop_room_data.h"

namespace kelm {
namespace {

constexpr int ROWS = 5;

struct Seat {
    u64 userId;
    string name;
    Scores score;
    bool isCom = false;
    int comNumber = 0;
};

ScoreRankingUIList::Member MemberOf(const Seat& seat) {
    RoomUserDataP user;
    user.player_summary_data.user_id = seat.userId;
    user.player_summary_data.name = seat.name;
    return {LiveUserData(New<CoopRoomUserData>(user), seat.isCom, seat.comNumber), seat.score};
}

class ResultWidgetsTest : public WidgetTest {
protected:
    ResultWidgetsTest() { MasterManager::LoadFolder(CheckoutPath("assets/master")); }
    ~ResultWidgetsTest() override { MasterManager::Clear(); }

    Ref<ScoreRankingUIList> ShowRanking() {
        string rows, bindings;
        for (int i = 0; i < ROWS; ++i) {
            bindings += fmt::format(R"(<rows name="name{0}" score="score{0}" leaveIcon="leave{0}"/>)", i);
            rows +=
                fmt::format(R"(<Label name="name{0}"/><Label name="score{0}"/><Label name="leave{0}"/>)", i);
        }
        Show(R"(<Object name="ranking" with="ScoreRankingUIList">)" + bindings + rows + "</Object>");
        return Get<ScoreRankingUIList>("ranking");
    }

    /// Name, score and leave mark of each row that shows a member.
    List<string> Rows(int count) const {
        List<string> shown;
        for (int i = 0; i < count; ++i) {
            const bool hasLeft = Get<Label>(fmt::format("leave{}", i))->IsActiveSelf();
            shown.push_back(fmt::format("{} {}{}", Get<Label>(fmt::format("name{}", i))->Text(),
                                        Get<Label>(fmt::format("score{}", i))->Text(),
                                        hasLeft ? " left" : ""));
        }
        return shown;
    }
};

TEST_F(ResultWidgetsTest, TheRankingOrdersNamesAndMarksTheTeam) {
    const struct {
        const char* what;
        List<Seat> team;
        List<u64> left;
        List<string> rows;
    } cases[] = {
        {"equal totals keep their order",
         {{1, "Mio", {50, 50, 0}}, {2, "Rin", {100, 100, 100}}, {3, "Kana", {0, 0, 100}}},
         {},
         {"Rin 300", "Mio 100", "Kana 100"}},
        {"the computer's seats are numbered and marked",
         {{1, "Mio", {10, 0, 0}}, {0, "Aoba", {0, 20, 0}, true, 2}},
         {},
         {"Aoba (CPU 2) 20 left", "Mio 10"}},
        {"members who left are marked",
         {{1, "Mio", {10, 0, 0}}, {2, "Rin", {0, 20, 0}}},
         {1},
         {"Rin 20", "Mio 10 left"}},
        {"a total stops at the largest score",
         {{1, "Mio", {99'999'999, 99'999'999, 0}}},
         {},
         {"Mio 99999999"}},
    };
    const Ref<ScoreRankingUIList> ranking = ShowRanking();
    for (const auto& c : cases) {
        ranking->SetDisp(Select(c.team, MemberOf), c.left);
        EXPECT_EQ(Rows(c.rows.Count()), c.rows) << c.what;
    }
}

TEST_F(ResultWidgetsTest, TheRankingFindsMembersButNotTheComputer) {
    const Ref<ScoreRankingUIList> ranking = ShowRanking();
    ranking->SetDisp(
        Select(List<Seat>{{7, "Aoba", {0, 0, 90}, true, 1}, {7, "Mio", {0, 0, 50}}, {8, "Rin", {0, 0, 10}}},
               MemberOf),
        {});
    EXPECT_EQ(ranking->GetRankingIndexByUserId(7), 1);
    EXPECT_EQ(ranking->GetRankingIndexByUserId(8), 2);
    EXPECT_EQ(ranking->GetRankingIndexByUserId(9), ScoreRankingUIList::INVALID_RANKING_INDEX);

    ranking->SetLeaveIcon(9);
    ranking->SetLeaveIcon(8);
    EXPECT_EQ(Rows(3), (List<string>{"Aoba (CPU 1) 90 left", "Mio 50", "Rin 10 left"}));
}

TEST_F(ResultWidgetsTest, TheTimerCountsDownByTheServersClock) {
    constexpr i64 START = 1'800'000'000;
    MngServerInfo::SetUnixTime(START);
    Show(R"(<Object name="timer" with="ResultTimerUI" timeSpan="1"><Label name="timeLabelUI"/></Object>)");
    const Ref<ResultTimerUI> timer = Get<ResultTimerUI>("timer");
    const Ref<Label> label = Get<Label>("timeLabelUI");
    int timeUps = 0;
    timer->mOnTimeUp = [&] { ++timeUps; };
    const auto playSeconds = [&](float seconds) {
        for (int frame = 0; frame < std::lround(seconds * 60); ++frame) {
            StepFrames();
            timer->UpdateTime();
        }
    };

    playSeconds(2);
    EXPECT_EQ(label->Text(), "");
    EXPECT_FALSE(timer->IsTimeUp());

    timer->SetTimeLimit(MngServerInfo::Now().AddSeconds(25 * 3600 + 61));
    playSeconds(0.5f);
    EXPECT_EQ(label->Text(), "") << "written only after a whole period";
    playSeconds(0.55f);
    EXPECT_EQ(label->Text(), "25:01:01");

    MngServerInfo::SetUnixTime(START + 25 * 3600 + 60);
    playSeconds(0.5f);
    EXPECT_EQ(label->Text(), "25:01:01");
    playSeconds(0.55f);
    EXPECT_EQ(label->Text(), "00:00:01");
    EXPECT_EQ(timeUps, 0);

    MngServerInfo::SetUnixTime(START + 25 * 3600 + 61);
    timer->UpdateTime();
    EXPECT_EQ(label->Text(), "00:00:00") << "at once";
    timer->UpdateTime();
    EXPECT_EQ(timeUps, 2) << "at every call";

    timer->mOnTimeUp = nullptr;
    timer->UpdateTime();
    MngServerInfo::Init();
}

/// An animation of a result, which ends after so long.
string Anim(string_view name, string_view controller = "landing.xml") {
    return fmt::format(R"(<Animator name="{}" controller="{}" unscaled="true" with="AnimeEventHandler"/>)",
                       name, controller);
}

/// A side's panel with its three rows.
string UnitPanel(string_view name = "panel") {
    string rows;
    for (int i = 0; i < 3; ++i) {
        rows += fmt::format(R"(<Sprite name="row{}"><Label name="rate"/><Sprite name="crown"/>{}</Sprite>)",
                            i, Anim("crownMarkAnim"));
    }
    string bindings;
    for (const auto& [i, param] : {std::pair{0, "vocal"}, {1, "dance"}, {2, "style"}}) {
        bindings +=
            fmt::format(R"( {1}ScoreBaseUI="row{0}" {1}ScoreUI="row{0}/rate" {1}CrownMarkUI="row{0}/crown")"
                        R"( {1}CrownMarkAnim="row{0}/crownMarkAnim")",
                        i, param);
    }
    return fmt::format(
               R"(<Object name="{}" with="UnitResultUI"{} moveFrom="-60" moveTo="0" moveDuration="1">)", name,
               bindings) +
           R"(<Sprite name="resultIconUI"/><Label name="nameLabelUI"/><Label name="scoreTitleUI"/>)"
           R"(<Label name="totalScoreUI"/><Sprite name="totalRankUI"/>)"
           R"(<Sprite name="scoreRankIconUI"/><Sprite name="scoreRankIconAddUI"/>)" +
           Anim("winAnim") + Anim("loseAnim") + Anim("scoreTitleAnim") +
           Anim("scoreRankSAnim", "rank_s.xml") + Anim("scoreRankDefaultAnim") + rows + "</Object>";
}

/// Both panels, with a second of the show for each step and rank.
string UnitList() {
    return R"(<Widget name="list" with="UnitResultUIList" moveFrom="700" moveTo="-20" delay="1" moveDuration="1")"
           R"( moveInterval="1" vsIconAnimInterval="1" scoreInterval="1" scoreLabelAnimInterval="1")"
           R"( crownMarkAnimInterval="1" screenResultAnimInterval="1" resultIconAnimInterval="1")"
           R"( scoreTitleAnimInterval="1" totalScoreDuration="1" totalScoreAnimInterval="1")"
           R"( scoreRankAnimInterval="1"><Object name="baseUI">)" +
           UnitPanel("myUnitResultUI") + UnitPanel("rivalUnitResultUI") + R"(<Label name="vsIconUI"/>)" +
           Anim("vsIconAnim") + "</Object>" + Anim("screenWinAnim") + Anim("screenLoseAnim") + "</Widget>";
}

/// A side with its rates against the other's; the other side has 9 in each param.
UnitResultUIData Side(bool isHost, const VoltageRates& mine, const VoltageRates& rival, LiveRank rank,
                      const Scores& score = {}) {
    return {isHost, "", ScoreDataOf(score), ScoreDataOf({9, 9, 9}), mine, rival, rank};
}

class UnitResultTest : public ResultWidgetsTest {
protected:
    UnitResultTest() {
        m_clips = MakeMemorySource({
            {"landing.xml", R"(<State name="land"><Event time="0.5" value="END"/></State>)"},
            {"rank_s.xml", R"(<State name="rank_s"><Event time="0.8" value="END"/></State>)"},
        });
        Assets::Mount(m_clips);
    }
    ~UnitResultTest() override { Assets::Unmount(m_clips); }

    Ref<UnitResultUIList> ShowList() {
        m_root = Show(UnitList());
        return Get<UnitResultUIList>("list");
    }
    /// The object of that name in a panel, or in the list.
    Ref<SceneObject> In(string_view panel, string_view name) const {
        return m_root->FindDeep(panel, true)->FindDeep(name, true);
    }
    float AlphaIn(string_view panel, string_view name) const {
        return In(panel, name)->GetComponent<Widget>()->Alpha();
    }
    bool IsPlaying(string_view panel, string_view anim) const {
        return In(panel, anim)->GetComponent<AnimeEventHandler>()->IsPlaying();
    }
    string TextIn(string_view panel, string_view name) const {
        return In(panel, name)->GetComponent<Label>()->Text();
    }

    Ref<SceneObject> m_root;

    Ptr<AssetSource> m_clips;
};

TEST_F(UnitResultTest, ACompletedPanelShowsItsFinalPicture) {
    const struct {
        bool isHost;
        Scores score;
        bool isRank;
        const char* total;
        bool crowns[3];
        float rankAlpha;
    } cases[] = {
        {true, {50'000'000, 50'000'000, 23'456'789}, true, "99999999", {true, true, true}, 1},
        {false, {0, 0, 0}, true, "0", {false, false, false}, 1},
        {true, {1, 2, 3}, false, "6", {true, true, true}, 0},
    };
    for (const auto& c : cases) {
        const Ref<SceneObject> canvas = Show(UnitPanel());
        const Ref<UnitResultUI> panel = Get<UnitResultUI>("panel");
        panel->SetDisp(Side(c.isHost, {50, 50, 50}, {50, 50, 50}, LiveRank::A, c.score));
        panel->SetIsPlayScoreRankEffect(c.isRank);
        panel->Complete();
        EXPECT_EQ(Get<Label>("totalScoreUI")->Text(), c.total);
        EXPECT_EQ(Get<Sprite>("totalRankUI")->Alpha(), c.rankAlpha);
        EXPECT_EQ(Get<Sprite>("resultIconUI")->Alpha(), 1);
        for (int i = 0; i < 3; ++i) {
            const Ref<SceneObject> row = canvas->FindDeep(fmt::format("row{}", i), true);
            EXPECT_EQ(row->FindDeep("crown", true)->GetComponent<Sprite>()->Alpha(), c.crowns[i] ? 1 : 0);
            EXPECT_EQ(row->FindDeep("rate", true)->GetComponent<Label>()->GetColor(),
                      Color::FromRgb(c.crowns[i] ? 0xFF0099 : 0x333333));
        }
    }
}

// A skip from before the crowns: the won rates turn pink all the same, the frame stands at its end, and only
// the player's panel shows its rank.
TEST_F(UnitResultTest, ASkippedShowLeavesTheFinalPictureWithTheRankOnlyWhereAsked) {
    const Ref<UnitResultUIList> list = ShowList();
    list->Ready();
    EXPECT_EQ(In("list", "baseUI")->GetLocalPosition(), Vec3(9999, 700, 0));
    EXPECT_EQ(Get<Label>("vsIconUI")->Alpha(), 0);

    // Vocal won, dance lost, style tied, which the host takes.
    list->SetMyUnitResultUIDisp(Side(true, {60, 40, 50}, {40, 60, 50}, LiveRank::B));
    list->SetRivalUnitResultUIDisp(Side(false, {40, 60, 50}, {60, 40, 50}, LiveRank::C));
    bool isCompleted = false;
    list->Play(true, true, false, [&] { isCompleted = true; });
    StepSeconds(2.5f);
    list->Complete();

    EXPECT_EQ(In("list", "baseUI")->GetLocalPosition(), Vec3(0, -20, 0));
    EXPECT_EQ(Get<Label>("vsIconUI")->Alpha(), 1);
    EXPECT_EQ(AlphaIn("myUnitResultUI", "totalRankUI"), 1);
    EXPECT_EQ(AlphaIn("rivalUnitResultUI", "totalRankUI"), 0);
    const auto rate = [&](string_view panel, int i) {
        return In(panel, fmt::format("row{}", i))->FindDeep("rate", true);
    };
    EXPECT_EQ(rate("myUnitResultUI", 0)->GetComponent<Label>()->GetColor(), Color::FromRgb(0xFF0099));
    EXPECT_EQ(rate("myUnitResultUI", 1)->GetComponent<Label>()->GetColor(), Color::FromRgb(0x333333));
    EXPECT_EQ(rate("myUnitResultUI", 2)->GetComponent<Label>()->GetColor(), Color::FromRgb(0xFF0099));
    EXPECT_EQ(rate("rivalUnitResultUI", 1)->GetComponent<Label>()->GetColor(), Color::FromRgb(0xFF0099));
    EXPECT_EQ(rate("rivalUnitResultUI", 2)->GetComponent<Label>()->GetColor(), Color::FromRgb(0x333333));
    StepSeconds(20);
    EXPECT_FALSE(isCompleted);
    EXPECT_FALSE(In("list", "screenWinAnim")->IsActiveSelf());
}

// The show's steps, one a second: each part lands through its animation, and stays once that has ended.
TEST_F(UnitResultTest, EachPartAppearsWhenItsAnimationEnds) {
    for (const LiveRank rank : {LiveRank::S, LiveRank::A}) {
        const Ref<UnitResultUIList> list = ShowList();
        list->Ready();
        // Equal rates: the host wins all three, the other side none.
        list->SetDisp(Side(true, {50, 50, 50}, {50, 50, 50}, rank, {100, 200, 300}),
                      Side(false, {50, 50, 50}, {50, 50, 50}, rank));
        bool isCompleted = false;
        list->Play(true, true, false, [&] { isCompleted = true; });
        float time = 0;
        const auto at = [&](float seconds) {
            StepSeconds(seconds - time);
            time = seconds;
        };

        at(3.2f); // The versus mark lands: 1 s pause, 1 s drop, 1 s pause.
        EXPECT_TRUE(IsPlaying("list", "vsIconAnim"));
        EXPECT_EQ(Get<Label>("vsIconUI")->Alpha(), 0);
        at(3.8f);
        EXPECT_EQ(Get<Label>("vsIconUI")->Alpha(), 1);

        at(10.2f); // The crowns, after the three rows.
        EXPECT_EQ(AlphaIn("myUnitResultUI", "crown"), 0);
        EXPECT_TRUE(IsPlaying("myUnitResultUI", "crownMarkAnim"));
        EXPECT_FALSE(IsPlaying("rivalUnitResultUI", "crownMarkAnim"));
        at(10.8f);
        EXPECT_EQ(AlphaIn("myUnitResultUI", "crown"), 1);
        EXPECT_EQ(AlphaIn("rivalUnitResultUI", "crown"), 0);

        at(11.2f); // The announcement of the winner.
        EXPECT_TRUE(IsPlaying("list", "screenWinAnim"));
        EXPECT_FALSE(IsPlaying("list", "screenLoseAnim"));

        at(12.2f); // The result marks: a win here, a loss there.
        EXPECT_TRUE(IsPlaying("myUnitResultUI", "winAnim"));
        EXPECT_TRUE(IsPlaying("rivalUnitResultUI", "loseAnim"));
        EXPECT_EQ(AlphaIn("myUnitResultUI", "resultIconUI"), 0);
        at(12.8f);
        EXPECT_EQ(AlphaIn("myUnitResultUI", "resultIconUI"), 1);
        EXPECT_EQ(AlphaIn("rivalUnitResultUI", "resultIconUI"), 1);

        at(13.8f); // The totals count up a second after the titles.
        EXPECT_EQ(AlphaIn("myUnitResultUI", "scoreTitleUI"), 1);
        EXPECT_EQ(TextIn("myUnitResultUI", "totalScoreUI"), "");
        at(15.2f);
        EXPECT_EQ(TextIn("myUnitResultUI", "totalScoreUI"), "600");

        at(16.2f); // The rank, for the player only: an S has an animation of its own.
        EXPECT_EQ(IsPlaying("myUnitResultUI", "scoreRankSAnim"), rank == LiveRank::S);
        EXPECT_EQ(IsPlaying("myUnitResultUI", "scoreRankDefaultAnim"), rank != LiveRank::S);
        EXPECT_FALSE(IsPlaying("rivalUnitResultUI", "scoreRankDefaultAnim"));
        EXPECT_EQ(In("myUnitResultUI", "scoreRankIconAddUI")->GetComponent<Sprite>()->SpriteName(),
                  rank == LiveRank::S ? "icon_rank_result_s_add" : "icon_rank_result_a_add");
        EXPECT_EQ(AlphaIn("myUnitResultUI", "totalRankUI"), 0);
        EXPECT_FALSE(isCompleted);
        at(17.2f);
        EXPECT_EQ(AlphaIn("myUnitResultUI", "totalRankUI"), 1);
        EXPECT_EQ(AlphaIn("rivalUnitResultUI", "totalRankUI"), 0);
        EXPECT_TRUE(isCompleted);
    }
}

// Without either rank, the rank's two pauses fall away.
TEST_F(UnitResultTest, WithoutARankTheShowEndsWithTheTotals) {
    const Ref<UnitResultUIList> list = ShowList();
    list->Ready();
    list->SetDisp(Side(true, {}, {}, LiveRank::S), Side(false, {}, {}, LiveRank::S));
    bool isCompleted = false;
    list->Play(false, false, false, [&] { isCompleted = true; });
    StepSeconds(14.8f);
    EXPECT_FALSE(isCompleted);
    StepSeconds(0.4f);
    EXPECT_TRUE(isCompleted);
    EXPECT_FALSE(IsPlaying("myUnitResultUI", "scoreRankSAnim"));
    EXPECT_EQ(AlphaIn("myUnitResultUI", "totalRankUI"), 0);
}

// The show calls back once, at its end; a skip at any point leaves the same final picture, and no call.
TEST_F(UnitResultTest, TheListCallsBackOnceAtTheEndOfItsShowAndNeverAfterASkip) {
    const Ref<UnitResultUIList> list = ShowList();
    const Ref<SceneObject> frame = In("list", "baseUI");
    const auto isAnnounced = [&] {
        return IsPlaying("list", "screenWinAnim") || IsPlaying("list", "screenLoseAnim");
    };

    enum class Skip { None, WhileTheFrameDrops, DuringTheAnnouncement };
    const struct {
        Skip skip;
        bool isWin, isRankMy, isRankRival;
    } cases[] = {
        {Skip::None, true, false, false},
        {Skip::None, false, true, false},
        {Skip::None, true, false, true},
        {Skip::WhileTheFrameDrops, true, false, false},
        {Skip::DuringTheAnnouncement, false, true, false},
    };
    for (const auto& c : cases) {
        const string what =
            fmt::format("skip {}, win {}, ranks {} {}", int(c.skip), c.isWin, c.isRankMy, c.isRankRival);
        list->Ready();
        EXPECT_EQ(frame->GetLocalPosition(), Vec3(9999, 700, 0)) << what;
        EXPECT_EQ(Get<Label>("vsIconUI")->Alpha(), 0) << what;
        list->SetMyUnitResultUIDisp(Side(true, {60, 60, 60}, {50, 50, 50}, LiveRank::A, {1, 2, 3}));
        list->SetRivalUnitResultUIDisp(Side(false, {50, 50, 50}, {60, 60, 60}, LiveRank::B, {4, 5, 6}));
        int completions = 0;
        list->Play(c.isWin, c.isRankMy, c.isRankRival, [&] { ++completions; });
        switch (c.skip) {
        case Skip::None:
            EXPECT_TRUE(StepUntil(isAnnounced, 15)) << what;
            EXPECT_EQ(completions, 0) << what;
            EXPECT_TRUE(StepUntil([&] { return completions > 0; })) << what;
            EXPECT_EQ(TextIn("myUnitResultUI", "totalScoreUI"), "6") << what << ": the total has counted up";
            break;
        case Skip::WhileTheFrameDrops:
            StepSeconds(1.2f); // a fifth of the drop, which overshoots soon after
            EXPECT_GT(frame->GetLocalPosition().y, 100) << what << ": still on its way";
            list->Complete();
            break;
        case Skip::DuringTheAnnouncement:
            EXPECT_TRUE(StepUntil(isAnnounced, 15)) << what;
            list->Complete();
            EXPECT_FALSE(isAnnounced()) << what;
            break;
        }
        StepSeconds(20);
        EXPECT_EQ(completions, c.skip == Skip::None ? 1 : 0) << what;
        EXPECT_EQ(frame->GetLocalPosition(), Vec3(0, -20, 0)) << what;
        EXPECT_EQ(Get<Label>("vsIconUI")->Alpha(), 1) << what;
        EXPECT_EQ(TextIn("myUnitResultUI", "totalScoreUI"), "6") << what;
        EXPECT_EQ(TextIn("rivalUnitResultUI", "totalScoreUI"), "15") << what;
        EXPECT_EQ(AlphaIn("myUnitResultUI", "totalRankUI"), c.isRankMy ? 1 : 0) << what;
        EXPECT_EQ(AlphaIn("rivalUnitResultUI", "totalRankUI"), c.isRankRival ? 1 : 0) << what;
    }
}

} // namespace
} // namespace kelm
