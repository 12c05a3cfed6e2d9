#include "master/master_manager.h"
#include "platform/tween/tween.h"
#include "platform/widgets/label.h"
#include "produce/live_result/param_info_ui.h"
#include "support/sound_effects.h"
#include "support/widget_test.h"
#include "userdata/quests/live_result_records.h"

namespace kelm::live_result {
namespace {

class ParamInfoTest : public WidgetTest {
protected:
    ParamInfoTest() { MasterManager::LoadFolder(CheckoutPath("assets/master")); }
    ~ParamInfoTest() override { MasterManager::Clear(); }

    /// A slide of 2 s, and a line a second from 1 s on, each half a second long.
    static constexpr const char* kTimeline = R"(moveDuration="2" moveEase="Linear" moveInterval="1")"
                                             R"( atPosition="1" duration="0.5" offsetY="-16")";

    /// The panel with its seven lines, filled with six affection, 50 fans, 15, 2 and 3 stars, four cards and
    /// five items.
    Ref<ParamInfoUI> ShowInfo(string_view timing = "", string_view children = "") {
        string labels;
        for (const char* name : {"dear", "fan", "vocal", "dance", "style", "card", "item"})
            labels += fmt::format(R"(<Label name="{}"/>)", name);
        Show(fmt::format(R"(<Widget name="info" with="live_result.ParamInfoUI" dearLabelUI="dear")"
                         R"( fanCountUI="fan" vocalStarUI="vocal" danceStarUI="dance" styleStarUI="style")"
                         R"( cardCountUI="card" itemCountUI="item" moveFrom="1200" moveTo="10" {}>)"
                         R"({}<Widget name="baseUI"/>)",
                         timing, children) +
             labels + "</Widget>");
        LiveResultDataP rewards;
        rewards.dear = 6;
        rewards.fan_number = 50;
        rewards.star_data = {.vocal_star = 15, .dance_star = 2, .style_star = 3};
        rewards.card_number = 4;
        rewards.item_number = 5;
        const Ref<ParamInfoUI> info = Get<ParamInfoUI>("info");
        info->SetDisp(QuestLiveResultData(1, rewards));
        return info;
    }
};

// Each line shows its own reward, and the panel waits out of sight until its sequence or a skip brings it in.
TEST_F(ParamInfoTest, EachLineShowsItsRewardAndASkipLeavesThePanelInPlace) {
    const Ref<ParamInfoUI> info = ShowInfo();

    const struct {
        const char* name;
        const char* text;
    } lines[] = {{"dear", "+6"},  {"fan", "+50"}, {"vocal", "+15"}, {"dance", "+2"},
                 {"style", "+3"}, {"card", "+4"}, {"item", "+5"}};
    for (const auto& line : lines) {
        EXPECT_EQ(Get<Label>(line.name)->Text(), line.text) << line.name;
        EXPECT_EQ(Get<Label>(line.name)->Alpha(), 0) << line.name;
    }
    EXPECT_EQ(Get<Widget>("baseUI")->GetLocalPosition(), Vec3(1200, 9999, 0));

    Get<Label>("fan")->SetLocalPositionY(-16);
    info->Complete();
    EXPECT_EQ(Get<Widget>("baseUI")->GetLocalPosition(), Vec3(10, 0, 0));
    for (const auto& line : lines) {
        EXPECT_EQ(Get<Label>(line.name)->Alpha(), 1) << line.name;
        EXPECT_EQ(Get<Label>(line.name)->GetLocalPosition().y, 0) << line.name;
    }
}

// The panel slides in, and its lines pop up one a second, the stars first and the fans last, each rising
// from 16 below its place as it appears.
TEST_F(ParamInfoTest, TheLinesPopInOneAfterAnotherInTheirOrder) {
    ShowInfo(kTimeline);
    const TweenSequence sequence = Get<ParamInfoUI>("info")->GetSequence();
    const char* order[] = {"vocal", "dance", "style", "card", "item", "dear", "fan"};
    // Half of a line's time in, its eased pop has come three quarters of the way: the first line at 1.25 s,
    // the third at 3.25 s. The sixth has not begun at 5.9 s, and all are in at 7.6 s.
    const struct {
        float at;
        float x;
        int shown;   ///< Lines that are fully in.
        int halfway; ///< The line that is half its time in, or -1.
    } moments[] = {{1.25f, 456, 0, 0}, {3.25f, 10, 2, 2}, {5.9f, 10, 5, -1}, {7.6f, 10, 7, -1}};
    float time = 0;
    for (const auto& m : moments) {
        StepSeconds(m.at - time);
        time = m.at;
        EXPECT_NEAR(Get<Widget>("baseUI")->GetLocalPosition().x, m.x, 8) << m.at;
        EXPECT_EQ(Get<Widget>("baseUI")->GetLocalPosition().y, 0) << m.at;
        for (int i = 0; i < 7; ++i) {
            const Ref<Label> line = Get<Label>(order[i]);
            const float alpha = i < m.shown ? 1 : i == m.halfway ? 0.75f : 0;
            EXPECT_NEAR(line->Alpha(), alpha, 0.06f) << order[i] << " at " << m.at;
            if (alpha > 0) { // a line rises only once its pop has begun
                EXPECT_NEAR(line->GetLocalPosition().y, -16 * (1 - alpha), 1) << order[i] << " at " << m.at;
            }
        }
    }
    sequence.Kill();
}

// Each line sounds the panel's cue as it begins to pop in: seven times, a second apart, from the first
// second.
TEST_F(ParamInfoTest, EachLineSoundsItsCueAsItPopsIn) {
    test::SoundEffects sounds("RESULT", {"get"}, "COMMON_GET,RESULT,get,\n");
    ShowInfo(kTimeline, R"(<moveAnimSound seType="COMMON_GET"/>)");
    const TweenSequence sequence = Get<ParamInfoUI>("info")->GetSequence();
    for (int frame = 1; frame <= 9 * 60; ++frame) {
        StepFrames();
        sounds.Listen(frame / 60.f);
    }
    const List<float> heard = sounds.StartsOf("get");
    ASSERT_EQ(heard.Count(), 7);
    for (int i = 0; i < 7; ++i) EXPECT_NEAR(heard[i], i + 1, 0.04f) << i;
    sequence.Kill();
}

} // namespace
} // namespace kelm::live_result
