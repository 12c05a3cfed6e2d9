#include "core/settings/mng_server_info.h"
#include "live_kit/result/result_timer_ui.h"
#include "live_kit/result/score_ranking_ui.h"
#include "live_kit/result/unit_result_ui.h"
#include "master/master_manager.h"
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

/// A side's panel with its three rows.
string UnitPanel(string_view name = "panel") {
    string rows;
    for (int i = 0; i < 3; ++i)
        rows += fmt::format(R"(<Sprite name="row{}"><Label name="rate"/><Sprite name="crown"/></Sprite>)", i);
    return fmt::format(R"(<Object name="{}" with="UnitResultUI" rows="row*" rates="row*/rate" )"
                       R"(crowns="row*/crown">)",
                       name) +
           R"(<Sprite name="resultIconUI"/><Label name="nameLabelUI"/><Label name="scoreTitleUI"/>)"
           R"(<Label name="totalScoreUI"/><Sprite name="totalRankUI"/>)" +
           rows + "</Object>";
}

TEST_F(ResultWidgetsTest, AShowSkippedBeforeTheCrownsLeavesTheWonRatesPink) {
    const Ref<SceneObject> canvas = Show(UnitPanel());
    const Ref<UnitResultUI> panel = Get<UnitResultUI>("panel");
    // Vocal won, dance lost, style tied: the host takes a tie.
    panel->SetDisp({.isHost = true, .name = "Mine", .voltage{60, 40, 50}, .rivalVoltage{40, 60, 50}});
    const auto rate = [&](int i) {
        return canvas->FindDeep(fmt::format("row{}", i), true)->FindDeep("rate", true)->GetComponent<Label>();
    };

    // A skip completes the whole show, from before the crowns.
    Tweens::Sequence().AppendInterval(1).Append(panel->GetCrownTween()).Complete();

    EXPECT_EQ(rate(0)->GetColor(), Color::FromRgb(0xFF0099));
    EXPECT_EQ(rate(1)->GetColor(), Color::FromRgb(0x333333));
    EXPECT_EQ(rate(2)->GetColor(), Color::FromRgb(0xFF0099));
}

TEST_F(ResultWidgetsTest, ACompletedPanelShowsItsFinalPicture) {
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
        panel->SetDisp({.isHost = c.isHost,
                        .score = c.score,
                        .voltage{50, 50, 50},
                        .rivalVoltage{50, 50, 50},
                        .rank = LiveRank::A});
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

TEST_F(ResultWidgetsTest, TheListCallsBackOnceAtTheEndOfItsShowAndNeverAfterASkip) {
    AddAsset("announce.controller",
             R"(<State name="show"><Track x="0: 0, 3: 0"/><Event value="END"/></State>)");
    const Ref<SceneObject> canvas = Show(
        R"(<Object name="list" with="UnitResultUIList" delay="0.2" moveFrom="700" moveTo="20" moveDuration="0.5" moveEase="Linear">)"
        R"(<Object name="baseUI">)" +
        UnitPanel("myUnitResultUI") + UnitPanel("rivalUnitResultUI") +
        R"(<Sprite name="vsIconUI"/></Object>)"
        R"(<Animator name="screenWinAnim" controller="announce.controller" with="AnimeEventHandler"/>)"
        R"(<Animator name="screenLoseAnim" controller="announce.controller" with="AnimeEventHandler"/>)"
        "</Object>");
    const Ref<UnitResultUIList> list = Get<UnitResultUIList>("list");
    const Ref<SceneObject> frame = canvas->FindDeep("baseUI", true);
    const auto rankAlpha = [&](string_view side) {
        return canvas->FindDeep(side, true)->FindDeep("totalRankUI", true)->GetComponent<Sprite>()->Alpha();
    };
    const auto isAnnounced = [&] {
        return Get<AnimeEventHandler>("screenWinAnim")->IsPlaying() ||
               Get<AnimeEventHandler>("screenLoseAnim")->IsPlaying();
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
        EXPECT_THAT(frame->LocalPosition(), IsNear(Vec3(9999, 700, 0))) << what;
        EXPECT_EQ(Get<Sprite>("vsIconUI")->Alpha(), 0) << what;
        list->SetMyUnitResultUIDisp({.isHost = true,
                                     .score{1, 2, 3},
                                     .voltage{60, 60, 60},
                                     .rivalVoltage{50, 50, 50},
                                     .rank = LiveRank::A});
        list->SetRivalUnitResultUIDisp(
            {.score{4, 5, 6}, .voltage{50, 50, 50}, .rivalVoltage{60, 60, 60}, .rank = LiveRank::B});
        int completions = 0;
        list->Play(c.isWin, c.isRankMy, c.isRankRival, [&] { ++completions; });
        switch (c.skip) {
        case Skip::None:
            EXPECT_TRUE(StepUntil(isAnnounced)) << what;
            EXPECT_EQ(completions, 0) << what;
            EXPECT_TRUE(StepUntil([&] { return completions > 0; })) << what;
            EXPECT_EQ(Get<Label>("totalScoreUI")->Text(), "6") << what << ": the total has counted up";
            break;
        case Skip::WhileTheFrameDrops:
            StepSeconds(0.4f);
            EXPECT_GT(frame->LocalPosition().y, 100) << what << ": still on its way";
            list->Complete();
            break;
        case Skip::DuringTheAnnouncement:
            EXPECT_TRUE(StepUntil(isAnnounced)) << what;
            list->Complete();
            EXPECT_FALSE(isAnnounced()) << what;
            break;
        }
        StepSeconds(10);
        EXPECT_EQ(completions, c.skip == Skip::None ? 1 : 0) << what;
        EXPECT_THAT(frame->LocalPosition(), IsNear(Vec3(0, 20, 0))) << what;
        EXPECT_EQ(Get<Sprite>("vsIconUI")->Alpha(), 1) << what;
        EXPECT_EQ(Get<Label>("totalScoreUI")->Text(), "6") << what;
        EXPECT_EQ(rankAlpha("myUnitResultUI"), c.isRankMy ? 1 : 0) << what;
        EXPECT_EQ(rankAlpha("rivalUnitResultUI"), c.isRankRival ? 1 : 0) << what;
    }
}

} // namespace
} // namespace kelm
