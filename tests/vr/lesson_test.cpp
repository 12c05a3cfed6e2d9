#include "model3d/idol/idol_model_manager.h"
#include "support/player_test.h"
#include "support/scene_test.h"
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

// Without a fade on the screen, the karaoke's end is its 2 s wait alone.
TEST_F(VrLessonWithoutCardTest, TheKaraokeGoesBackTwoSecondsAfterItsEndFade) {
    const Ref<CountedKaraokeLesson> karaoke =
        SceneObject::Create("karaoke")->AddComponent<CountedKaraokeLesson>();
    karaoke->StartEndTask(false);
    StepSeconds(1.95f);
    EXPECT_EQ(karaoke->returned, 0);
    StepSeconds(0.1f);
    EXPECT_EQ(karaoke->returned, 1);
    karaoke->GetSceneObject()->DestroyImmediate();
}

} // namespace
} // namespace kelm::vr
