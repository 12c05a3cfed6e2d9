#include "content/offline_music.h"
#include "live/timing_adjust/timing_adjuster.h"
#include "master/master_manager.h"
#include "master/sound/sound.h"

namespace kelm::test {
namespace {

/// The timing music is two seconds long; at 95 beats a minute its beats fall at 0.632 s and 1.895 s, and the
/// first beat after its end at 3.158 s.
struct TimingAdjusterTest : OfflineMusicTest {
    static constexpr float INTERVAL = 60.f / 95 * 2, START = 60.f / 95;

    Ref<timing_adjust::TimingAdjuster> adjuster;
    List<int> ended;

    TimingAdjusterTest() {
        StartSound("BGM_SETTING", ToneBank({"timing"}, "GAME_BGM", List<float>(4, 0.2f), true));
        BgmTable::LoadFromCsv("TAP_TIMING,BGM_SETTING,timing,\n");

        adjuster =
            Build(
                R"(<Object with="TimingAdjuster" screenTouchUI="touch" animEvent="ring">)"
                R"(<Object name="touch" with="UIButtonEvent"/><Animator name="ring" with="AnimationPlayer"/>)"
                "</Object>")
                ->GetComponent<timing_adjust::TimingAdjuster>();
        adjuster->mEnded = [this](int value) { ended.push_back(value); };
    }

    ~TimingAdjusterTest() override { MasterManager::Clear(); }
};

// A tap is measured against the nearest beat, the result comes with the first beat after the music's end,
// and the next measurement starts without the taps of the last.
TEST_F(TimingAdjusterTest, TheTapsOfOneMeasurementGiveItsResultAtTheMusicsEnd) {
    adjuster->Play(INTERVAL, START);
    StepSeconds(1.95f);
    adjuster->TouchEvent(); // 0.055 late
    EXPECT_EQ(adjuster->GetCorrectValue(), 6);
    StepSeconds(1);
    EXPECT_EQ(ended, List<int>{}) << "the music has ended, but no beat has come since";
    StepSeconds(0.3f);
    EXPECT_EQ(ended, List<int>{6});
    adjuster->TouchEvent();
    EXPECT_NE(adjuster->GetCorrectValue(), 6) << "a tap after the end still counts";
    StepSeconds(3);
    EXPECT_EQ(ended, List<int>{6}) << "once";

    adjuster->Play(INTERVAL, START);
    EXPECT_EQ(adjuster->GetCorrectValue(), 0);
    StepSeconds(3.3f);
    EXPECT_EQ(ended, (List<int>{6, 0}));
}

// A pause ends the measurement with no result: only a new `Play` measures again.
TEST_F(TimingAdjusterTest, APauseEndsTheMeasurementWithoutAResult) {
    adjuster->Play(INTERVAL, START);
    StepSeconds(1.95f);
    adjuster->TouchEvent();
    adjuster->SetIsPause(true);
    adjuster->SetIsPause(false);
    StepSeconds(4);
    EXPECT_EQ(ended, List<int>{});
    EXPECT_FALSE(adjuster->OnCheck());
}

TEST_F(TimingAdjusterTest, WithoutItsMusicTheMeasurementEndsAtOnceWithZero) {
    BgmTable::LoadFromCsv("");
    adjuster->Play(INTERVAL, START);
    EXPECT_EQ(ended, List<int>{0});
}

} // namespace
} // namespace kelm::test
