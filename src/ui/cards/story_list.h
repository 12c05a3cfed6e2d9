#pragma once

#include "core/enums/rarity.h"
#include "core/scene/cachable_behaviour.h"

namespace kelm {

class CardMemorialData;
class UIButtonEvent;
struct CardMst;

/// The buttons of a card's memorial stories, one kind for each class of rarity: the `StoryList` piece holds
/// all three, and each shows itself only for cards of its own. A button without an unlocked story is greyed
/// out, and a story not yet played carries the new mark.
class StoryListUIBase : public CachableBehaviour {
public:
    Action<Ptr<CardMemorialData>> mReleased;

    void SetDisp(const Ptr<CardMst>& card);

protected:
    void OnDestroy() override { mReleased = {}; }
    /// Of the plain rarity of the card's memorials.
    virtual bool IsShownFor(RARITY rarity) const = 0;
    /// `owned` holds the player's stories of the card.
    virtual void Fill(const CardMst& card, const List<Ptr<CardMemorialData>>& owned) = 0;
    void Show(const Ref<UIButtonEvent>& button, const Ref<SceneObject>& newIcon,
              const Ptr<CardMemorialData>& story);
};

/// For N and R: the card's one story.
class StoryListNUI : public StoryListUIBase {
protected:
    bool IsShownFor(RARITY rarity) const override { return rarity == RARITY::N || rarity == RARITY::R; }
    void Fill(const CardMst& card, const List<Ptr<CardMemorialData>>& owned) override;

private:
    Ref<UIButtonEvent> m_storyButtonUI;
    Ref<SceneObject> m_newIconUI;
    KELM_FIELDS(m_storyButtonUI, m_newIconUI)
};

/// For SR: the story, and that of the awakening.
class StoryListSRUI : public StoryListUIBase {
protected:
    bool IsShownFor(RARITY rarity) const override { return rarity == RARITY::SR; }
    void Fill(const CardMst& card, const List<Ptr<CardMemorialData>>& owned) override;

private:
    Ref<UIButtonEvent> m_nonAwakedStoryButtonUI, m_awakedStoryButtonUI;
    Ref<SceneObject> m_nonAwakedNewIconUI, m_awakedNewIconUI;
    KELM_FIELDS(m_nonAwakedStoryButtonUI, m_awakedStoryButtonUI, m_nonAwakedNewIconUI, m_awakedNewIconUI)
};

/// For SSR: the two of an SR, each with an affection story after it.
class StoryListSSRUI : public StoryListUIBase {
protected:
    bool IsShownFor(RARITY rarity) const override { return rarity == RARITY::SSR; }
    void Fill(const CardMst& card, const List<Ptr<CardMemorialData>>& owned) override;

private:
    Ref<UIButtonEvent> m_nonAwakedStoryButtonUI, m_nonAwakedDearStoryButtonUI, m_awakedStoryButtonUI,
        m_awakedDearStoryButtonUI;
    Ref<SceneObject> m_nonAwakedNewIconUI, m_nonAwakedDearNewIconUI, m_awakedNewIconUI, m_awakedDearNewIconUI;
    KELM_FIELDS(m_nonAwakedStoryButtonUI, m_nonAwakedDearStoryButtonUI, m_awakedStoryButtonUI,
                m_awakedDearStoryButtonUI, m_nonAwakedNewIconUI, m_nonAwakedDearNewIconUI, m_awakedNewIconUI,
                m_awakedDearNewIconUI)
};

} // namespace kelm
