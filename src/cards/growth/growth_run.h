#pragma once

#include "base/action.h"
#include "base/ref.h"
#include "userdata/cards/card_data.h"

namespace kelm::growth {

/// What a growth's run holds while it plays: the base card, the page's own selections, which the page keeps
/// alive and each step reads as they stand, and the reply's result.
template <class Result>
class GrowthRun {
protected:
    /// The request of one growth, sent by the player's card manager.
    using SendFunc = void (*)(const Ptr<CardData>&, const PtrList<CardData>&, const PtrList<ItemData>&,
                              Action<Ptr<Result>>);

    void Store(Ptr<CardData> baseCardData, const PtrList<CardData>& fabricCardList,
               const PtrList<ItemData>& fabricItemList) {
        m_baseCardData = std::move(baseCardData);
        m_fabricCardList = &fabricCardList;
        m_fabricItemList = &fabricItemList;
    }

    /// Sends the request; its result is kept and the run goes on. An error ends the run in the manager's
    /// error handling.
    void SendAndKeep(SendFunc send, Action<> next) {
        send(m_baseCardData, *m_fabricCardList, *m_fabricItemList,
             Weak(m_owner, [this, next](Ptr<Result> result) {
                 m_resultData = std::move(result);
                 next();
             }));
    }

    /// What the steps and the request's callback go with.
    const Object* m_owner = nullptr;
    Ptr<CardData> m_baseCardData;
    const PtrList<CardData>* m_fabricCardList = nullptr;
    const PtrList<ItemData>* m_fabricItemList = nullptr;
    Ptr<Result> m_resultData;
};

} // namespace kelm::growth
