#include "menus/sub_menu/sub_menu_tasks.h"
#include "platform/device/outside_services.h"
#include "ui/kit_test.h"

namespace kelm::sub_menu {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class AchievementTaskTest : public KitTest {
protected:
    AchievementTaskTest() { Show("<OkDialogUI/><InfoBarUI/>"); }
    ~AchievementTaskTest() override { GamesService::SetCanSignIn(true); }
};

TEST_F(AchievementTaskTest, WithoutTheServiceItSaysSoAndCallsBackOnceTheDialogCloses) {
    GamesService::SetCanSignIn(false);
    AchievementTask::Play({}, Note("done"));
    StepSeconds(0.5f);
    EXPECT_THAT(Texts(),
                UnorderedElementsAre("Not Signed In", "You are not signed in to Local achievements.", "OK"));
    EXPECT_THAT(m_heard, IsEmpty());
    TapText("OK");
    StepSeconds(0.5f);
    EXPECT_THAT(TakeHeard(), ElementsAre("done"));
}

TEST_F(AchievementTaskTest, WithTheServiceItSignsInAndOpensTheAchievements) {
    AchievementTask::Play({}, Note("signed in"));
    StepSeconds(0.5f);
    EXPECT_TRUE(GamesService::IsSignedIn());
    EXPECT_THAT(Texts(), IsEmpty());
    AchievementTask::Play({}, Note("again"));
    EXPECT_THAT(TakeHeard(), ElementsAre("signed in", "again"));
}

} // namespace
} // namespace kelm::sub_menu
