/*
 * Each public function gives a first and last message id for one moment of the course, and a
 * shared helper plays that span while the lesson tutorial is still due. Otherwise the helper calls
 * back directly, so a caller can chain on the callback without testing IsDue first.
 */
#include "produce/lesson/lesson_tutorial.h"

#include "ui/tutorial/tutorial_message.h"
#include "userdata/managers/mng_tutorial_flag.h"

namespace kelm::lesson::LessonTutorial {

namespace {

using enum TUTORIAL_TEXT_ID;

void PlayIfDue(TUTORIAL_TEXT_ID first, TUTORIAL_TEXT_ID last, Action<> onCompleted) {
    if (!IsDue()) return onCompleted();
    TutorialMessageTask task;
    // Both ends are included and compared by enum value, so an id declared between them joins the
    // span.
    for (const TUTORIAL_TEXT_ID id : EnumValues<TUTORIAL_TEXT_ID>()) {
        if (id >= first && id <= last) task.Add(id);
    }
    task.Play(std::move(onCompleted));
}

} // namespace

bool IsDue() {
    return MngTutorialFlag::IsNotEnded(TUTORIAL_FLAG::LESSON_PLAY);
}

void PlayStart(Action<> onCompleted) {
    PlayIfDue(LESSON_1000_01, LESSON_1000_09, std::move(onCompleted));
}
void PlayEnd(Action<> onCompleted) {
    PlayIfDue(LESSON_2000_01, LESSON_2000_05, std::move(onCompleted));
}
void PlayLiveSetup(Action<> onCompleted) {
    PlayIfDue(LIVE_SETUP_101, LIVE_SETUP_105, std::move(onCompleted));
}
void PlayLiveResult(Action<> onCompleted) {
    PlayIfDue(LIVE_RESULT_101, LIVE_RESULT_105, std::move(onCompleted));
}

} // namespace kelm::lesson::LessonTutorial
