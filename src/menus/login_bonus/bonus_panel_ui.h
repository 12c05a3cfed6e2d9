#pragma once

#include "core/scene/cachable_behaviour.h"
#include "menus/login_bonus/bonus_card.h"

namespace kelm {

class AnimeEventHandler;
class Grid;
class Label;
class Picture;
class UIButtonEvent;
class UIRewardIcon;

namespace login_bonus {

class BonusItemUI;

/// A stamp card, a calendar or a time window: the layout decides. It fades in, stamps today's cells, shows
/// each of their rewards close up until a tap, marks the next cell and waits for a last tap. A tap at any
/// other moment skips the rest.
class BonusPanelUI : public CachableBehaviour {
public:
    /// `onVoice` is the close-up's cue for the idol. `onCompleted` runs with the screen faded out.
    void Play(BonusCard card, Action<> onVoice, Action<> onCompleted);

private:
    void UpdateDisp(Action<> next);
    /// The effects, which a tap or a test run cuts short; `onFinished` runs at the last tap.
    void RegisterEvent(Action<> onFinished);
    void PlayStamp(int index, Action<> next);
    void PlayCloseUpItem(int index, Action<> next);
    void Finish();
    void OnDestroy() override;

    Ref<UIButtonEvent> m_hitUI;
    Ref<Label> m_termLabelUI;
    OptionalRef<Picture> m_backgroundUI;
    OptionalRef<SceneObject> m_nextTermBaseUI;
    OptionalRef<Label> m_nextTermLabelUI;
    /// Lays the cells out, cloned from `m_itemUIOriginal`.
    Ref<Grid> n_countIconUIContainer;
    Ref<BonusItemUI> m_itemUIOriginal;
    Ref<AnimeEventHandler> m_stampAnim;
    Ref<AnimeEventHandler> m_closeupAnim;
    Ref<UIRewardIcon> m_closeupAnimItemUI;
    /// The close-up's overlay, restarted as the close-up starts.
    OptionalRef<SceneObject> m_animeFadeUI;
    /// Lays a long card out in two rows.
    bool m_isEvent = false;

    BonusCard m_card;
    List<Ref<BonusItemUI>> m_itemUIList;
    Action<> m_onFinished;
    /// The effects are over or skipped: later effect steps pass through.
    bool m_isCompleteEffectTask = false;
    int m_round = 0; ///< Counts the finishes, so that a skipped card's effects do not run into the next one.

    KELM_FIELDS(m_hitUI, m_termLabelUI, m_backgroundUI, m_nextTermBaseUI, m_nextTermLabelUI,
                n_countIconUIContainer, m_itemUIOriginal, m_stampAnim, m_closeupAnim, m_closeupAnimItemUI,
                m_animeFadeUI, m_isEvent)
};

// The stamp card, the calendar and the time window are one panel and one cell, which their layouts tell
// apart.
using CountUI = BonusPanelUI;
using DayUI = BonusPanelUI;
using TimeUI = BonusPanelUI;
using CountItemUI = BonusItemUI;
using DayItemUI = BonusItemUI;
using TimeItemUI = BonusItemUI;

} // namespace login_bonus
} // namespace kelm
