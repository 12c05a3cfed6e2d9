/*
 * Plays a memorial's story, reports the viewing and then marks it, as steps that each go on only
 * when `next` is called. m_data holds the memorial between the steps.
 */
#include "story/memorial/play_task.h"

#include "core/task.h"
#include "protocol/messages/album.h"

namespace kelm::memorial {

void PlayTask::Play(const Ptr<CardMemorialData>& data, Action<> onStartedAdventure, Action<> onEndedAdventure,
                    Action<> onCompleted) {
    m_data = data;
    SingleTask task;
    task.Add("Play", Weak(this, [this, onStartedAdventure, onEndedAdventure](Action<> next) {
                 m_playAdventureTask.Play(m_data->StoryMst(), onStartedAdventure, onEndedAdventure, next);
             }));
    // Send must come before OnComplete: it reads IsPlay to tell a first viewing, and the mark
    // would hide that.
    task.Add("Send", Weak(this, &PlayTask::Send));
    task.Add("OnComplete", Weak(this, &PlayTask::OnComplete));
    task.Play("PlayTask.Play", std::move(onCompleted));
}

void PlayTask::Send(Action<> next) {
    // A repeat viewing sends nothing but still passes on to the last step.
    if (m_data->IsPlay()) return next();
    Protocol::send_album_card_memorial_play(m_data->CardId(), m_data->MemorialId(), next);
}

void PlayTask::OnComplete(Action<> next) {
    m_data->Play();
    next();
}

} // namespace kelm::memorial
