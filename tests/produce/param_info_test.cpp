#include "master/master_manager.h"
#include "platform/widgets/label.h"
#include "produce/live_result/param_info_ui.h"
#include "support/widget_test.h"
#include "userdata/quests/live_result_records.h"

namespace kelm::live_result {
namespace {

class ParamInfoTest : public WidgetTest {
protected:
    ParamInfoTest() { MasterManager::LoadFolder(CheckoutPath("assets/master")); }
    ~ParamInfoTest() override { MasterManager::Clear(); }
};

// Each line shows its own reward, and the panel waits out of sight until its sequence or a skip brings it in.
TEST_F(ParamInfoTest, EachLineShowsItsRewardAndASkipLeavesThePanelInPlace) {
    string labels;
    for (const char* name : {"dear", "fan", "vocal", "dance", "style", "card", "item"})
        labels += fmt::format(R"(<Label name="{}"/>)", name);
    Show(
        R"(<Widget name="info" with="live_result.ParamInfoUI" dearLabelUI="dear" fanCountUI="fan")"
        R"( vocalStarUI="vocal" danceStarUI="dance" styleStarUI="style" cardCountUI="card" itemCountUI="item")"
        R"( moveFrom="1200" moveTo="10"><Widget name="baseUI"/>)" +
        labels + "</Widget>");
    LiveResultDataP rewards;
    rewards.dear = 6;
    rewards.fan_number = 50;
    rewards.star_data = {.vocal_star = 15, .dance_star = 2, .style_star = 3};
    rewards.card_number = 4;
    rewards.item_number = 5;
    const Ref<ParamInfoUI> info = Get<ParamInfoUI>("info");
    info->SetDisp(QuestLiveResultData(1, rewards));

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

} // namespace
} // namespace kelm::live_result
