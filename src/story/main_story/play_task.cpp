/*
 * Plays the adventure, reports it and announces it, in that order; each step starts when the one
 * before calls `next`, and m_data carries the story through them.
 */
#include "story/main_story/play_task.h"

#include "core/task.h"
#include "master/texts/system_text.h"
#include "protocol/messages/album.h"
#include "ui/dialogs/info_bar.h"

namespace kelm::main_story {

void PlayTask::Play(const Ptr<StoryData>& data, Action<> onStartedAdventure, Action<> onEndedAdventure,
                    Action<> onCompleted) {
    m_data = data;
    SingleTask task;
    task.Add("Play", Weak(this, [this, onStartedAdventure, onEndedAdventure](Action<> next) {
                 m_playAdventureTask.Play(m_data->Mst(), onStartedAdventure, onEndedAdventure, next);
             }));
    task.Add("Send", Weak(this, &PlayTask::Send));
    task.Add("OnComplete", Weak(this, &PlayTask::OnComplete));
    task.Play("PlayTask.Play", std::move(onCompleted));
}

void PlayTask::Send(Action<> next) {
    // A story already read skips the request. The mark is still there on a first reading, since
    // OnComplete clears it after this step.
    if (m_data->IsNotNew()) return next();
    Protocol::send_album_story_play(m_data->StoryId(), next);
}

void PlayTask::OnComplete(Action<> next) {
    InfoBarUI::Open(FormatWith(SYSTEM_TEXT_ID::MAIN_STORY_PLAY_COMPLETE_MESSAGE, m_data->StoryDispName()));
    m_data->Read();
    next();
}

} // namespace kelm::main_story
