/*
 * Each dialog is a component with a single Open, which takes what to show and the action to run
 * afterwards. Their widgets are Ref members named again in KELM_FIELDS, so a new widget needs both
 * entries.
 */
#pragma once

// The dialogs that tell what has happened since the last visit. Each calls back when it has closed.

#include "ui/dialogs/dialog.h"
#include "userdata/record.h"

namespace kelm {

class FriendData;
class Label;
class RankingDetailData;
class UIButtonEvent;
class UISpriteNumber;

namespace expedition_list {
class RewardListUI;
}

namespace home {

// Only declared here; the list and row types are defined beside the dialogs' code, so rows can
// change without touching users of this header.
class NewFriendListUI;
class TitleListUI;

// Lists the new friends until the OK button or the back key closes it.
class NewFriendUI : public CachableBehaviour {
public:
    void Open(PtrList<FriendData> list, Action<> onCompleted);

private:
    Ref<UIDialog> m_uiDialog;
    Ref<NewFriendListUI> m_friendListUI;
    Ref<UIButtonEvent> m_okButtonUI;

    KELM_FIELDS(m_uiDialog, m_friendListUI, m_okButtonUI)
};

// Decides the title text and whether the button to the ranking or to the event is shown.
enum class RankingResultType { RANKING, EVENT_RANKING };

class RankingResultUI : public CachableBehaviour {
public:
    /// Only an event's ranking has a name.
    void Open(RankingResultType type, const string& rankingName, const RankingDetailData& detail,
              Action<> onCompleted);

private:
    Ref<UIDialog> m_uiDialog;
    Ref<Label> m_titleLabelUI;
    Ref<UIButtonEvent> m_closeButtonUI;
    // Shown for a player within the ranking, m_outsideBaseUI for one who is not.
    Ref<SceneObject> m_insideBaseUI;
    Ref<SceneObject> m_outsideBaseUI;
    Ref<UISpriteNumber> m_rankSpriteNumberUI;
    Ref<Label> m_pointLabelUI;
    Ref<expedition_list::RewardListUI> m_rewardListUI;
    Ref<SceneObject> m_rewardArrowUI;
    Ref<SceneObject> m_rewardEmptyUI;
    Ref<TitleListUI> m_titleListUI;
    Ref<SceneObject> m_titleEmptyUI;
    Ref<UIButtonEvent> m_rankingButtonUI;
    Ref<UIButtonEvent> m_eventButtonUI;
    Ref<UIButtonEvent> m_presentBoxButtonUI;
    Ref<UIButtonEvent> m_producerInfoButtonUI;

    KELM_FIELDS(m_uiDialog, m_titleLabelUI, m_closeButtonUI, m_insideBaseUI, m_outsideBaseUI,
                m_rankSpriteNumberUI, m_pointLabelUI, m_rewardListUI, m_rewardArrowUI, m_rewardEmptyUI,
                m_titleListUI, m_titleEmptyUI, m_rankingButtonUI, m_eventButtonUI, m_presentBoxButtonUI,
                m_producerInfoButtonUI)
};

// Carries no result data of its own; it leads to the election ranking through a button.
class ElectionRankingResultUI : public CachableBehaviour {
public:
    void Open(Action<> onCompleted);

private:
    Ref<UIDialog> m_uiDialog;
    Ref<UIButtonEvent> m_closeButtonUI;
    Ref<UIButtonEvent> m_electionRankingButtonUI;

    KELM_FIELDS(m_uiDialog, m_closeButtonUI, m_electionRankingButtonUI)
};

} // namespace home
} // namespace kelm
