#include "title/move_to_tutorial_task.h"

#include "app/fade_manager.h"
#include "base/log.h"
#include "doors/gacha_scene.h"
#include "doors/idol_list_scene.h"
#include "doors/idol_scene.h"
#include "doors/produce_scene.h"
#include "doors/tutorial_scene.h"
#include "userdata/managers/mng_tutorial_flag.h"

namespace kelm::title {

namespace {

using enum TUTORIAL_FLAG;

/// A part of the tutorial, and how its screen opens: `onLoaded` once it is in.
struct Part {
    TUTORIAL_FLAG flag;
    void (*open)(const Action<>& onLoaded);
};

void OpenTutorial(const Action<>& onLoaded) {
    TutorialDoor::LoadWithFade({}, onLoaded);
}

void OpenProduce(const Action<>& onLoaded) {
    ProduceDoor::SendAndLoadWithFade(ProduceSceneState::TOP, true, false, onLoaded);
}

/// In the order in which the tutorial plays them.
constexpr Part PARTS[] = {
    {LIVE_PLAY, OpenTutorial},
    {ADV_AFTER_LIVE_PLAY, OpenTutorial},
    // The favourite's choice never tells the title that it is in.
    {FAVORITE_CHARA_SELECT, [](const Action<>&) { IdolListDoor::LoadSelectFavoriteMode(); }},
    {DECK_EDIT_PLAY, [](const Action<>& onLoaded) { IdolDoor::LoadWithFade({}, onLoaded); }},
    {LESSON_PLAY, OpenProduce},
    {IDOL_SPHERE_PLAY, OpenProduce},
    {GACHA_PLAY,
     [](const Action<>& onLoaded) {
         FadeManager::FadeOut([onLoaded] { GachaDoor::SendAndLoad(0, {}, onLoaded); });
     }},
};

/// The finished parts by name, a line each.
string FinishedParts() {
    string names;
    for (const TUTORIAL_FLAG flag : MngTutorialFlag::List())
        names += (names.empty() ? "" : "\n") + TutorialFlagUtils::ToUpper(flag);
    return names;
}

} // namespace

TUTORIAL_FLAG MoveToTutorialTask::NextPart() {
    for (const Part& part : PARTS) {
        if (MngTutorialFlag::IsNotEnded(part.flag)) return part.flag;
    }
    return NONE;
}

void MoveToTutorialTask::Play(Action<> onLoaded, Action<> onCompleted) {
    m_onLoaded = std::move(onLoaded);
    if (!m_task) {
        m_task.emplace();
        for (const Part& part : PARTS) {
            m_task->Add(TutorialFlagUtils::ToUpper(part.flag), Weak(this, [this, part](Action<> next) {
                            MngTutorialFlag::IsEnded(part.flag) ? next() : part.open(m_onLoaded);
                        }));
        }
        m_task->Add("unfinished", [](Action<> next) {
            Log::Warning("Every part of the tutorial is played, but it has not ended:\n{}", FinishedParts());
            next();
        });
    }
    m_task->Play("MoveToTutorialTask.Play", std::move(onCompleted));
}

} // namespace kelm::title
