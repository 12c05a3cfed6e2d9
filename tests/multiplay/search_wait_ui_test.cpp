#include "multiplay/coop_room_search/search_wait_ui.h"

#include "core/settings/config_manager.h"
#include "multiplay/coop_room_search/coop_search_task.h"
#include "platform/scene/time.h"
#include "platform/widgets/inspection.h"
#include "platform/widgets/sprite.h"
#include "ui/kit_test.h"
#include "userdata/rooms/room_data.h"
#include <gmock/gmock.h>

namespace kelm {
namespace {

using matching_top::CoopSearchTask;

class SearchWaitAnimationTest : public WidgetTest {
protected:
    Ref<SearchWaitAnimationUI> ShowIcons() {
        Show(R"(<Widget name="animation" with="SearchWaitAnimationUI" list="icons/*">
                  <Object name="icons"><Repeat count="5"><Sprite name="icon$i"/></Repeat></Object>
                </Widget>)");
        return Get<SearchWaitAnimationUI>("animation");
    }
    float Height(int index) const { return Get<Sprite>(fmt::format("icon{}", index))->GetLocalPositionY(); }
    float Angle(int index) const { return Get<Sprite>(fmt::format("icon{}", index))->GetLocalEulerAngleY(); }
};

// Each icon hops in its turn, 0.2 s after the one before, up for a second and down for a second; the time
// scale does not slow it.
TEST_F(SearchWaitAnimationTest, HopsInTurnOnUnscaledTime) {
    const Ref<SearchWaitAnimationUI> animation = ShowIcons();
    Time::SetTimeScale(0);
    animation->PlayLoop();
    StepSeconds(0.5f);
    EXPECT_NEAR(Height(0), 10, 0.5f);
    EXPECT_NEAR(Height(1), 6, 0.5f);
    EXPECT_EQ(Height(3), 0) << "not begun before 0.6 s";
    StepSeconds(1.0f);
    EXPECT_NEAR(Height(0), 10, 0.5f) << "half way down";
    EXPECT_EQ(Angle(0), 0) << "turning only on the way up";
    StepSeconds(0.5f);
    EXPECT_NEAR(Height(0), 0, 0.5f) << "a pass takes 2 s, and begins again";
    Time::SetTimeScale(1);
}

// Two spins of a second each, then every icon at rest and the completion once.
TEST_F(SearchWaitAnimationTest, SucceedsAfterTwoSpinsAndRestsTheIcons) {
    const Ref<SearchWaitAnimationUI> animation = ShowIcons();
    animation->PlayLoop();
    StepSeconds(0.7f);
    int completions = 0;
    animation->PlaySuccess([&] { ++completions; });
    EXPECT_EQ(Height(0), 0) << "the hop is put back at once";
    StepSeconds(1.9f);
    EXPECT_EQ(completions, 0);
    StepSeconds(0.2f);
    EXPECT_EQ(completions, 1);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Angle(i), 0) << i;
    StepSeconds(3);
    EXPECT_EQ(completions, 1);
}

/// The search of the room search page over its wait dialog, offline: a search waits 2 s and finds nothing.
class CoopSearchTaskTest : public KitTest {
protected:
    CoopSearchTaskTest() {
        ConfigManager::SetServerType(SERVER_TYPE::OFF_LINE);
        m_root = Build(R"(<Layout><Use file="Layouts/Multiplay/choices.xml"/>
                            <Canvas with="CoopSearchTask"><SearchWaitDialog/></Canvas></Layout>)");
        StepFrames();
        m_task = m_root->GetComponent<CoopSearchTask>();
    }
    ~CoopSearchTaskTest() override { ConfigManager::SetServerType(Config().m_server); }

    void Search() {
        m_task->Play(1, ROOM_GUIDANCE_TYPE::ENJOY, "", [this](const PtrList<RoomSummaryData>& rooms) {
            m_heard.push_back(fmt::format("found {}", rooms.size()));
        });
    }
    static bool CanCancel() {
        return std::ranges::any_of(Inspection::Tappables(), [](const Inspection::Tappable& target) {
            return target.object->Name() == "searchCancelButtonUI" && target.point;
        });
    }
    bool IsWaitOpen() const { return m_root->FindDeep("searchWaitUI", true)->IsActiveInHierarchy(); }

    Ref<SceneObject> m_root;
    Ref<CoopSearchTask> m_task;
};

// A cancel closes the wait, and the answer that comes later reaches nobody; the next search finds again. Its
// cancel takes taps while it searches and none once the success has begun.
TEST_F(CoopSearchTaskTest, ACancelledSearchDropsItsLateAnswer) {
    Search();
    StepSeconds(0.5f);
    ASSERT_TRUE(CanCancel());
    TapText("Cancel");
    StepSeconds(3);
    EXPECT_THAT(TakeHeard(), testing::IsEmpty());
    EXPECT_FALSE(IsWaitOpen());

    Search();
    StepSeconds(1.5f);
    EXPECT_TRUE(CanCancel());
    StepSeconds(1);
    EXPECT_FALSE(CanCancel()) << "the success has begun";
    EXPECT_THAT(TakeHeard(), testing::IsEmpty()) << "the success takes 2 s";
    StepSeconds(2);
    EXPECT_THAT(TakeHeard(), testing::ElementsAre("found 0"));
}

} // namespace
} // namespace kelm
