#pragma once

#include "core/scene/cachable_behaviour.h"
#include "menus/login_bonus/bonus_card.h"
#include "ui/layout/layout_helpers.h"

namespace kelm {

class AnimeEventHandler;
class Animator;
class Label;
class Picture;
class Sprite;
class UIButtonEvent;
class UIRewardIcon;
class Widget;

namespace login_bonus {

/// A cell of a panel: its reward, and the stamp of a grant before today.
class BonusItemUI : public CachableBehaviour {
public:
    /// The stamp's alpha: 1 with it, 0 without.
    void SetDispStamp(bool isReceived);
    /// Marks the cell of the next grant.
    virtual void SetHighight(bool isHighight) = 0;

protected:
    /// Shows the cell, its reward without a tap area and its stamp by `isReceived`.
    void ShowItem(const Ptr<RewardData>& reward, bool isReceived);

    Ref<UIRewardIcon> m_rewardIconUI;
    Ref<Widget> m_stampUI;

    KELM_FIELDS(m_rewardIconUI, m_stampUI)
};

/// A stamp card's cell, titled "Day 3": the highlight fades a second title base and frame over the first.
class CountItemUI : public BonusItemUI {
public:
    /// No data hides the cell.
    void SetDisp(const optional<CountItemUIData>& data);
    void SetHighight(bool isHighight) override;
    const CountItemUIData& Data() const { return m_data; }

private:
    /// Shown only where the card shows its days.
    Ref<SceneObject> m_titleBaseUI;
    Ref<Label> m_titleLabelUI;
    Ref<Widget> m_defaultTitleBaseUI;
    Ref<Widget> m_highlightTitleBaseUI;
    Ref<Widget> m_defaultFrameUI;
    Ref<Widget> m_highlightFrameUI;
    CountItemUIData m_data;

    KELM_MORE_FIELDS(BonusItemUI, m_titleBaseUI, m_titleLabelUI, m_defaultTitleBaseUI, m_highlightTitleBaseUI,
                     m_defaultFrameUI, m_highlightFrameUI)
};

/// A cell titled with a number, which the highlight marks by the sprites of its number base and frame.
class NumberItemUI : public BonusItemUI {
public:
    void SetHighight(bool isHighight) override;

protected:
    void ShowNumber(int count, const Ptr<RewardData>& reward, bool isReceived);

private:
    Ref<Sprite> m_titleBaseUI;
    Ref<Label> m_titleLabelUI;
    Ref<Sprite> m_frameUI;

    KELM_MORE_FIELDS(BonusItemUI, m_titleBaseUI, m_titleLabelUI, m_frameUI)
};

/// A calendar's cell, titled with the day of the month.
class DayItemUI : public NumberItemUI {
public:
    void SetDisp(const optional<DayItemUIData>& data);
};

/// A time window's cell, titled with its place among the window's rewards.
class TimeItemUI : public NumberItemUI {
public:
    void SetDisp(const optional<TimeItemUIData>& data);
    const TimeItemUIData& Data() const { return m_data; }

private:
    TimeItemUIData m_data;
};

/// What the three panels share: it fades in, stamps today's cells, shows today's rewards close up until a
/// tap, and waits for a last tap. A tap at any other moment skips the rest.
class BonusPanelUI : public CachableBehaviour {
public:
    /// Hides the panel and puts the close-up's icon into the close-up. Once; also when created.
    void Init();
    /// Hides the stamp and the close-up.
    void ResetAnimation();
    /// What a tap anywhere on the panel does; empty, nothing.
    void SetHitEvent(Action<> action);
    /// Whether the effects are finished or skipped; if so, `action` runs.
    bool CheckCompletedEffectTask(const Action<>& action);
    /// Shows the bonus: its cells, term and today's reward on the close-up's icon.
    virtual void UpdateDisp(Action<> next) = 0;
    /// Plays the effects and waits for the tap that ends the panel; `next` runs once it has come.
    virtual void RegisterEvent(Action<> next) = 0;

protected:
    /// The pause before the stamp, in seconds.
    static constexpr float FIRST_WEIT_TIME = 0.5f;

    void OnCreate() override { Init(); }
    void OnDestroy() override;

    /// The first step of `Play`: the panel shown with the bonus's term and callbacks, its effects to come.
    void BeginPlay(string term, Action<> onPlayStampSe, Action<> onPlayCloseUpSe);
    /// `UpdateDisp`, the fade in, `RegisterEvent` and the fade out, then the panel hidden and `onCompleted`.
    void PlaySteps(string_view name, bool isLogged, Action<> onCompleted);
    /// Count and date panels hide the close-up's icon until it has today's reward; the time panel shows it.
    virtual bool IsCloseupIconShownAtInit() const { return false; }

    /// The finish action of `RegisterEvent`, which ends the panel once. A test run takes it at once; a tap
    /// takes it and leaves the taps alone.
    Action<> RegisterFinish(Action<> next);
    /// An effect step: it passes through once the effects are finished.
    Action<Action<>> EffectStep(Action<Action<>> step);
    /// Sets the stamp on `cell`: at its place, with its sound, and the cell stamped at its end.
    void StampCell(const Ref<BonusItemUI>& cell, Action<> next);
    /// The close-up of the reward on the close-up's icon, until a tap lets it end. Its cue calls `onVoice`.
    void PlayCloseUp(Action<> onVoice, Action<> next);

    Ref<UIButtonEvent> m_hitUI;
    OptionalRef<Label> m_termLabelUI;
    Ref<AnimeEventHandler> m_stampAnim;
    Ref<Animator> m_closeupAnimator;
    Ref<AnimeEventHandler> m_closeupAnim;
    Ref<UIRewardIcon> m_closeupAnimItemUI;
    /// Carries the close-up's icon.
    Ref<SceneObject> m_closeupAnimItemObject;
    /// The close-up's overlay, restarted as the close-up starts.
    OptionalRef<SceneObject> m_animeFadeUI;

    string m_term;
    bool m_isInit = false;
    /// The effects are over or skipped: later effect steps pass through.
    bool m_isCompleteEffectTask = false;
    Action<> m_onPlayStampSe;
    Action<> m_onPlayCloseUpSe;

    KELM_FIELDS(m_hitUI, m_termLabelUI, m_stampAnim, m_closeupAnimator, m_closeupAnim, m_closeupAnimItemUI,
                m_closeupAnimItemObject, m_animeFadeUI)
};

/// A panel of one cell a reward, cloned from a template into a grid.
template <class ItemUI, class ItemData>
class BonusListPanelUI : public BonusPanelUI {
public:
    void PlayStamp(Action<> next);
    void PlayCloseUpItem(Action<> next);
    void UpdateNextRewardDisp(Action<> next);

protected:
    /// Destroys the previous bonus's cells and makes one a cell data, each showing its data.
    void CreateCells(const Ref<ItemUI>& original, ContainerUI& container);
    /// The first of today's cells, if there is one.
    optional<int> NowIndex() const;
    /// Each cell shows its data, and the close-up's icon today's reward, without a tap area.
    void UpdateCellsDisp();
    /// The effects of `RegisterEvent` for a card of one cell today: its stamp, its close-up, the next cell
    /// marked.
    void RegisterStampEvent(string_view name, bool isLogged, Action<> next);
    /// The scene's callback that makes the idol speak at the close-up; none on a panel without a voice.
    virtual Action<> OnPlayGetVoiceMotion() const { return {}; }

    List<Ref<ItemUI>> m_countItemUIList;
    List<ItemData> m_loginBonusList;
};

/// A stamp card, in one or two lines (`m_isEvent`, the special card, which also shows a picture).
class CountUI : public BonusListPanelUI<CountItemUI, CountItemUIData> {
public:
    void Play(string term, string backgroundFilename, List<CountItemUIData> list, Action<> onPlayStampSe,
              Action<> onPlayCloseUpSe, Action<> onPlayGetVoiceMotion, Action<> onCompleted);
    void UpdateDisp(Action<> next) override;
    void RegisterEvent(Action<> next) override;

private:
    void OnDestroy() override;
    Action<> OnPlayGetVoiceMotion() const override { return m_onPlayGetVoiceMotion; }

    OptionalRef<Picture> m_backgroundUI;
    Ref<CountItemUI> m_countIconUIOriginal;
    ContainerUI n_countIconUIContainer;
    Ref<Grid> m_gridUI;
    /// Lays a long card out in two lines.
    bool m_isEvent = false;
    string m_backgroundFilename;
    Action<> m_onPlayGetVoiceMotion;

    KELM_MORE_FIELDS(BonusPanelUI, m_backgroundUI, m_countIconUIOriginal, n_countIconUIContainer, m_gridUI,
                     m_isEvent)
};

/// A calendar of the month.
class DayUI : public BonusListPanelUI<DayItemUI, DayItemUIData> {
public:
    void Play(string term, List<DayItemUIData> list, Action<> onPlayStampSe, Action<> onPlayCloseUpSe,
              Action<> onPlayGetVoiceMotion, Action<> onCompleted);
    void UpdateDisp(Action<> next) override;
    void RegisterEvent(Action<> next) override;

private:
    void OnDestroy() override;
    Action<> OnPlayGetVoiceMotion() const override { return m_onPlayGetVoiceMotion; }

    Ref<DayItemUI> m_countIconUIOriginal;
    ContainerUI m_countIconUIContainer;
    Action<> m_onPlayGetVoiceMotion;

    KELM_MORE_FIELDS(BonusPanelUI, m_countIconUIOriginal, m_countIconUIContainer)
};

/// The rewards of a time window, every one of them today's, and the term of the next window. The idol does
/// not speak at its close-ups.
class TimeUI : public BonusListPanelUI<TimeItemUI, TimeItemUIData> {
public:
    void Play(string term, string nextTerm, List<TimeItemUIData> list, Action<> onPlayStampSe,
              Action<> onPlayCloseUpSe, Action<> onCompleted);
    void UpdateDisp(Action<> next) override;
    void RegisterEvent(Action<> next) override;
    /// Stamps every cell in turn, then shows each one's reward close up in turn.
    void PlayRewardEffect(Action<> next);

private:
    bool IsCloseupIconShownAtInit() const override { return true; }

    Ref<TimeItemUI> m_timeIconUIOriginal;
    ContainerUI m_timeIconUIContainer;
    /// Shown with the next window's term.
    Ref<SceneObject> m_nextTermBaseUI;
    Ref<Label> m_nextTermLabelUI;
    string m_nextTerm;

    KELM_MORE_FIELDS(BonusPanelUI, m_timeIconUIOriginal, m_timeIconUIContainer, m_nextTermBaseUI,
                     m_nextTermLabelUI)
};

} // namespace login_bonus
} // namespace kelm
