/*
 * Plays a story as a reusable task of two steps, loading the adventure manager and then letting it
 * check and play. Play stores the story and callbacks in members before starting the task, and the
 * steps read them from there when they run.
 */
#include "story/adventure/play_adventure_task.h"

#include "content/sound/bgm_player.h"
#include "core/task.h"
#include "master/story/story.h"
#include "ui/dialogs/info_bar.h"

namespace kelm {

void PlayAdventureTask::Play(Ptr<StoryMst> storyMst, Action<> onStartedAdventure, Action<> onEndedAdventure,
                             Action<> onCompleted) {
    m_storyMst = std::move(storyMst);
    m_onStartedAdventure = std::move(onStartedAdventure);
    m_onEndedAdventure = std::move(onEndedAdventure);
    // The steps are added only on the first call; adding them again would make a later Play run
    // them twice.
    if (!std::exchange(m_isTaskBuilt, true)) BuildTask();
    m_task.Play("PlayAdventureTask.Play", std::move(onCompleted));
}

void PlayAdventureTask::BuildTask() {
    m_task.Add("m_advManager.Load", Weak(this, [this](Action<> next) { m_advManager.Load(next); }));
    m_task.Add("m_advManager.CheckAndPlay", Weak(this, [this](Action<> next) {
                   const auto onChecked = [](const Action<>& play) {
                       InfoBarUI::Close();
                       BgmPlayer::Stop();
                       play();
                   };
                   // The task's next step is called after the caller's own end callback, which
                   // keeps onCompleted behind onEndedAdventure.
                   const auto onEnded = [onEnded = m_onEndedAdventure, next] {
                       onEnded();
                       next();
                   };
                   m_advManager.CheckAndPlay(m_storyMst->StoryId(), true, false, false,
                                             AdventurePageTitleType::NONE, FadeType::FadeInOut, onChecked,
                                             m_onStartedAdventure, {}, {}, onEnded, {});
               }));
}

} // namespace kelm
