#include "platform/assets/assets.h"
#include "platform/scene/layout.h"
#include "produce/lesson/lesson_process_controller.h"
#include "support/player_test.h"
#include "support/scene_test.h"
#include "userdata/managers/mng_lesson_data.h"
#include "userdata/managers/mng_quest_data.h"

namespace kelm::lesson {
namespace {

constexpr string_view CONTROLLER = R"(
<Widget name="controller" with="lesson.LessonProcessController" members="member*" resultLines="line*"
        acquireUI="acquireUI" resultTitleUI="title">
  <Repeat count="5">
    <lesson.MemberRig2DUI name="member$i">
      <UIRig2DObject name="rigUI"/>
      <Label name="nameLabelUI"/>
      <Animator name="successEffect" controller="verdict.controller" with="AnimeEventHandler"/>
      <Animator name="failureEffect" controller="verdict.controller" with="AnimeEventHandler"/>
    </lesson.MemberRig2DUI>
  </Repeat>
  <Label name="title"/>
  <Repeat count="4"><Label name="line$i"/></Repeat>
  <Widget name="acquireUI" with="lesson.AcquireUI" counters="counter*">
    <Repeat count="5">
      <lesson.AcquireElemUI name="counter$i"><Label name="totalUI"/><Label name="addedUI"/></lesson.AcquireElemUI>
    </Repeat>
    <Sprite name="iconTemplate" active="false"/>
  </Widget>
</Widget>)";

/// The offline player after the first lesson of the first course, and the presentation of its results.
class LessonPresentationTest : public OfflinePlayerTest {
protected:
    LessonPresentationTest() {
        Frame::Reset();
        m_assets = MakeMemorySource(
            {{"verdict.controller", R"(<State name="pop"><Event time="0.5" value="END"/></State>)"}});
        Assets::Mount(m_assets);
        MngLessonData::SendQuestReceive(FindAtId(MngQuestData::List(), 100101000u), nullptr, [] {});
        MngLessonData::SendQuestLesson([this](const Ptr<LessonData>& before) { m_before = before; });
        const Bytes xml(CONTROLLER.begin(), CONTROLLER.end());
        m_controller =
            Layout::Decode({"test.xml", xml})->Instantiate(nullptr)->GetComponent<LessonProcessController>();
    }
    ~LessonPresentationTest() override {
        Frame::Reset();
        Assets::Unmount(m_assets);
    }

    Ptr<AssetSource> m_assets;
    Ptr<LessonData> m_before;
    Ref<LessonProcessController> m_controller;
};

// Each member shows for 1 s and stands 2 s more: five take 15 s, and without the automatic progress the
// presentation waits on the first member until a tap moves it on.
TEST_F(LessonPresentationTest, MembersFollowEachOtherOnlyWithTheAutomaticProgress) {
    ASSERT_TRUE(m_before && m_controller);
    for (const bool isAuto : {true, false}) {
        bool isCompleted = false;
        m_controller->PlayAll({m_before}, isAuto, [&] { isCompleted = true; });
        StepSeconds(14.8f);
        EXPECT_FALSE(isCompleted) << isAuto;
        EXPECT_EQ(m_controller->HasMembersLeft(), !isAuto) << isAuto;
        StepSeconds(0.4f);
        EXPECT_EQ(isCompleted, isAuto) << isAuto;
        EXPECT_EQ(m_controller->IsCompleted(), isAuto) << isAuto;
    }

    // By taps: the fifth tap presents the last member, and the one after completes.
    int completions = 0;
    m_controller->PlayAll({m_before}, false, [&] { ++completions; });
    for (int tap = 0; tap < 4; ++tap) m_controller->PlayMemberEffect();
    EXPECT_TRUE(m_controller->IsCompleted());
    EXPECT_EQ(completions, 0);
    m_controller->PlayMemberEffect();
    m_controller->PlayMemberEffect();
    EXPECT_EQ(completions, 1) << "once";
}

} // namespace
} // namespace kelm::lesson
