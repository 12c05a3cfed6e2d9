#pragma once

#include "core/scene/cachable_behaviour.h"

namespace kelm {

class CardMemorialData;
class UIButtonEvent;
struct CardMst;

/// The buttons of a card's memorial stories: the `StoryList` piece. A card up to R has one, an SR also that
/// of its awakening, and an SSR an affection story after each. One that is not unlocked is greyed out.
class StoryListUI : public CachableBehaviour {
public:
    Action<Ptr<CardMemorialData>> mReleased;

    void SetDisp(const Ptr<CardMst>& card);

private:
    void Show(const Ref<UIButtonEvent>& button, bool isOffered, const Ptr<CardMemorialData>& story);

    Ref<UIButtonEvent> m_storyButtonUI, m_dearStoryButtonUI, m_awakedStoryButtonUI, m_awakedDearStoryButtonUI;
    KELM_FIELDS(m_storyButtonUI, m_dearStoryButtonUI, m_awakedStoryButtonUI, m_awakedDearStoryButtonUI)
};

} // namespace kelm
