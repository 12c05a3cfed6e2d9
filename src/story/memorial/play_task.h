#pragma once

#include "story/adventure/play_adventure_task.h"
#include "userdata/album/card_album_data.h"

namespace kelm::memorial {

/// Plays a card's memorial again; the first time, the server hears of it and the memorial counts as watched.
class PlayTask : public Object {
public:
    /// `onCompleted` does not run if the server refused.
    void Play(const Ptr<CardMemorialData>& data, Action<> onStartedAdventure, Action<> onEndedAdventure,
              Action<> onCompleted);

    void Send(Action<> next);
    void OnComplete(Action<> next);

private:
    PlayAdventureTask m_playAdventureTask;
    Ptr<CardMemorialData> m_data;
};

} // namespace kelm::memorial
