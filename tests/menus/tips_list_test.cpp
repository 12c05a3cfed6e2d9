#include "app/frame_test.h"
#include "doors/tips_list_scene.h"
#include "master/texts/tips.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/inspection.h"
#include "userdata/managers/mng_player_data.h"

#include <fmt/format.h>

namespace kelm::tips_list {
namespace {

/// The tips list of the offline player, over a plain caller, on a table of the test's own.
class TipsListSceneTest : public OfflineFrameTest {
protected:
    void Open(const string& csv) {
        TipsTable::LoadFromCsv(csv);
        Show(R"(<Widget name="caller"/>)");
        TipsListDoor::LoadAdditive(Get<Transform>("caller")->GetSceneObject(), {});
        ASSERT_TRUE(AwaitScene("TipsListScene"));
    }

    static ptrdiff_t IndexOf(const string& text) {
        const std::vector<string> texts = Texts();
        return std::ranges::find(texts, text) - texts.begin();
    }

    /// Taps where the text is, whether or not its button takes the tap.
    static void TapOn(const string& text) {
        for (const Inspection::Text& shown : Inspection::Texts())
            if (shown.text == text) return Tap(Canvas::ScreenToDesign(shown.screenRect.Center()));
        ADD_FAILURE() << "Nothing reads " << text;
    }

    static bool HasArrows() {
        return std::ranges::any_of(Inspection::Tappables(), [](const Inspection::Tappable& target) {
            return target.object->Name() == "rightArrowUI";
        });
    }

    const u32 level = MngPlayerData::Level();
};

// Equal levels go by id; a tip of the player's own level is open and one a level above is locked, and only
// the open ones page, round the end.
TEST_F(TipsListSceneTest, TipsGoByLevelThenIdAndOnlyTheOpenOnesPage) {
    Open(fmt::format("7,Seven,Words of seven,,{0}\n2,Two,Words of two,,{1}\n3,Three,Words of three,,{0}\n",
                     level, level + 1));
    EXPECT_LT(IndexOf("Three"), IndexOf("Seven"));
    EXPECT_LT(IndexOf("Seven"), IndexOf("Two"));
    EXPECT_TRUE(Shows(fmt::format("Opens at producer level {}", level + 1)));

    TapOn("Two");
    StepSeconds(0.5f);
    EXPECT_FALSE(Shows("Words of two"));

    TapText("Seven");
    StepSeconds(0.5f);
    EXPECT_TRUE(Shows("Words of seven"));
    for (const char* next : {"Words of three", "Words of seven"}) {
        TapObject("rightArrowUI");
        StepSeconds(0.5f);
        EXPECT_TRUE(Shows(next));
    }
}

TEST_F(TipsListSceneTest, ALoneOpenTipShowsNoArrows) {
    Open(fmt::format("1,One,Words of one,,{0}\n2,Two,Words of two,,{1}\n", level, level + 1));
    TapText("One");
    StepSeconds(0.5f);
    EXPECT_TRUE(Shows("Words of one"));
    EXPECT_FALSE(HasArrows());
}

TEST_F(TipsListSceneTest, APlayerBelowEveryTipOpensNone) {
    Open(fmt::format("1,One,Words of one,,{0}\n2,Two,Words of two,,{0}\n", level + 1));
    for (const char* title : {"One", "Two"}) {
        TapOn(title);
        StepSeconds(0.5f);
    }
    EXPECT_FALSE(Shows("Words of"));
}

} // namespace
} // namespace kelm::tips_list
