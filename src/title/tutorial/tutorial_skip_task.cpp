/*
 * Marks tutorial steps as finished without playing them: the first step of the chain fills a list,
 * and the later ones send a default favourite, if the list calls for it, and then the list itself.
 */
#include "title/tutorial/tutorial_skip_task.h"

#include "core/kelm_tester.h"
#include "core/settings/config_manager.h"
#include "ui/tutorial/tutorial_skip.h"
#include "userdata/cheats/mng_cheat_command.h"
#include "userdata/managers/mng_tutorial_flag.h"

namespace kelm {
namespace {

/// The first favourite of a skipped tutorial.
constexpr u32 DEFAULT_FAVORITE_CHARA_ID = 1;

/// Every step up to and with `answer`, in order; none for `NONE`.
List<TUTORIAL_FLAG> StepsUpTo(TUTORIAL_FLAG answer) {
    // Compares the enum's values, so their order decides what is included: the third step as the
    // answer gives the first three.
    return TutorialFlagUtils::GetValuesWhere(
        [answer](TUTORIAL_FLAG step) { return step != TUTORIAL_FLAG::NONE && step <= answer; });
}

bool IsAutomaticRun() {
    return KelmTester::IsProduce() || KelmTester::IsFreeLive() || KelmTester::IsMainMenu() ||
           KelmTester::IsCostumeEdit();
}

} // namespace

void TutorialSkipTask::Play(Action<> onCompleted) {
    if (ConfigManager::IsDisableTutorialSkipCheck() || MngTutorialFlag::IsEnded(TUTORIAL_FLAG::TUTORIAL_END))
        return onCompleted();
    if (!m_task) {
        // The chain is built once but the choice changes on each run, so the steps share this
        // pointer and write through it; a new list put in the member would not reach them.
        const Ptr<List<TUTORIAL_FLAG>> steps = m_skipTutorialFlagList;
        m_task.emplace();
        m_task->Add("choose", [steps](Action<> next) {
            const List<TUTORIAL_FLAG>& all = TutorialFlagUtils::ListWithoutNone();
            if (IsAutomaticRun()) {
                *steps = all;
                return next();
            }
            TutorialSkipUI::Open(all, [steps, next](TUTORIAL_FLAG answer) {
                *steps = StepsUpTo(answer);
                next();
            });
        });
        m_task->Add("favorite", [steps](Action<> next) {
            // An answer that stops before the favourite's choice leaves that choice open, so
            // nothing is sent for it.
            if (!Contains(*steps, TUTORIAL_FLAG::FAVORITE_CHARA_SELECT)) return next();
            MngTutorialFlag::SendTutorialSelectFavoriteChara(DEFAULT_FAVORITE_CHARA_ID, next);
        });
        m_task->Add("cheat", [steps](Action<> next) {
            MngCheatCommand::SendUpdateTutorialFlagList(true, *steps, next);
        });
    }
    m_task->Play(std::move(onCompleted));
}

} // namespace kelm
