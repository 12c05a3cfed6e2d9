#pragma once

#include "base/action.h"
#include "core/task.h"
#include "userdata/decks/deck_data.h"

namespace kelm::deck_edit {

/// Makes the server's main deck equal to an edited one, and sends nothing when it already is. Costumes and
/// abilities are not compared: their own screens send them.
class SetTask {
public:
    /// `onCompleted` gets whether the deck was sent. On a server error it is not called.
    void Play(const Ptr<MainDeckData>& mainDeckData, Action<bool> onCompleted);

private:
    Ptr<MainDeckData> m_mainDeckData;
    /// What the chain sends: the deck of the current run.
    std::shared_ptr<MainDeckDataP> m_sending = std::make_shared<MainDeckDataP>();
    /// Built on the first send, and reused; only one run at a time.
    optional<SingleTaskReusable> m_task;
};

} // namespace kelm::deck_edit
