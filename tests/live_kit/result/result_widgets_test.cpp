/*
 * Tests the widgets of a live's result screen: the team ranking, the countdown, one side's panel,
 * and the timed show of both panels with its sounds. A test writes a widget tree as XML text,
 * passes it to `Show`, fetches widgets by name, feeds them data and reads back texts, alphas,
 * positions or cues. Time passes in frames that the tests step, 60 to the second, so expected
 * moments can be written as plain seconds. The fixtures build on one another: master data first,
 * then in-memory animation clips with lookups by panel, then a log of cues. The show's tests call
 * `Ready`, then set both sides' data, then `Play`, and `Complete` for a skip. The server clock,
 * time scale and test flags outlive a widget, so a test that changes one resets it before it ends.
 */
#include "core/kelm_tester.h"
#include "core/settings/mng_server_info.h"
#include "live_kit/result/result_timer_ui.h"
#include "live_kit/result/score_ranking_ui.h"
#include "live_kit/result/unit_result_ui.h"
#include "live_rules/live_score_data.h"
#include "master/master_manager.h"
#include "master/sound/sound.h"
#include "platform/assets/assets.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "support/sound_effects.h"
#include "support/widget_test.h"
#include "ui/effects/animation_players.h"
#include "userdata/rooms/coop_room_data.h"

namespace kelm::live_result {
namespace {

// One member as the test tables write it. The tables fill the fields by position, so their order
// matters: `{0, "Aoba", {0, 20, 0}, true, 2}` is a computer's seat with number 2, and a human seat
// simply stops after the score.
struct Seat {
    u64 userId;
    string name;
    Scores score;
    bool isCom = false;
    int comNumber = 0;
};

/// The seats in the order given, on the positions from the centre on, as a live's record hands them over.
struct Team {
    // Both dictionaries hold the same positions, one entry per seat; `TeamOf` fills them side by
    // side.
    PositionDictionary<Ptr<ILiveScoreData>> scores;
    PositionDictionary<LiveUserData> users;
};

// Takes at most five seats, because the seat's index picks its position from a fixed array of
// five. An empty list gives a team with no entries.
Team TeamOf(const List<Seat>& seats) {
    const POSITION_TYPE positions[] = {POSITION_TYPE::CENTER, POSITION_TYPE::LEFT_FRONT,
                                       POSITION_TYPE::RIGHT_FRONT, POSITION_TYPE::LEFT_SIDE,
                                       POSITION_TYPE::RIGHT_SIDE};
    Team team;
    for (int i = 0; i < seats.Count(); ++i) {
        const Seat& seat = seats[i];
        RoomUserDataP user;
        user.player_summary_data->user_id = seat.userId;
        user.player_summary_data->name = seat.name;
        team.scores.Add(positions[i], New<LiveScoreData>(ParamData{}, seat.score));
        team.users.Add(positions[i], LiveUserData(New<CoopRoomUserData>(user), seat.isCom, seat.comNumber));
    }
    return team;
}

class ResultWidgetsTest : public WidgetTest {
protected:
    // The test framework builds a new fixture for each test, so the master data is loaded before
    // each test body and cleared after it.
    ResultWidgetsTest() { MasterManager::LoadFolder(CheckoutPath("assets/master")); }
    ~ResultWidgetsTest() override { MasterManager::Clear(); }

    /// Five lines below the list, in child order.
    Ref<ScoreRankingUIList> ShowRanking() {
        string rows;
        for (int i = 0; i < 5; ++i) {
            rows += fmt::format(R"(<Object name="row{0}" with="ScoreRankingUI" nameLabelUI="name{0}")"
                                R"( scoreLabelUI="score{0}" leaveIconUI="leave{0}">)"
                                R"(<Label name="name{0}"/><Label name="score{0}"/>)"
                                R"(<Sprite name="leave{0}" sprite="icon_leave" size="10 10"/></Object>)",
                                i);
        }
        // The pattern `row*` binds the five lines to the list, so a new child whose name starts
        // with `row` would match it as well.
        Show(R"(<Object name="ranking" with="ScoreRankingUIList" rankingUIs="row*">)" + rows + "</Object>");
        return Get<ScoreRankingUIList>("ranking");
    }

    // `left` holds the ids of the members who have left. The team lives only until this returns,
    // while tests query the ranking afterwards, so the list has to keep for itself what it needs
    // from the dictionaries.
    void SetDisp(const Ref<ScoreRankingUIList>& ranking, const List<Seat>& seats, const List<u64>& left) {
        const Team team = TeamOf(seats);
        ranking->SetDisp(team.scores, team.users, left);
    }

    /// Name, score and leave mark of each line that shows a member.
    List<string> Rows(int count) const {
        // Reads the first `count` lines by name, whether or not the last `SetDisp` filled them;
        // that is how stale lines become visible to a test. `count` may be 5 at most, the number
        // of lines that `ShowRanking` makes.
        List<string> shown;
        for (int i = 0; i < count; ++i) {
            const bool hasLeft = Get<Sprite>(fmt::format("leave{}", i))->IsActiveSelf();
            shown.push_back(fmt::format("{} {}{}", Get<Label>(fmt::format("name{}", i))->Text(),
                                        Get<Label>(fmt::format("score{}", i))->Text(),
                                        hasLeft ? " left" : ""));
        }
        return shown;
    }
};

TEST_F(ResultWidgetsTest, TheRankingOrdersNamesAndMarksTheTeam) {
    // The cases run one after another on the same list, so they also check that a new team
    // replaces what the last one left: the second case marks the top line as left, and the third
    // expects "Rin 20" there without the mark. In the first case Mio (50 + 50) and Kana (100) tie,
    // and Mio stays ahead because she is seated first. In the last, 99,999,999 twice would make
    // 199,999,998 and is held at 99,999,999.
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
        SetDisp(ranking, c.team, c.left);
        // Only as many lines as the case names are compared, since lines past the team still carry
        // the text of earlier cases.
        EXPECT_EQ(Rows(c.rows.Count()), c.rows) << c.what;
    }
}

TEST_F(ResultWidgetsTest, TheRankingKeepsTheLinesPastTheTeamAndSnapsTheLeaveIcon) {
    const Ref<ScoreRankingUIList> ranking = ShowRanking();
    // Before the first `SetDisp` there is no ranking to search, and the lookup has to answer with
    // the invalid index.
    EXPECT_EQ(ranking->GetRankingIndexByUserId(7), ScoreRankingUIList::INVALID_RANKING_INDEX);
    // The totals are 10, 20 and 5, so the order is Rin, Mio, Kana. Kana, with id 3, has left and
    // stands on the last line, which is why `leave2` is the icon to look at.
    SetDisp(ranking, {{1, "Mio", {10, 0, 0}}, {2, "Rin", {0, 20, 0}}, {3, "Kana", {0, 0, 5}}}, {3});
    const Ref<Sprite> icon = Get<Sprite>("leave2");
    EXPECT_TRUE(icon->IsActiveSelf());
    EXPECT_TRUE(icon->IsSnapped()) << "the icon takes its sprite's size";

    // A team of one rewrites the top line only. The two lines below keep their names, scores and
    // even Kana's leave mark.
    SetDisp(ranking, {{4, "Aoba", {0, 0, 90}}}, {});
    EXPECT_EQ(Rows(3), (List<string>{"Aoba 90", "Mio 10", "Kana 5 left"}));
    EXPECT_EQ(ranking->GetRankingIndexByUserId(1), ScoreRankingUIList::INVALID_RANKING_INDEX)
        << "only the ranking last shown is searched";
    // Mio's name still stands on the second line, but id 1 is not in the ranking now shown, so the
    // call must not mark that leftover line.
    ranking->SetLeaveIcon(1);
    EXPECT_EQ(Rows(2), (List<string>{"Aoba 90", "Mio 10"}));
}

TEST_F(ResultWidgetsTest, TheRankingFindsMembersButNotTheComputer) {
    const Ref<ScoreRankingUIList> ranking = ShowRanking();
    // The computer's seat shares id 7 with Mio on purpose and ranks above her with 90 to 50. A
    // search that compared ids alone would stop at index 0; the right answer is Mio's index 1.
    SetDisp(ranking, {{7, "Aoba", {0, 0, 90}, true, 1}, {7, "Mio", {0, 0, 50}}, {8, "Rin", {0, 0, 10}}}, {});
    EXPECT_EQ(ranking->GetRankingIndexByUserId(7), 1);
    EXPECT_EQ(ranking->GetRankingIndexByUserId(8), 2);
    EXPECT_EQ(ranking->GetRankingIndexByUserId(9), ScoreRankingUIList::INVALID_RANKING_INDEX);

    // An id that is not in the ranking changes nothing, while 8 marks Rin's line. Aoba's mark in
    // the expected rows comes from being a computer's seat, not from these calls.
    ranking->SetLeaveIcon(9);
    ranking->SetLeaveIcon(8);
    EXPECT_EQ(Rows(3), (List<string>{"Aoba (CPU 1) 90 left", "Mio 50", "Rin 10 left"}));
}

TEST_F(ResultWidgetsTest, TheTimerCountsDownByTheServersClock) {
    // The server's time is set by hand and does not move with the frames: more than a second is
    // played below and the text still reads the full 25:01:01. Frames decide when the label is
    // rewritten, the server's clock decides what it says.
    constexpr i64 START = 1'800'000'000;
    MngServerInfo::SetUnixTime(START);
    Show(R"(<Object name="timer" with="ResultTimerUI" timeSpan="1"><Label name="timeLabelUI"/></Object>)");
    const Ref<ResultTimerUI> timer = Get<ResultTimerUI>("timer");
    const Ref<Label> label = Get<Label>("timeLabelUI");
    int timeUps = 0;
    timer->mOnTimeUp = [&] { ++timeUps; };
    // Calls `UpdateTime` once after each frame. The frame count is rounded, so 0.5 s is 30 frames
    // and 0.55 s is 33; together they make 1.05 s, just past the one-second `timeSpan`.
    const auto playSeconds = [&](float seconds) {
        for (int frame = 0; frame < std::lround(seconds * 60); ++frame) {
            StepFrames();
            timer->UpdateTime();
        }
    };

    // These two seconds must not count towards the first period either: the label is still empty
    // half a second after the deadline is set.
    playSeconds(2);
    EXPECT_EQ(label->Text(), "") << "nothing without a deadline";
    EXPECT_EQ(timeUps, 0);

    // 25 hours and 61 seconds carry over into 25:01:01. The hours are not wrapped at 24 and no
    // days are split off.
    timer->SetTimeLimit(MngServerInfo::Now().AddSeconds(25 * 3600 + 61));
    EXPECT_FALSE(timer->IsTimeUp());
    playSeconds(0.5f);
    EXPECT_EQ(label->Text(), "") << "written only after a whole period";
    playSeconds(0.55f);
    EXPECT_EQ(label->Text(), "25:01:01");

    // Moves the server's clock to one second before the deadline. The label keeps its old text
    // until the running period is over and then jumps straight to 00:00:01, since the rest is
    // computed anew from the clock and not counted down.
    MngServerInfo::SetUnixTime(START + 25 * 3600 + 60);
    playSeconds(0.5f);
    EXPECT_EQ(label->Text(), "25:01:01");
    playSeconds(0.55f);
    EXPECT_EQ(label->Text(), "00:00:01");
    EXPECT_EQ(timeUps, 0);

    // With nothing left, the update no longer waits for the period: the first call writes zero
    // although no frame has passed since the last write check. The callback comes with each
    // further update too, so a handler that should act once has to see to that itself.
    MngServerInfo::SetUnixTime(START + 25 * 3600 + 61);
    timer->UpdateTime();
    EXPECT_EQ(label->Text(), "00:00:00") << "at once";
    timer->UpdateTime();
    EXPECT_EQ(timeUps, 2) << "at every call";

    // A timer that is up and has no callback must still be updatable. Nothing is expected of this
    // call but that it returns.
    timer->mOnTimeUp = nullptr;
    timer->UpdateTime();
    MngServerInfo::Init();
}

TEST_F(ResultWidgetsTest, ATimerWhoseDeadlineHasPassedShowsZeroAtItsFirstUpdate) {
    MngServerInfo::SetUnixTime(1'800'000'000);
    Show(R"(<Object name="timer" with="ResultTimerUI" timeSpan="1"><Label name="timeLabelUI"/></Object>)");
    const Ref<ResultTimerUI> timer = Get<ResultTimerUI>("timer");
    // A deadline five seconds in the past shows as 00:00:00, not as a negative time. No frame is
    // stepped here, so a single `UpdateTime` has to do the whole work.
    timer->SetTimeLimit(MngServerInfo::Now().AddSeconds(-5));
    int timeUps = 0;
    timer->mOnTimeUp = [&] { ++timeUps; };
    timer->UpdateTime();
    EXPECT_EQ(Get<Label>("timeLabelUI")->Text(), "00:00:00");
    EXPECT_EQ(timeUps, 1);
    MngServerInfo::Init();
}

/// An animation of a result, which ends after so long.
string Anim(string_view name, string_view controller = "landing.xml") {
    // The controller must name one of the clips that `UnitResultTest` mounts; that clip's END
    // event sets how long the animation lasts.
    return fmt::format(
        R"(<Animator name="{}" controller="{}" unscaled="true" with="AnimeEventHandler" root="."/>)", name,
        controller);
}

/// A side's panel with its three rows.
string UnitPanel(string_view name = "panel") {
    // The children have the same names in all three rows, and two panels may share one tree.
    // Bindings therefore go through the row, as in `row1/crown`, and the tests look up the panel
    // or row first.
    string rows;
    for (int i = 0; i < 3; ++i) {
        rows += fmt::format(
            R"(<Sprite name="row{}"><Label name="rate" with="UILabelColor"/><Sprite name="crown"/>{}</Sprite>)",
            i, Anim("crownMarkAnim"));
    }
    string bindings;
    // Fixes which row belongs to which param: 0 vocal, 1 dance, 2 style. The row indices and the
    // `crowns` arrays in the tests follow this order.
    for (const auto& [i, param] : {std::pair{0, "vocal"}, {1, "dance"}, {2, "style"}}) {
        bindings +=
            fmt::format(R"( {1}ScoreBaseUI="row{0}" {1}ScoreUI="row{0}/rate" {1}CrownMarkUI="row{0}/crown")"
                        R"( {1}CrownMarkAnim="row{0}/crownMarkAnim")",
                        i, param);
    }
    // The rows slide from x = -60 to x = 12 in one second. These numbers return in the
    // expectations, so a change here has to be carried over to them.
    return fmt::format(
               R"(<Object name="{}" with="UnitResultUI"{} moveFrom="-60" moveTo="12" moveDuration="1">)",
               name, bindings) +
           R"(<Sprite name="resultIconUI"/><Label name="nameLabelUI"/><Label name="scoreTitleUI"/>)"
           R"(<Label name="totalScoreUI"/><Sprite name="totalRankUI"/>)"
           R"(<Sprite name="scoreRankIconUI"/><Sprite name="scoreRankIconAddUI"/>)" +
           Anim("winAnim") + Anim("loseAnim") + Anim("scoreTitleAnim") +
           Anim("scoreRankSAnim", "rank_s.xml") + Anim("scoreRankDefaultAnim") + rows + "</Object>";
}

/// Both panels, with a pause of its own length before each step, so that each step's time tells its pause.
/// The show then runs: the frame drops from 0.5 to 1.5, the versus mark at 1.8, the rows at 2.5, 3.9 and 5.3
/// (a second each), the crowns at 6.9, the announcement at 7.8, the result marks at 8.9, the titles at 9.1,
/// the totals from 9.9 to 10.9, the rank at 11.25 and the end at 11.7; each animation lasts 0.5 s, an S 0.8.
string UnitList() {
    // Where a step starts an animation, the next pause counts from that animation's start, not its
    // end: the versus mark starts at 1.8 and the rows follow at 1.8 + 0.7 = 2.5, although the mark
    // lasts until 2.3. Slides and the count of the totals are waited for: the second row starts at
    // 2.5 + 1 + 0.4 = 3.9. After the rank's start at 11.25 only 0.45 s pass, so the show ends at
    // 11.7 while the rank is still landing. The times in the tables below are derived from these
    // values and must change with them.
    return R"(<Widget name="list" with="UnitResultUIList" moveFrom="700" moveTo="-20" delay="0.5")"
           R"( moveDuration="1" moveInterval="0.3" vsIconAnimInterval="0.7" scoreInterval="0.4")"
           R"( scoreLabelAnimInterval="0.6" crownMarkAnimInterval="0.9" screenResultAnimInterval="1.1")"
           R"( resultIconAnimInterval="0.2" scoreTitleAnimInterval="0.8" totalScoreDuration="1")"
           R"( totalScoreAnimInterval="0.35" scoreRankAnimInterval="0.45">)"
           R"(<windowAnimSound seType="COOP_LIVE_RESULT_MOVE_WINDOW"/><vsIconAnimSound seType="LIVE_VS_LOGO"/>)"
           R"(<scoreItemAnimSound seType="COOP_LIVE_RESULT_MOVE_RANK"/>)"
           R"(<crownMarkAnimSound seType="COMMON_GET" delay="0.2"/><screenWinAnimSound seType="LIVE_WIN"/>)"
           R"(<screenLoseAnimSound seType="LIVE_LOSE"/><resultIconAnimSound seType="SCORE_RANK"/>)"
           R"(<scoreTitleAnimSound seType="MESSAGE_FEED"/>)"
           R"(<scoreRankSAnimSound owner="." jingleType="MIX_GREAT_SUCCESS" delay="0.25"/>)"
           R"(<scoreRankDefaultAnimSound seType="COOP_LIVE_RESULT_APPEAL_RANK_MARK_2_5" delay="0.2"/>)"
           R"(<Object name="baseUI">)" +
           UnitPanel("myUnitResultUI") + UnitPanel("rivalUnitResultUI") + R"(<Label name="vsIconUI"/>)" +
           Anim("vsIconAnim") + "</Object>" + Anim("screenWinAnim") + Anim("screenLoseAnim") + "</Widget>";
}

/// A side with its rates against the other's; the other side has 9 in each param.
UnitResultUIData Side(bool isHost, const VoltageRates& mine, const VoltageRates& rival, LiveRank rank,
                      const Scores& score = {}) {
    // Nothing ties the two sides of one live together, so the caller has to mirror the rates: {60,
    // 40, 50} against {40, 60, 50} for one side and the reverse for the other. The scores do not
    // decide the crowns: a host with {1, 2, 3} against these nines still gets all three on equal
    // rates.
    return {isHost, "", ScoreDataOf(score), ScoreDataOf({9, 9, 9}), mine, rival, rank};
}

class UnitResultTest : public ResultWidgetsTest {
protected:
    UnitResultTest() {
        // The END events make the landing clip last 0.5 s and the S rank's clip 0.8 s, which the
        // timeline of `UnitList` counts on. Keeping the clips in memory keeps these lengths next
        // to the tests that depend on them.
        m_clips = MakeMemorySource({
            {"landing.xml", R"(<State name="land"><Event time="0.5" value="END"/></State>)"},
            {"rank_s.xml", R"(<State name="rank_s"><Event time="0.8" value="END"/></State>)"},
        });
        Assets::Mount(m_clips);
    }
    // Runs before the base destructor, so the clips are unmounted first and the master data is
    // cleared after them.
    ~UnitResultTest() override { Assets::Unmount(m_clips); }

    // Has to be called before the lookups below, which all start from `m_root`. Calling it again
    // points them at the new tree.
    Ref<UnitResultUIList> ShowList() {
        m_root = Show(UnitList());
        return Get<UnitResultUIList>("list");
    }
    /// The object of that name in a panel, or in the list.
    Ref<SceneObject> In(string_view panel, string_view name) const {
        // Two steps are needed because both panels contain the same names. A name that also
        // repeats inside a panel, such as `crown` or `rate`, has to be looked up from its row when
        // a certain row is meant.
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

    // The tree of the last `ShowList`; unset until then.
    Ref<SceneObject> m_root;

    // Kept so that the destructor can unmount the very source that the constructor mounted.
    Ptr<AssetSource> m_clips;
};

TEST_F(UnitResultTest, ACompletedPanelShowsItsFinalPicture) {
    // The first total, 123,456,789, is held at 99,999,999. The second adds up to 4,000,000,000,
    // which a signed 32-bit sum could not hold and would turn negative, so the limit must not be
    // applied to a wrapped value. The rates are equal in every case, so the host gets all crowns
    // and the other side none, whatever the scores.
    const struct {
        bool isHost;
        Scores score;
        bool isRank;
        const char* total;
        bool crowns[3];
        float rankAlpha;
    } cases[] = {
        {true, {50'000'000, 50'000'000, 23'456'789}, true, "99999999", {true, true, true}, 1},
        {true, {2'000'000'000, 2'000'000'000, 0}, true, "99999999", {true, true, true}, 1},
        {false, {0, 0, 0}, true, "0", {false, false, false}, 1},
        {true, {1, 2, 3}, false, "6", {true, true, true}, 0},
    };
    for (const auto& c : cases) {
        const Ref<SceneObject> canvas = Show(UnitPanel());
        const Ref<UnitResultUI> panel = Get<UnitResultUI>("panel");
        panel->SetDisp(Side(c.isHost, {50, 50, 50}, {50, 50, 50}, LiveRank::A, c.score));
        panel->SetIsPlayScoreRankEffect(c.isRank);
        // No frame is stepped before or after: `Complete` alone has to bring a panel that never
        // played to its end, which is why the positions and alphas are compared exactly.
        panel->Complete();
        EXPECT_EQ(Get<Label>("totalScoreUI")->Text(), c.total);
        EXPECT_EQ(Get<Sprite>("totalRankUI")->Alpha(), c.rankAlpha);
        EXPECT_EQ(Get<Sprite>("resultIconUI")->Alpha(), 1);
        for (int i = 0; i < 3; ++i) {
            const Ref<SceneObject> row = canvas->FindDeep(fmt::format("row{}", i), true);
            EXPECT_EQ(row->GetLocalPosition().x, 12);
            EXPECT_EQ(row->FindDeep("crown", true)->GetComponent<Sprite>()->Alpha(), c.crowns[i] ? 1 : 0);
            // The colour of the rate goes with the crown: pink for a won param, dark grey for any
            // other.
            EXPECT_EQ(row->FindDeep("rate", true)->GetComponent<Label>()->GetColor(),
                      Color::FromRgb(c.crowns[i] ? 0xFF0099 : 0x333333));
        }
    }
}

// A side wins the live with two params or three; one won param gives it a crown, but not the win.
TEST_F(UnitResultTest, ASideWinsWithMoreThanOneParam) {
    // A tied param goes to the host, so equal rates give the host three wins and the guest none.
    // In the third case the guest wins dance, but the tied style goes to the host, which leaves
    // one win and a loss. In the fourth the host wins vocal and takes the tied style, two in all.
    // In the last the style is lost by 49 to 51, so being host does not help.
    const struct {
        bool isHost;
        VoltageRates mine, rival;
        const char* icon;
        bool crowns[3];
    } cases[] = {
        {true, {50, 50, 50}, {50, 50, 50}, "icon_vs_win", {true, true, true}},
        {false, {50, 50, 50}, {50, 50, 50}, "icon_vs_lose", {false, false, false}},
        {false, {40, 60, 50}, {60, 40, 50}, "icon_vs_lose", {false, true, false}},
        {true, {60, 40, 50}, {40, 60, 50}, "icon_vs_win", {true, false, true}},
        {true, {40, 60, 49}, {60, 40, 51}, "icon_vs_lose", {false, true, false}},
    };
    for (const auto& c : cases) {
        const Ref<SceneObject> canvas = Show(UnitPanel());
        const Ref<UnitResultUI> panel = Get<UnitResultUI>("panel");
        panel->SetDisp(Side(c.isHost, c.mine, c.rival, LiveRank::A));
        panel->Complete();
        EXPECT_EQ(Get<Sprite>("resultIconUI")->SpriteName(), c.icon) << c.mine.Vocal << c.isHost;
        EXPECT_EQ(Get<Sprite>("totalRankUI")->Alpha(), 0) << "no show has asked for the rank";
        for (int i = 0; i < 3; ++i) {
            const Ref<SceneObject> crown =
                canvas->FindDeep(fmt::format("row{}", i), true)->FindDeep("crown", true);
            EXPECT_EQ(crown->GetComponent<Sprite>()->Alpha(), c.crowns[i] ? 1 : 0) << c.icon << " row " << i;
        }
    }
}

// A skip during the first row's slide: every row goes to its place, the won rates turn pink all the same,
// the frame stands at its end, and only the player's panel shows its rank.
TEST_F(UnitResultTest, ASkippedShowLeavesTheFinalPictureWithTheRankOnlyWhereAsked) {
    const Ref<UnitResultUIList> list = ShowList();
    // `Ready` parks the frame far to the side at x = 9999 and at the drop's starting height of
    // 700, and hides the versus mark. Both must hold before any data is set.
    list->Ready();
    EXPECT_EQ(In("list", "baseUI")->GetLocalPosition(), Vec3(9999, 700, 0));
    EXPECT_EQ(Get<Label>("vsIconUI")->Alpha(), 0);

    // Vocal won, dance lost, style tied, which the host takes.
    list->SetMyUnitResultUIDisp(Side(true, {60, 40, 50}, {40, 60, 50}, LiveRank::B));
    list->SetRivalUnitResultUIDisp(Side(false, {40, 60, 50}, {60, 40, 50}, LiveRank::C));
    bool isCompleted = false;
    list->Play(true, true, false, [&] { isCompleted = true; });
    const auto rowX = [&](string_view panel, int i) {
        return In(panel, fmt::format("row{}", i))->GetLocalPosition().x;
    };
    // At 3 s the first row is half a second into the slide that began at 2.5, so it stands at -60
    // + 72 / 2 = -24. It moves 1.2 per frame, and the tolerance of 1.5 allows for about one frame.
    // The second row is not due until 3.9 and has not moved at all.
    StepSeconds(3);
    EXPECT_NEAR(rowX("myUnitResultUI", 0), -24, 1.5) << "half way, on a linear slide";
    EXPECT_NEAR(rowX("rivalUnitResultUI", 0), -24, 1.5);
    EXPECT_EQ(rowX("myUnitResultUI", 1), -60);
    list->Complete();

    // The end has x = 0 as well, so the skip must also undo the sideways parking done by `Ready`.
    EXPECT_EQ(In("list", "baseUI")->GetLocalPosition(), Vec3(0, -20, 0));
    EXPECT_EQ(Get<Label>("vsIconUI")->Alpha(), 1);
    for (const char* panel : {"myUnitResultUI", "rivalUnitResultUI"})
        for (int i = 0; i < 3; ++i) EXPECT_EQ(rowX(panel, i), 12) << panel << " row " << i;
    EXPECT_EQ(AlphaIn("myUnitResultUI", "totalRankUI"), 1);
    EXPECT_EQ(AlphaIn("rivalUnitResultUI", "totalRankUI"), 0);
    // Goes through the row because each of the three rows has a label named `rate`.
    const auto rate = [&](string_view panel, int i) {
        return In(panel, fmt::format("row{}", i))->FindDeep("rate", true);
    };
    EXPECT_EQ(rate("myUnitResultUI", 0)->GetComponent<Label>()->GetColor(), Color::FromRgb(0xFF0099));
    EXPECT_EQ(rate("myUnitResultUI", 1)->GetComponent<Label>()->GetColor(), Color::FromRgb(0x333333));
    EXPECT_EQ(rate("myUnitResultUI", 2)->GetComponent<Label>()->GetColor(), Color::FromRgb(0xFF0099));
    EXPECT_EQ(rate("rivalUnitResultUI", 1)->GetComponent<Label>()->GetColor(), Color::FromRgb(0xFF0099));
    EXPECT_EQ(rate("rivalUnitResultUI", 2)->GetComponent<Label>()->GetColor(), Color::FromRgb(0x333333));
    // Longer than the whole show, so any step that survived the skip would have come up by now:
    // the callback, the announcement, or a slide that moves a row again.
    StepSeconds(20);
    EXPECT_FALSE(isCompleted);
    EXPECT_FALSE(In("list", "screenWinAnim")->IsActiveSelf());
    EXPECT_EQ(rowX("myUnitResultUI", 2), 12);
}

// Each step of the show comes after its own pause (see `UnitList`), and each part lands through its
// animation and stays once that has ended. The table gives the time at which each sign first shows.
TEST_F(UnitResultTest, EachPartAppearsWhenItsAnimationEnds) {
    // Each rank gets a newly built list, so no text or alpha of the first run can make a sign show
    // too early in the second.
    for (const LiveRank rank : {LiveRank::S, LiveRank::A}) {
        const bool isS = rank == LiveRank::S;
        const Ref<UnitResultUIList> list = ShowList();
        list->Ready();
        // Equal rates: the host wins all three, the other side none.
        list->SetDisp(Side(true, {50, 50, 50}, {50, 50, 50}, rank, {100, 200, 300}),
                      Side(false, {50, 50, 50}, {50, 50, 50}, rank, {10, 20, 30}));
        bool isCompleted = false;
        list->Play(true, true, false, [&] { isCompleted = true; });

        const Ref<SceneObject> frame = In("list", "baseUI");
        // These helpers return a check that runs long after they have returned, so they capture
        // their arguments by value; references would dangle. The copied `string_view`s are fine
        // only because callers pass string literals.
        const auto moved = [&](string_view panel, int i) {
            return [=, this] { return In(panel, fmt::format("row{}", i))->GetLocalPosition().x > -60; };
        };
        const auto playing = [&](string_view panel, string_view anim) {
            return [=, this] { return IsPlaying(panel, anim); };
        };
        const auto shown = [&](string_view panel, string_view name) {
            return [=, this] { return AlphaIn(panel, name) == 1; };
        };
        const auto total = [&](string_view panel, string_view text) {
            return [=, this] { return TextIn(panel, "totalScoreUI") == text; };
        };
        // A sign counts from the first frame on which its check holds, so each check has to be
        // false until its time. The total's "0", for instance, may not stand in the label before
        // the count starts at 9.9. The last two rows are not in order of time: the show ends at
        // 11.7, before the rank shows at 11.25 + 0.5 = 11.75, or at 11.25 + 0.8 = 12.05 for an S.
        const struct {
            const char* what;
            std::function<bool()> holds;
            float at;
        } signs[] = {
            {"the frame drops", [&] { return frame->GetLocalPosition().y < 700; }, 0.5f},
            {"the versus mark plays", playing("list", "vsIconAnim"), 1.8f},
            {"the versus mark shows", [&] { return Get<Label>("vsIconUI")->Alpha() == 1; }, 2.3f},
            {"my vocal row slides", moved("myUnitResultUI", 0), 2.5f},
            {"the rival's vocal row slides", moved("rivalUnitResultUI", 0), 2.5f},
            {"my dance row slides", moved("myUnitResultUI", 1), 3.9f},
            {"the rival's style row slides", moved("rivalUnitResultUI", 2), 5.3f},
            {"my crowns play", playing("myUnitResultUI", "crownMarkAnim"), 6.9f},
            {"my crown shows", shown("myUnitResultUI", "crown"), 7.4f},
            {"the win is announced", playing("list", "screenWinAnim"), 7.8f},
            {"my win mark plays", playing("myUnitResultUI", "winAnim"), 8.9f},
            {"the rival's lose mark plays", playing("rivalUnitResultUI", "loseAnim"), 8.9f},
            {"the rival's mark shows", shown("rivalUnitResultUI", "resultIconUI"), 9.4f},
            {"my title plays", playing("myUnitResultUI", "scoreTitleAnim"), 9.1f},
            {"my title shows", shown("myUnitResultUI", "scoreTitleUI"), 9.6f},
            {"my total counts", total("myUnitResultUI", "0"), 9.9f},
            {"the rival's total counts", total("rivalUnitResultUI", "0"), 9.9f},
            {"my total is counted", total("myUnitResultUI", "600"), 10.9f},
            {"the rival's total is counted", total("rivalUnitResultUI", "60"), 10.9f},
            {"my rank plays", playing("myUnitResultUI", isS ? "scoreRankSAnim" : "scoreRankDefaultAnim"),
             11.25f},
            {"the show ends", [&] { return isCompleted; }, 11.7f},
            {"my rank shows", shown("myUnitResultUI", "totalRankUI"), isS ? 12.05f : 11.75f},
        };
        // Keyed by the sign's text, so two signs with the same text would share one time.
        std::map<string, float> firstSeen;
        float lowestFrameY = 700;
        // 14 seconds reach past the last sign at 12.05.
        for (int frames = 1; frames <= 14 * 60; ++frames) {
            StepFrames();
            lowestFrameY = std::min(lowestFrameY, frame->GetLocalPosition().y);
            for (const auto& sign : signs)
                if (!firstSeen.contains(sign.what) && sign.holds()) firstSeen[sign.what] = frames / 60.f;
            // What must not play is checked on every frame, because an animation of half a second
            // would be long over by the end of the loop.
            EXPECT_FALSE(IsPlaying("rivalUnitResultUI", "crownMarkAnim")) << "the rival won no param";
            EXPECT_FALSE(IsPlaying("rivalUnitResultUI", "scoreRankDefaultAnim"));
            EXPECT_FALSE(IsPlaying("rivalUnitResultUI", "scoreRankSAnim"));
            EXPECT_FALSE(IsPlaying("myUnitResultUI", isS ? "scoreRankDefaultAnim" : "scoreRankSAnim"));
        }
        for (const auto& sign : signs) {
            // Stops the test at a sign that never showed; reading the map at a missing key would
            // insert 0 and report a misleading time.
            ASSERT_TRUE(firstSeen.contains(sign.what)) << sign.what;
            // 0.04 s is a little more than two frames, room for steps that begin on the frame
            // after their exact time.
            EXPECT_NEAR(firstSeen[sign.what], sign.at, 0.04f) << sign.what << (isS ? ", rank S" : ", rank A");
        }
        // The frame ends at -20, so a lowest point under -21 proves that it went past its end and
        // came back.
        EXPECT_LT(lowestFrameY, -21) << "the frame's ease overshoots its end";
        EXPECT_EQ(frame->GetLocalPosition(), Vec3(0, -20, 0));
        EXPECT_EQ(In("myUnitResultUI", "scoreRankIconAddUI")->GetComponent<Sprite>()->SpriteName(),
                  isS ? "icon_rank_result_s_add" : "icon_rank_result_a_add");
        EXPECT_EQ(In("myUnitResultUI", "scoreRankIconUI")->GetComponent<Sprite>()->SpriteName(),
                  isS ? "icon_rank_result_s" : "icon_rank_result_a");
        EXPECT_EQ(AlphaIn("rivalUnitResultUI", "totalRankUI"), 0);
        EXPECT_EQ(AlphaIn("rivalUnitResultUI", "crown"), 0);
        EXPECT_EQ(AlphaIn("myUnitResultUI", "scoreRankIconUI"), 1)
            << "the letter stays as its animation leaves it";
    }
}

// Without either rank, the rank's two pauses fall away; totals of 0 count up as 0.
TEST_F(UnitResultTest, WithoutARankTheShowEndsWithTheTotals) {
    const Ref<UnitResultUIList> list = ShowList();
    list->Ready();
    list->SetDisp(Side(true, {}, {}, LiveRank::S), Side(false, {}, {}, LiveRank::S));
    bool isCompleted = false;
    list->Play(false, false, false, [&] { isCompleted = true; });
    // The totals count from 9.9 to 10.9, so this is the middle of the count, where the text must
    // already be a plain 0. Without a rank the show ends with the count: still running at 10.8,
    // done at 11.0.
    StepSeconds(10.4f);
    EXPECT_EQ(TextIn("myUnitResultUI", "totalScoreUI"), "0");
    StepSeconds(0.4f);
    EXPECT_FALSE(isCompleted);
    StepSeconds(0.2f);
    EXPECT_TRUE(isCompleted);
    EXPECT_EQ(TextIn("myUnitResultUI", "totalScoreUI"), "0");
    EXPECT_FALSE(IsPlaying("myUnitResultUI", "scoreRankSAnim"));
    EXPECT_EQ(AlphaIn("myUnitResultUI", "totalRankUI"), 0);
}

// The show runs on unscaled time, so a stopped game clock does not hold it up; only a produce test run
// follows the clock.
TEST_F(UnitResultTest, TheShowRunsOnUnscaledTimeButInAProduceTestRun) {
    for (const bool isProduceRun : {false, true}) {
        KelmTester::SetFlags(isProduceRun ? TEST_FLAG::PRODUCE : TEST_FLAG::NONE);
        const Ref<UnitResultUIList> list = ShowList();
        list->Ready();
        list->SetDisp(Side(true, {}, {}, LiveRank::A), Side(false, {}, {}, LiveRank::A));
        // Stops the game clock before `Play`, so the whole show falls into the stopped time.
        // Twelve seconds would be enough for it, since without a rank it ends at 10.9; in the
        // produce run the frame has not even left its starting height.
        Time::SetTimeScale(0);
        bool isCompleted = false;
        list->Play(false, false, false, [&] { isCompleted = true; });
        StepSeconds(12);
        EXPECT_EQ(isCompleted, !isProduceRun) << "produce run " << isProduceRun;
        EXPECT_EQ(In("list", "baseUI")->GetLocalPosition().y, isProduceRun ? 700 : -20);
        // The time scale and the flags are global, so both are put back before the next run and
        // the tests that follow. The checks above do not end the test when they fail, so these
        // lines are still reached.
        Time::SetTimeScale(1);
        KelmTester::Clear();
    }
}

// The show calls back once, at its end; a skip at any point leaves the same final picture, and no call.
TEST_F(UnitResultTest, TheListCallsBackOnceAtTheEndOfItsShowAndNeverAfterASkip) {
    // One list serves all the cases, unlike in the tests above, so `Ready` has to undo everything
    // the show before it left, whether that show ran out or was skipped.
    const Ref<UnitResultUIList> list = ShowList();
    const Ref<SceneObject> frame = In("list", "baseUI");
    // Looks at both announcements, because the cases differ in whether the live was won.
    const auto isAnnounced = [&] {
        return IsPlaying("list", "screenWinAnim") || IsPlaying("list", "screenLoseAnim");
    };

    enum class Skip { None, WhileTheFrameDrops, DuringTheAnnouncement };
    const struct {
        Skip skip;
        // These are the arguments of `Play` and not results of the data: the rates below are the
        // same in every case, with the player ahead in all three params, even where `isWin` is
        // false.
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
            // The announcement falls in the middle of the show, at 7.8, and the callback must not
            // have come by then.
            EXPECT_TRUE(StepUntil(isAnnounced, 15)) << what;
            EXPECT_EQ(completions, 0) << what;
            EXPECT_TRUE(StepUntil([&] { return completions > 0; })) << what;
            EXPECT_EQ(TextIn("myUnitResultUI", "totalScoreUI"), "6") << what << ": the total has counted up";
            break;
        case Skip::WhileTheFrameDrops:
            StepSeconds(0.7f); // a fifth of the drop, which overshoots soon after
            EXPECT_GT(frame->GetLocalPosition().y, 100) << what << ": still on its way";
            list->Complete();
            break;
        case Skip::DuringTheAnnouncement:
            EXPECT_TRUE(StepUntil(isAnnounced, 15)) << what;
            list->Complete();
            // No frame lies between the skip and this check, so `Complete` itself has to stop the
            // announcement.
            EXPECT_FALSE(isAnnounced()) << what;
            break;
        }
        // Runs well past the end of the show, so that a second callback, or any call after a skip,
        // would be counted. The totals are the sums of the scores set above, 1 + 2 + 3 = 6 and 4 +
        // 5 + 6 = 15, however the show ended.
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

/// Every cue that the list's show may sound, each a tone of its own in one sheet, and a log of those heard.
class UnitResultSoundTest : public UnitResultTest {
protected:
    // The S rank sounds through a jingle type, so its cue comes from this table and has no line
    // among the sound effects below. Those are a member and are therefore set up before this body
    // runs.
    UnitResultSoundTest() { JingleTable::LoadFromCsv("MIX_GREAT_SUCCESS,RESULT,rank_s,\n"); }

    /// Plays frames for so long, and notes each cue that starts, with its time since the first frame.
    void Listen(float seconds) {
        for (int frame = 1; frame <= std::lround(seconds * 60); ++frame) {
            StepFrames();
            m_sounds.Listen(frame / 60.f);
        }
    }

    // Each line ties a sound type used in `UnitList` to a cue of the sheet. Since every type has a
    // cue of its own, the log tells exactly which step sounded.
    test::SoundEffects m_sounds{
        "RESULT",
        {"window", "vs", "row", "crown", "win", "lose", "icon", "title", "rank", "rank_s"},
        "COOP_LIVE_RESULT_MOVE_WINDOW,RESULT,window,\nLIVE_VS_LOGO,RESULT,vs,\n"
        "COOP_LIVE_RESULT_MOVE_RANK,RESULT,row,\nCOMMON_GET,RESULT,crown,\n"
        "LIVE_WIN,RESULT,win,\nLIVE_LOSE,RESULT,lose,\nSCORE_RANK,RESULT,icon,\n"
        "MESSAGE_FEED,RESULT,title,\nCOOP_LIVE_RESULT_APPEAL_RANK_MARK_2_5,RESULT,rank,\n"};
};

// Each step sounds its own cue at its time (see `UnitList`), after the cue's own delay: the rows only on the
// player's slide, the player's rank alone, an S with its jingle.
TEST_F(UnitResultSoundTest, EachStepSoundsItsCue) {
    using Heard = test::SoundEffects::Heard;
    // Both panels slide, yet each pair of rows sounds once, and the player's three crowns share
    // one cue. That cue comes at 6.9 + 0.2 = 7.1 because of its own delay.
    const Heard opening = {{"window", 0.5f}, {"vs", 1.8f},  {"row", 2.5f},
                           {"row", 3.9f},    {"row", 5.3f}, {"crown", 7.1f}};
    // The rank starts at 11.25; the jingle's delay of 0.25 gives 11.5 and the other cue's 0.2
    // gives 11.45. The second case loses although the rates let the host win everything, which
    // shows that the announcement's cue follows the argument of `Play`.
    const struct {
        bool isWin;
        LiveRank rank;
        Heard ending;
    } cases[] = {
        {true, LiveRank::S, {{"win", 7.8f}, {"icon", 8.9f}, {"title", 9.1f}, {"rank_s", 11.5f}}},
        {false, LiveRank::A, {{"lose", 7.8f}, {"icon", 8.9f}, {"title", 9.1f}, {"rank", 11.45f}}},
    };
    for (const auto& c : cases) {
        const Ref<UnitResultUIList> list = ShowList();
        list->Ready();
        list->SetDisp(Side(true, {50, 50, 50}, {50, 50, 50}, c.rank),
                      Side(false, {50, 50, 50}, {50, 50, 50}, c.rank));
        Listen(0.1f); // what an earlier show left
        // The log is emptied only after those frames, so cues that start late from the last case
        // do not count towards this one.
        m_sounds.Forget();
        // Both ranks are asked for, yet only one rank cue is expected, so the rival's rank has to
        // land silently.
        list->Play(c.isWin, true, true, [] {});
        Listen(13);
        Heard expected = opening;
        expected.insert(expected.end(), c.ending.begin(), c.ending.end());
        const Heard& cues = m_sounds.Cues();
        // Spells out the cues with their times for the failure message, where a bare count would
        // not tell which one is missing or extra.
        string heard;
        for (const auto& [cue, at] : cues) heard += fmt::format("{} {:.2f}, ", cue, at);
        // Has to stop the test, because the loop below reads `cues` at every expected index and
        // would run past a shorter list.
        ASSERT_EQ(cues.Count(), expected.Count()) << heard;
        for (int i = 0; i < expected.Count(); ++i) {
            EXPECT_EQ(cues[i].first, expected[i].first) << i;
            EXPECT_NEAR(cues[i].second, expected[i].second, 0.04f) << expected[i].first;
        }
    }
}

} // namespace
} // namespace kelm::live_result
