#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "ui/kit_test.h"
#include "ui/text/quest_summary.h"

namespace kelm {
namespace {

using QuestSummaryTest = KitTest;

// A text as wide as its frame scrolls; only a narrower one stays still. The scroll starts after the delay,
// and once stopped it stays at its start.
TEST_F(QuestSummaryTest, ATextScrollsUnlessItIsNarrowerThanItsFrame) {
    Show(R"(<QuestSummary/>)");
    const Ref<QuestSummaryUI> summary = Get<QuestSummaryUI>("questSummaryUI");
    const Ref<Label> text = Get<Label>("questSummaryUI");
    summary->SetText("A summary of the course");
    const float width = text->Size().x;
    const struct {
        float frameWidth;
        bool isScrolling;
    } cases[] = {{width, true}, {width + 1, false}, {width - 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frameWidth - width);
        Get<Panel>("questSummaryPanelUI")->SetSize(c.frameWidth, 28);
        summary->Play();
        StepSeconds(1.4f);
        EXPECT_EQ(text->LocalPosition().x, 0) << "still in its delay";
        StepSeconds(0.2f);
        EXPECT_EQ(text->LocalPosition().x < 0, c.isScrolling);
        // An endless scroll has no end to jump to, so stopping it must end it where it is.
        summary->Stop();
        StepSeconds(2);
        EXPECT_EQ(text->LocalPosition(), Vec3(0)) << "stopped at its start";
    }
}

} // namespace
} // namespace kelm
