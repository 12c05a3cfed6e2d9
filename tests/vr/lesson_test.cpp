#include "base/files.h"
#include "master/master_manager.h"
#include "model3d/idol/idol_model_manager.h"
#include "support/player_test.h"
#include "support/scene_test.h"
#include "support/widget_test.h"
#include "ui/buttons/button_event.h"
#include "vr/lesson/vr_dance_lesson_scene.h"
#include "vr/lesson/vr_karaoke_lesson_scene.h"
#include "vr/rig/gazer.h"
#include "vr/rig/vr_buttons.h"
#include "vr/rig/vr_camera_manager.h"
#include "vr/scene/sound_delay_manager.h"
#include "vr/scene/vr_idol_model.h"

namespace kelm::vr {

/// A lesson that counts its returns instead of loading the setting screen.
template <class Lesson>
class CountedReturn : public Lesson {
public:
    using Lesson::OnInit;
    using Lesson::StartEndTask;
    int returned = 0;

protected:
    void ReturnScene() override { ++returned; }
};
class CountedDanceLesson : public CountedReturn<VrDanceLessonScene> {};
class CountedKaraokeLesson : public CountedReturn<VrKaraokeLessonScene> {};
KELM_COMPONENT(CountedDanceLesson)
KELM_COMPONENT(CountedKaraokeLesson)

/// One whose loading never gets to its own step, so that only its end runs.
template <class Lesson>
class EndOnly : public CountedReturn<Lesson> {
protected:
    void OnInit(Action<>) override {}
};
class EndOnlyDanceLesson : public EndOnly<VrDanceLessonScene> {};
class EndOnlyKaraokeLesson : public EndOnly<VrKaraokeLessonScene> {};
KELM_COMPONENT(EndOnlyDanceLesson)
KELM_COMPONENT(EndOnlyKaraokeLesson)

namespace {

TEST(VrDanceLessonTest, APositionTypeOutsideOneToFiveTakesTheNearestPlace) {
    const struct {
        int positionType, index;
    } cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 4}, {99, 4}, {-1, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(VrDanceLessonScene::PositionIndexOf(c.positionType), c.index) << c.positionType;
}

// No player yet, so nobody stands at the main deck's centre.
using VrLessonWithoutCardTest = SampleTablesTest;

template <class Lesson>
void ExpectBackAtOnce() {
    const Ref<Lesson> lesson = SceneObject::Create("lesson")->AddComponent<Lesson>();
    bool isLoaded = false;
    lesson->OnInit([&] { isLoaded = true; });
    EXPECT_EQ(lesson->returned, 1);
    EXPECT_FALSE(isLoaded);
    lesson->GetSceneObject()->DestroyImmediate();
}

TEST_F(VrLessonWithoutCardTest, ALessonOpenedWithNoCardGoesBackAtOnce) {
    ExpectBackAtOnce<CountedDanceLesson>();
    ExpectBackAtOnce<CountedKaraokeLesson>();
}

// Each lesson from its own scene layout, with no idol built, so that her voices end at once, and with no fade
// cover, so that the end's 0.75 s fade ends at once too: what is left are the waits around the voice.
class VrLessonEndTest : public WidgetTest {
protected:
    VrLessonEndTest() { MasterManager::LoadFolder(CheckoutPath("assets/master")); }

    /// The scene's layout with `Counted` in place of its own class.
    template <class Counted>
    static Ref<Counted> BuildLesson(const string& scene, const string& counted) {
        string layout = string(AsText(ReadFile(CheckoutPath("assets/Scenes/" + scene + ".xml"))));
        for (const string& tag : {"<" + scene + " ", "</" + scene + ">"})
            layout.replace(layout.find(tag), tag.size(),
                           tag[1] == '/' ? "</" + counted + ">" : "<" + counted + " ");
        return Build(layout)->GetComponent<Counted>();
    }

    template <class Counted>
    static float SecondsToReturn(const Ref<Counted>& lesson) {
        StepFrames();
        lesson->StartEndTask(false);
        float seconds = 0;
        for (; lesson->returned == 0 && seconds < 10; seconds += TEST_FRAME_SECONDS) StepFrames();
        lesson->GetSceneObject()->DestroyImmediate();
        return seconds;
    }
};

TEST_F(VrLessonEndTest, TheDanceWaitsHalfASecondBeforeItsEndVoiceAndTwoAfterItTheKaraokeTwo) {
    // The first end played in a process takes longer: its first bundle lookup finds no bundle list here.
    SecondsToReturn(BuildLesson<EndOnlyDanceLesson>("VrDanceLessonScene", "EndOnlyDanceLesson"));
    EXPECT_NEAR(SecondsToReturn(BuildLesson<EndOnlyDanceLesson>("VrDanceLessonScene", "EndOnlyDanceLesson")),
                2.5f, 0.05f);
    EXPECT_NEAR(
        SecondsToReturn(BuildLesson<EndOnlyKaraokeLesson>("VrKaraokeLessonScene", "EndOnlyKaraokeLesson")),
        2.f, 0.05f);
}

} // namespace
} // namespace kelm::vr
