#include "story/memorial/play_task.h"

#include "protocol/messages/album.h"

namespace kelm::memorial {

void PlayTask::Play(const Ptr<CardMemorialData>& data, Action<> onStartedAdventure, Action<> onEndedAdventure,
                    Action<> onCompleted) {
    m_data = data;
    m_playAdventureTask.PlayThen(
        m_data->StoryId(), std::move(onStartedAdventure), std::move(onEndedAdventure),
        {Weak(this, &PlayTask::Send), Weak(this, &PlayTask::OnComplete)}, std::move(onCompleted));
}

void PlayTask::Send(Action<> next) {
    if (m_data->IsPlay()) return next();
    Protocol::send_album_card_memorial_play(m_data->CardId(), m_data->MemorialId(), next);
}

void PlayTask::OnComplete(Action<> next) {
    m_data->Play();
    next();
}

} // namespace kelm::memorial
