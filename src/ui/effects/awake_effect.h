#pragma once

#include "core/scene/cachable_behaviour.h"

namespace kelm {

class CardData;
class Picture;

/// The appearance animation of a card, which the card screens provide.
class ICardAnimePlayer {
public:
    virtual void Ready() = 0;
    virtual void Play(const Ptr<CardData>& card, Action<> onLoaded, Action<> onCompleted) = 0;

protected:
    ~ICardAnimePlayer() = default;
};

/// The awakening of a card: its idol's silhouette, and then the card's appearance.
class AwakeEffect : public CachableBehaviour {
public:
    /// Whether a silhouette is on its way, for the connecting indicator.
    static bool IsLoading() { return m_isLoading; }
    /// On the return to the title.
    static void Clear() { m_isLoading = false; }

    /// Plays without the silhouette if that cannot be loaded.
    void Play(const Ptr<CardData>& card, Action<> onLoaded, Action<> onCompleted);

private:
    /// Has an `ICardAnimePlayer`.
    Ref<SceneObject> m_awakeAnim;
    Ref<Picture> m_silhouetteUI;
    static bool m_isLoading;

    KELM_FIELDS(m_awakeAnim, m_silhouetteUI)
};

} // namespace kelm
