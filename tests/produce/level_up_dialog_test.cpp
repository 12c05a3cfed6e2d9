#include "master/player/player_level.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "produce/course_result/result_dialogs.h"
#include "ui/kit_test.h"
#include "ui/text/label_color.h"

#include <gtest/gtest.h>

namespace kelm::course_result {
namespace {

/// The level-up dialog of the course result, over levels whose maxima rise, stay or fall.
class LevelUpDialogTest : public KitTest {
protected:
    LevelUpDialogTest() {
        // Level, experience, max stamina, max friends.
        PlayerLevelTable::LoadFromCsv("1,0,50,20\n2,100,51,21\n3,240,51,20\n");
        m_canvas = Build(R"(<Layout><Use file="Layouts/CourseResult/notices.xml"/>
            <Canvas><LevelUpNotice/><Label name="downUI" with="UILabelColor"/><Label name="upUI" with="UILabelColor"/></Canvas></Layout>)");
        StepFrames();
        SetColorType(Get<Label>("downUI"), UI_LABEL_COLOR_TYPE::PARAM_DOWN);
        SetColorType(Get<Label>("upUI"), UI_LABEL_COLOR_TYPE::PINK);
    }

    template <class T>
    Ref<T> Get(string_view name) const {
        return m_canvas->FindDeep(name, true)->GetComponent<T>();
    }

    Ref<SceneObject> m_canvas;
};

// Each maximum is pink with the up arrow only where it grew; an equal one counts as not grown. Nobody is
// logged in, so the main deck has no centre idol: the dialog opens all the same, without her voice.
TEST_F(LevelUpDialogTest, ColoursEachMaximumByWhetherItGrew) {
    const struct {
        u32 oldLevel, newLevel;
        string staminaText, staminaArrow;
        bool isStaminaUp;
        string friendText, friendArrow;
        bool isFriendUp;
    } cases[] = {
        {1, 2, "51", "icon_arrowtrpl", true, "21", "icon_arrowtrpl", true},
        {2, 3, "51", "icon_arrowtrpl_blue", false, "20", "icon_arrowtrpl_blue", false},
        {1, 3, "51", "icon_arrowtrpl", true, "20", "icon_arrowtrpl_blue", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} to {}", c.oldLevel, c.newLevel));
        Get<LevelUpUI>("levelUpUI")->Open(c.oldLevel, c.newLevel, [] {});
        StepFrames();
        EXPECT_EQ(Get<Label>("beforeLevelUI")->Text(), std::to_string(c.oldLevel));
        EXPECT_EQ(Get<Label>("afterLevelUI")->Text(), std::to_string(c.newLevel));
        EXPECT_EQ(Get<Label>("afterStaminaMaxUI")->Text(), c.staminaText);
        EXPECT_EQ(Get<Label>("afterFriendMaxUI")->Text(), c.friendText);
        EXPECT_EQ(
            m_canvas->FindDeep("staminaMax", true)->FindComponent<Sprite>("contentUI/arrow")->SpriteName(),
            c.staminaArrow);
        EXPECT_EQ(
            m_canvas->FindDeep("friendMax", true)->FindComponent<Sprite>("contentUI/arrow")->SpriteName(),
            c.friendArrow);
        const auto colourOf = [&](bool isUp) { return Get<Label>(isUp ? "upUI" : "downUI")->GetColor(); };
        EXPECT_EQ(Get<Label>("afterStaminaMaxUI")->GetColor(), colourOf(c.isStaminaUp));
        EXPECT_EQ(Get<Label>("afterFriendMaxUI")->GetColor(), colourOf(c.isFriendUp));
    }
}

} // namespace
} // namespace kelm::course_result
