#pragma once

#include "core/scene/cachable_behaviour.h"
#include "menus/login_bonus/bonus_card.h"

namespace kelm {

class AnimeEventHandler;
class Grid;
class Label;
class Picture;
class Sprite;
class UIButtonEvent;
class UIRewardIcon;
class Widget;

namespace login_bonus {

/// A cell of a card: its reward, and the stamp of a day that has been granted.
class BonusItemUI : public CachableBehaviour {
public:
    virtual void SetDisp(const BonusCell& cell, bool isDispDay) = 0;
    void SetDispStamp(bool isReceived);
    /// Marks the cell of the next grant.
    virtual void SetHighight(bool isHighight) = 0;

protected:
    /// Shows the cell, its reward without a tap area and its stamp.
    void ShowItem(const BonusCell& cell);

    Ref<UIRewardIcon> m_rewardIconUI;
    Ref<Widget> m_stampUI;

    KELM_FIELDS(m_rewardIconUI, m_stampUI)
};

/// A stamp card's cell, titled "Day 3": the highlight fades a second title base and frame over the first.
class CountItemUI : public BonusItemUI {
public:
    void SetDisp(const BonusCell& cell, bool isDispDay) override;
    void SetHighight(bool isHighight) override;
    const BonusCell& Data() const { return m_data; }

private:
    /// Shown only where the card shows its days.
    Ref<SceneObject> m_titleBaseUI;
    Ref<Label> m_titleLabelUI;
    Ref<Widget> m_defaultTitleBaseUI;
    Ref<Widget> m_highlightTitleBaseUI;
    Ref<Widget> m_defaultFrameUI;
    Ref<Widget> m_highlightFrameUI;
    BonusCell m_data;

    KELM_MORE_FIELDS(BonusItemUI, m_titleBaseUI, m_titleLabelUI, m_defaultTitleBaseUI, m_highlightTitleBaseUI,
                     m_defaultFrameUI, m_highlightFrameUI)
};

/// A calendar's cell, titled with the day of the month: the highlight switches the sprites of its number base
/// and frame.
class DayItemUI : public BonusItemUI {
public:
    void SetDisp(const BonusCell& cell, bool isDispDay) override;
    void SetHighight(bool isHighight) override;

private:
    Ref<Sprite> m_titleBaseUI;
    Ref<Label> m_titleLabelUI;
    Ref<Sprite> m_frameUI;

    KELM_MORE_FIELDS(BonusItemUI, m_titleBaseUI, m_titleLabelUI, m_frameUI)
};

/// A time window's cell: a calendar's that keeps its data.
class TimeItemUI : public DayItemUI {
public:
    void SetDisp(const BonusCell& cell, bool isDispDay) override;
    const BonusCell& Data() const { return m_data; }

private:
    BonusCell m_data;
};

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

// The stamp card, the calendar and the time window are one panel, which their layouts and cells tell apart.
using CountUI = BonusPanelUI;
using DayUI = BonusPanelUI;
using TimeUI = BonusPanelUI;

} // namespace login_bonus
} // namespace kelm
