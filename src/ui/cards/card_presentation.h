#pragma once

#include "core/enums/jingle_type.h"
#include "core/scene/cachable_behaviour.h"
#include "ui/effects/awake_effect.h"
#include "userdata/record.h"

#include <array>

namespace kelm {

class AnimePlayer;
class CardData;
class CardMemorialData;
class Label;
class UIButtonEvent;
class UICardImage;
class UIDialog;
class StoryListUIBase;
class StoryListNUI;
class StoryListSRUI;
class StoryListSSRUI;
struct CardMst;

/// Brings one card on: loads its illustration, shows it, then plays the animation with the jingle, if any.
/// The `CardAnime` piece, which also ends an awakening.
class CardAnimePlayer : public CachableBehaviour, public ICardAnimePlayer {
public:
    void Play(const Ptr<CardData>& card) { Play(card, {}, {}); }
    void Play(const Ptr<CardData>& card, Action<> onCompleted) { Play(card, {}, std::move(onCompleted)); }
    /// `onLoaded` runs once the illustration is at hand, before it shows.
    void Play(const Ptr<CardData>& card, Action<> onLoaded, Action<> onCompleted) override;
    /// Shows the backdrop ahead of playing.
    void Ready() override;

    /// From the start of an illustration's load until it shows: the connecting indicator counts it.
    static bool IsLoading();
    /// For the return to the title.
    static void Clear();

private:
    void OnCreate() override;

    /// From the start of an illustration's load until it shows, for every player.
    static inline bool m_isLoading = false;

    Ref<UICardImage> m_cardImageUI;
    Ref<AnimePlayer> m_animePlayer;
    JingleType m_jingleType = JingleType::NONE;
    KELM_FIELDS(m_jingleType)
};

/// The preview of a card as the album has it: the normal and the awakened illustration as far as the player
/// has owned them, and its memorial stories. Pages through a list of cards. The `CardCheck` piece.
class CardCheckUI : public CachableBehaviour {
public:
    /// A tap on a story.
    Action<Ptr<CardMemorialData>> mReleased;

    /// Without a list, or with one card, there is no paging. `caller` hides while an illustration is viewed
    /// full-screen. The preview stays until the player closes it, so nothing waits on `onCompleted`.
    void Open(const Ref<SceneNode>& caller, const Ptr<CardMst>& cardMst, PtrList<CardMst> cardMstList = {},
              Action<> onCompleted = {});
    void UpdateDisp();

private:
    void RegisterEvent();
    std::array<Ref<StoryListUIBase>, 3> StoryLists() const;
    void Page(int offset);
    void Close();

    Ref<UIDialog> m_uiDialog;
    Ref<UIButtonEvent> m_fadeUI, m_closeButtonUI, m_leftArrowUI, m_rightArrowUI;
    Ref<Label> m_titleLabelUI;
    Ref<UICardImage> m_normalImageUI, m_awakedImageUI;
    /// The memorial buttons of each class of rarity; the one of the card shows itself.
    Ref<StoryListNUI> m_storyListNUI;
    Ref<StoryListSRUI> m_storyListSRUI;
    Ref<StoryListSSRUI> m_storyListSSRUI;
    Ref<SceneNode> m_caller;
    Ptr<CardMst> m_cardMst;
    PtrList<CardMst> m_cardMstList;
    KELM_FIELDS(m_uiDialog, m_fadeUI, m_closeButtonUI, m_leftArrowUI, m_rightArrowUI, m_titleLabelUI,
                m_normalImageUI, m_awakedImageUI, m_storyListNUI, m_storyListSRUI, m_storyListSSRUI)
};

} // namespace kelm
