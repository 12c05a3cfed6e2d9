#include "title/tutorial/tutorial_skip_task.h"

#include "core/kelm_tester.h"
#include "core/settings/config_manager.h"
#include "core/task.h"
#include "ui/tutorial/tutorial_skip.h"
#include "userdata/cheats/mng_cheat_command.h"
#include "userdata/managers/mng_tutorial_flag.h"

namespace kelm::TutorialSkipTask {
namespace {

/// The first favourite of a skipped tutorial.
constexpr u32 DEFAULT_FAVORITE_CHARA_ID = 1;

/// Every step up to and with `answer`, in order; none for `NONE`.
List<TUTORIAL_FLAG> StepsUpTo(TUTORIAL_FLAG answer) {
    return TutorialFlagUtils::GetValuesWhere(
        [answer](TUTORIAL_FLAG step) { return step != TUTORIAL_FLAG::NONE && step <= answer; });
}

bool IsAutomaticRun() {
    return KelmTester::IsProduce() || KelmTester::IsFreeLive() || KelmTester::IsMainMenu() ||
           KelmTester::IsCostumeEdit();
}

void Choose(Action<List<TUTORIAL_FLAG>> onChosen) {
    const List<TUTORIAL_FLAG>& all = TutorialFlagUtils::ListWithoutNone();
    if (IsAutomaticRun()) return onChosen(all);
    TutorialSkipUI::Open(all, [onChosen](TUTORIAL_FLAG answer) { onChosen(StepsUpTo(answer)); });
}

} // namespace

void Play(Action<> onCompleted) {
    if (ConfigManager::IsDisableTutorialSkipCheck() || MngTutorialFlag::IsEnded(TUTORIAL_FLAG::TUTORIAL_END))
        return onCompleted();
    Choose([onCompleted](const List<TUTORIAL_FLAG>& steps) {
        SingleTask task;
        task.Add([steps](Action<> next) {
            if (!Contains(steps, TUTORIAL_FLAG::FAVORITE_CHARA_SELECT)) return next();
            MngTutorialFlag::SendTutorialSelectFavoriteChara(DEFAULT_FAVORITE_CHARA_ID, next);
        });
        task.Add([steps](Action<> next) { MngCheatCommand::SendUpdateTutorialFlagList(true, steps, next); });
        task.Play(onCompleted);
    });
}

} // namespace kelm::TutorialSkipTask
