#pragma once

#include "base/action.h"
#include "core/task.h"
#include "userdata/record.h"

namespace kelm {

class CardData;

namespace UpdateCardNewTask {
/// Clears the "new" marks of the cards that the player has now seen. Completes at once if none has one.
void Play(const PtrList<CardData>& cards, Action<> onCompleted);
} // namespace UpdateCardNewTask

namespace card_detail {

/// Asks, and then makes a card the one that is lent to other players. Completes only if that has changed.
/// Its steps are made once and played again for each card.
class UpdateSupportCardTask {
public:
    void Play(const Ptr<CardData>& card, Action<> onCompleted);

private:
    struct Request {
        Ptr<CardData> card;
    };

    /// What the steps read: that of the latest run.
    Ptr<Request> m_request = New<Request>();
    SingleTaskReusable m_task;
    bool m_isInit = false;
};

/// Tells the server whether a card is locked. Completes only when the server has agreed; a refusal ends
/// the run.
class LockTask {
public:
    void Play(const Ptr<CardData>& card, bool isLock, Action<> onCompleted);

private:
    struct Request {
        Ptr<CardData> card;
        bool isLock = false;
    };

    Ptr<Request> m_request = New<Request>();
    SingleTaskReusable m_task;
    bool m_isInit = false;
};

} // namespace card_detail
} // namespace kelm
